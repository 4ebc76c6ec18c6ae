/*
 * Keeps kills per troop name in a list and turns it to and from text. A tally built from an army
 * starts its kinds at zero for AddKill to raise, Merge folds it into another tally, and Text
 * writes the form that Parse reads.
 */
#include "progression/siege_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"

namespace muster {

SiegeProgress::SiegeProgress(const std::vector<ArmyValues>& army) {
    for (const ArmyValues& troops : army) entries.push_back({troops.nameID});
}

SiegeProgress SiegeProgress::Parse(std::string_view text) {
    SiegeProgress progress;
    auto pieces = Split(text, '|');
    // Text closes each entry with '|', so the piece after the last one is no entry.
    pieces.pop_back();
    for (const std::string_view piece : pieces) {
        const auto fields = Split(piece, ':');
        const int kills = fields.size() == 2 ? ParseInt(fields[1]).value_or(-1) : -1;
        if (kills >= 0 && kills <= kMaxKills) progress.entries.push_back({std::string(fields[0]), kills});
    }
    return progress;
}

std::string SiegeProgress::Text() const {
    std::string text;
    for (const Entry& entry : entries) text += fmt::format("{}:{}|", entry.nameID, entry.kills);
    return text;
}

int SiegeProgress::Kills(std::string_view nameID) const {
    const auto entry = std::ranges::find(entries, nameID, &Entry::nameID);
    return entry == entries.end() ? 0 : entry->kills;
}

int SiegeProgress::TotalKills(const std::vector<ArmyValues>& army) const {
    int total = 0;
    // 5 kills against a count of 3 give 3, and a negative count gives 0.
    for (const ArmyValues& troops : army) total += std::min(Kills(troops.nameID), std::max(troops.armyCount, 0));
    return total;
}

void SiegeProgress::AddKill(std::string_view nameID) {
    const auto entry = std::ranges::find(entries, nameID, &Entry::nameID);
    if (entry != entries.end()) ++entry->kills;
}

void SiegeProgress::Merge(const SiegeProgress& wave) {
    for (const Entry& added : wave.entries) {
        const auto entry = std::ranges::find(entries, added.nameID, &Entry::nameID);
        if (entry == entries.end()) {
            entries.push_back(added);
        } else {
            // Parse drops an entry above the cap, so 32760 + 10 is kept as 32767 to stay readable.
            entry->kills = std::min(entry->kills + added.kills, kMaxKills);
        }
    }
}

}  // namespace muster
