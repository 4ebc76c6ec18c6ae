#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace muster {

struct GameContent;

/// What a check guards. What would fail or go wrong in play stops the game at its start; a budget that only guides the
/// art is kept by `content check` alone.
enum class CheckScope { Play, Art };

/// One check of data/ beyond what loading it checks. It throws DataError at its first complaint, which names the file
/// and the field.
struct ContentCheck {
    CheckScope scope;
    void (*run)(const GameContent& content);
};

/// Runs the checks of play and throws the first complaint.
void CheckContentForPlay(const GameContent& content);

/// What the checks of play read: the game's own code, every file of data/, and the lists of pictures and sounds that
/// the build made from it. Empty when the program carries no build id, since a new build could not be told apart.
std::string ContentVersion();

/// Runs the checks of play, unless this version of the content passed them before on this install, and remembers a
/// pass in the user's cache. The game's start runs it before any scene.
void CheckContentForPlayOnce(const GameContent& content);

/// Runs the checks of `scopes`, and gives the complaint of each that fails, each complaint once.
std::vector<std::string> ContentComplaints(const GameContent& content, std::initializer_list<CheckScope> scopes);

/// Runs `check`, and adds its complaint to `complaints` unless it is there already: several checks may reach one broken
/// file.
void GatherComplaint(std::vector<std::string>& complaints, void (*check)(const GameContent&),
                     const GameContent& content);

/// Checks data/settings.json whole, and each override of `--set`, against the form in which the game reads each key:
/// a key that the file lacks or that the game does not know, a value of the wrong type, out of its range, or none of
/// its enumeration. It is cheap, and runs at every start and in `content check` beside the other checks, never
/// skipped, since the overrides change from run to run. The complaint names `settings.json` or `--set`, and the key.
void CheckSettings(const GameContent& content);

// The checks, a file each.
void CheckBattle(const GameContent& content);
void CheckCampaign(const GameContent& content);
void CheckCamps(const GameContent& content);
void CheckScenery(const GameContent& content);
/// What the screens and the camp name themselves: their animations and pictures, the camp's own models, and the names
/// of opponents whom the server leaves unnamed.
void CheckScreens(const GameContent& content);
void CheckSounds(const GameContent& content);
void CheckTroopArt(const GameContent& content);
void CheckTriangleBudgets(const GameContent& content);
void CheckAllClipsAreUsed(const GameContent& content);
/// Every model of data/models, a shared part included, draws on its own.
void CheckSharedModelParts(const GameContent& content);

/// Checks that every model file of `folder` draws on its own, as docs/models.md asks of shared parts: a part lists the
/// default of each colour that it names. In play the parts are only drawn inside the models that set those colours.
void CheckModelsDrawAlone(const std::string& folder);

}  // namespace muster
