#pragma once

#include <string>

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::content {

/// Runs every check of data/, logging each one that fails. True if all pass.
bool CheckContent(const GameContent& content);

// The checks, a file each. Each throws DataError at its first complaint.
void CheckBattle(const GameContent& content);
void CheckCampaign(const GameContent& content);
void CheckCamps(const GameContent& content);
void CheckOnline(const GameContent& content);
void CheckScenery(const GameContent& content);
void CheckSounds(const GameContent& content);
void CheckTroopArt(const GameContent& content);

/// Checks that every model file of `folder` draws on its own, as docs/models.md asks of shared parts.
void CheckModelsDrawAlone(const std::string& folder);

/// Logs where each layout puts each camp, then checks that none overlap.
void ListCamps(const GameContent& content);

}  // namespace muster::content
