/*
 * Turns the room's join message into an opponent and hands it to the battle. Begin announces the
 * local player; HandleMessage waits for the other side's message, checks the army, stores the
 * match's trophy stakes in NetworkUtils, ends the search and then starts the battle.
 */
#include "online/game_server/message_handler.h"

#include "engine/core/random.h"
#include "engine/net/key_values.h"
#include "engine/net/message_json.h"
#include "online/game_server/connection_screen.h"
#include "online/game_server/data_types.h"
#include "online/game_server/multiplayer_controller.h"
#include "online/game_server/network_utils.h"
#include "online/game_server/outside_army.h"

namespace muster {
namespace {

Opponent ReadOpponent(const KeyValues& params, const TroopRoster& roster) {
    const std::string grid = params.GetText("ENEMY_ARMY");
    const auto army = ReadOutsideArmy(grid, params.GetText("ENEMY_ARMY_LEVELS"), roster);
    // Thrown before HandleMessage touches any shared state, so an unusable army leaves the search
    // and the stored match values alone.
    if (!army) throw MessageError("the opponent's army cannot be placed");
    return {.name = params.GetText("ENEMY_NAME"),
            .level = params.GetInt("ENEMY_LEVEL"),
            .elo = params.GetInt("ENEMY_ELO"),
            .grid = grid,
            .armyLevels = *army,
            .isPlayer = params.GetBool("IS_PLAYER")};
}

std::string DrawNickname() {
    const auto& names = DataTypes::USERNAMES_LIST();
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

}  // namespace

void MessageHandler::Begin() {
    multiplayerController->Send_UserJoined(NetworkUtils::Current().localPlayerName);
}

void MessageHandler::HandleMessage(const std::string& e, const KeyValues& objIn) {
    NetworkUtils& match = NetworkUtils::Current();
    // The player's own join message carries the local id as ENEMY_ID and must not be taken for an
    // opponent.
    if (e != DataTypes::SERVER_USER_JOINED || objIn.GetInt("ENEMY_ID") == match.localPlayerID) return;

    Opponent opponent = ReadOpponent(objIn, roster);
    // The tuple is complete before anything is assigned, so a value that cannot be read leaves all
    // four fields unchanged.
    std::tie(match.localPlayerName, match.winTrophies, match.loseTrophies, match.drawTrophies) =
        std::tuple(objIn.GetText("PLAYER_NAME"), objIn.GetInt("PLAYER_WIN_TROPHIES"),
                   objIn.GetInt("PLAYER_LOSE_TROPHIES"), objIn.GetInt("PLAYER_DRAW_TROPHIES"));
    if (opponent.name.empty()) opponent.name = DrawNickname();

    // Ends the search first; from then on ConnectionScreen passes no further messages here, and a
    // second join message cannot restart the battle.
    connectionScreen->OpponentFound();
    multiplayerController->Receive_AddEnemie(opponent);
}

}  // namespace muster
