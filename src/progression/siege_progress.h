#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/army.h"

namespace muster {

/// The kills of a siege, or of one wave of it, by troop kind. Its text is "Knight:2|Archer:0|".
class SiegeProgress {
public:
    /// The most kills of one kind that the text can hold.
    static constexpr int kMaxKills = 32767;

    SiegeProgress() = default;

    /// No kills yet of each kind of `army`.
    explicit SiegeProgress(const std::vector<ArmyValues>& army);

    /// Reads a stored text. A malformed entry counts as no kills.
    static SiegeProgress Parse(std::string_view text);

    std::string Text() const;
    int Kills(std::string_view nameID) const;
    /// The kills among the troops of `army`: a kind's kills beyond its count, or of a kind that it no longer holds,
    /// take nothing more from it.
    int TotalKills(const std::vector<ArmyValues>& army) const;

    /// Counts one kill; nothing for a kind that is not listed.
    void AddKill(std::string_view nameID);

    /// Adds the kills of `wave`. Kinds that only one side lists are kept, so a changed garrison loses none.
    void Merge(const SiegeProgress& wave);

private:
    struct Entry {
        std::string nameID;
        int kills = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace muster
