// An army summary, alone and with the grid text that follows it after a blank.

#include "fuzz/fuzzed_game.h"
#include "online/game_server/outside_army.h"
#include "state/army_text.h"
#include "state/troop_kind.h"

namespace muster {

void Fuzz(const std::string& input) {
    // The input may be malformed, so only the records that could be read are compared. Written out
    // again, they must read back sound and equal.
    const auto entries = ReadSummary(input).records;
    const auto again = ReadSummary(WriteSummary(entries));
    Require(again.IsSound() && again.records == entries);

    static const TroopRoster roster = LoadTroopRoster();
    // Without a blank, find gives npos and npos + 1 wraps to 0, so the whole input serves as both
    // grid and summary.
    const size_t blank = input.find(' ');
    const std::string grid = input.substr(blank + 1);
    const auto army = ReadOutsideArmy(grid, input.substr(0, blank), roster);
    if (!army) return;
    long troops = 0;
    for (const ArmyValues& entry : *army) {
        Require(entry.armyCount > 0 && entry.GetArmyLevel(0) >= 1 && entry.GetArmyLevel(0) <= kMaxTroopLevel);
        troops += entry.armyCount;
    }
    Require(troops > 0 && troops == std::ssize(ReadGrid(grid).records));
}

}  // namespace muster
