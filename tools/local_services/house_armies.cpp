/*
 * Builds an opposing army, as grid and summary texts, for a player's army and trophies. The
 * constructor loads and checks the ladder and doctrines, and the later lookups rely on those
 * checks. Match sets a strength from the ladder, bounded by the player's own, and turns it into
 * power for Raise, which picks a doctrine, has Recruit fill its ranks and FormUp place them.
 * Chance comes from the caller's generator, so the same generator state and input give the same
 * army.
 */
#include "local_services/house_armies.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "state/army_text.h"
#include "state/footprint.h"

namespace muster::local_services {
namespace {

/// A formation is about this much wider than the side of a square of its area.
constexpr float kBreadth = 1.5f;
constexpr int kWidestFront = 17;

CellID SizeOf(const ArmyValues& entry) {
    // The offset leads to the far corner cell, so an offset of 2 means 3 cells.
    const CellID corner = GetCornerOffset(entry.cellType);
    return {corner.x + 1, corner.z + 1};
}

int FrontWidth(const std::vector<ArmyValues>& army) {
    int area = 0;
    // Uses the numeric value of the cell type as the number of cells that one troop covers. An
    // area of 80 gives a front of 13; one of 200 would give 21 and is cut to 17.
    for (const ArmyValues& entry : army) area += entry.armyCount * static_cast<int>(entry.cellType);
    return std::min(RoundToInt(std::sqrt(static_cast<float>(area)) * kBreadth), kWidestFront);
}

/// Stands the kinds behind each other in even, centred ranks. An army faces +x.
std::vector<GridRecord> FormUp(const std::vector<ArmyValues>& army) {
    const int front = FrontWidth(army);
    std::vector<GridRecord> records;
    int x = 0;
    for (const ArmyValues& entry : army) {
        const CellID size = SizeOf(entry);
        // A troop wider than the whole front still gets a rank, one abreast.
        const int abreast = std::max(1, front / size.z);
        int left = entry.armyCount;
        for (int ranks = (left + abreast - 1) / abreast; ranks > 0; --ranks) {
            // Rounding up over the ranks still to fill keeps them even: 10 troops at 4 abreast
            // stand as 4, 3 and 3.
            const int count = (left + ranks - 1) / ranks;
            // Each rank goes behind the last, towards lower x, so the doctrine's first kind stands
            // in front.
            x -= size.x;
            for (int i = 0; i < count; ++i) records.push_back({{x, i * size.z - count * size.z / 2}, entry.army});
            left -= count;
        }
    }
    // Here x is minus the total depth, so this centres the army: at a depth of 9, cells from -9 to
    // -1 move to -5 to 3.
    for (GridRecord& record : records) record.cell.x -= x / 2;
    return records;
}

Doctrine ReadDoctrine(const DataNode& node) {
    const auto doctrine = node.As<Doctrine>();
    float shares = 0;
    for (const auto& [kind, share] : doctrine.ranks) {
        node.Require(kind != Army::None && share >= 0, "has a rank without a kind or a share");
        node.Require(std::ranges::count(doctrine.ranks, kind, &Doctrine::Rank::kind) == 1, "names a kind twice");
        shares += share;
    }
    // The tolerance is needed because decimal shares seldom add up to exactly 1 as floats.
    node.Require(std::abs(shares - 1) < 0.001f, "has shares that do not add up to 1");
    return doctrine;
}

}  // namespace

HouseArmies::HouseArmies(const TroopRoster& roster) : roster(roster) {
    const DataNode file = DataNode::Load(DataPath("local_services/house_armies.json"));
    file.AllowOnly({"weakest", "strongest", "luck", "ladder", "doctrines"});
    weakest = file["weakest"].As<float>();
    strongest = file["strongest"].As<float>();
    luck = file["luck"].As<float>();
    file["weakest"].Require(weakest > 0 && weakest <= strongest, "must be above 0 and at most \"strongest\"");

    for (const DataNode& node : file["ladder"].Items()) {
        const auto rung = node.As<Rung>();
        // A strict rise also keeps RungAt from dividing by zero between two rungs.
        node.Require(ladder.empty() || rung.trophies > ladder.back().trophies, "must be above the rung before it");
        node.Require(rung.power > 0 && rung.troopLevel >= 1 && rung.troopLevel <= kMaxTroopLevel, "is out of range");
        ladder.push_back(rung);
    }
    for (const DataNode& node : file["doctrines"].Items()) doctrines.push_back(ReadDoctrine(node));
    file.Require(ladder.size() >= 2 && !doctrines.empty(), "needs two rungs and a doctrine");
}

Rung HouseArmies::RungAt(int trophies) const {
    trophies = std::clamp(trophies, ladder.front().trophies, ladder.back().trophies);
    // The search starts at the second rung so that one below exists, and the clamp ensures that
    // one above is found. Between rungs at 0 and 100 trophies with power 10 and 30, 50 trophies
    // give power 20.
    const auto above = std::ranges::lower_bound(ladder.begin() + 1, ladder.end(), trophies, {}, &Rung::trophies);
    const Rung& below = *(above - 1);
    const auto between = [&](int Rung::* field) {
        return below.*field +
               ((*above).*field - below.*field) * (trophies - below.trophies) / (above->trophies - below.trophies);
    };
    return {trophies, between(&Rung::power), between(&Rung::troopLevel), between(&Rung::playerLevel)};
}

float HouseArmies::LevelWeight(int troopLevel) const {
    // The first kind's health stands for the growth of all kinds: 100 at level 1 and 150 at this
    // level make a weight of 1.5.
    const auto& levels = roster.kinds.front().stats.serverLevelsStats;
    return levels[troopLevel - 1]._health / levels.front()._health;
}

float HouseArmies::Strength(const std::vector<ArmyValues>& army) const {
    float strength = 0;
    for (const ArmyValues& entry : army) {
        strength +=
            static_cast<float>(entry.armyCount * roster[entry.army].armyCost) * LevelWeight(entry.GetArmyLevel(0));
    }
    return strength;
}

ArmyTexts HouseArmies::Match(const std::vector<ArmyValues>& army, int trophies, RandomGenerator& random) const {
    int power = 0;
    int levels = 0;
    for (const ArmyValues& entry : army) {
        power += entry.armyCount * roster[entry.army].armyCost;
        levels += entry.armyCount * roster[entry.army].armyCost * entry.GetArmyLevel(0);
    }
    // The game server lets no empty army through; were one to come, it would meet a single troop.
    const int troopLevel = power > 0 ? (levels + power / 2) / power : 1;
    const Rung rung = RungAt(trophies);
    const float own = Strength(army);
    const float expected = static_cast<float>(rung.power) * LevelWeight(rung.troopLevel);
    // With an own strength of 100 and bounds of 0.8 and 1.2, an expected 150 becomes 120. Luck is
    // applied after the clamp, so the result may pass a bound by that fraction.
    const float strength = std::clamp(expected, own * weakest, own * strongest) * random.Range(1 - luck, 1 + luck);
    // The enemy takes the player's average level, not the rung's, so the strength is divided by
    // that level's weight to get the power to spend.
    return Raise(RoundToInt(strength / LevelWeight(troopLevel)), troopLevel, random);
}

ArmyTexts HouseArmies::Raise(int power, int troopLevel, RandomGenerator& random) const {
    std::vector<const Doctrine*> fitting;
    for (const Doctrine& doctrine : doctrines) {
        if (doctrine.minPower <= power && power <= doctrine.maxPower) fitting.push_back(&doctrine);
    }
    // A power outside the range of every doctrine falls to the last one in the file.
    if (fitting.empty()) fitting.push_back(&doctrines.back());
    const auto army = Recruit(*fitting[random.Range(0, static_cast<int>(fitting.size()))], power, troopLevel);
    return {WriteGrid(FormUp(army)), WriteSummary(army)};
}

/// Adds one troop at a time, always to the rank that is furthest behind its share, while any can take another.
std::vector<ArmyValues> HouseArmies::Recruit(const Doctrine& doctrine, int power, int troopLevel) const {
    std::vector<ArmyValues> army;
    army.reserve(doctrine.ranks.size());
    for (const Doctrine::Rank& rank : doctrine.ranks) army.push_back(roster.Values(rank.kind, troopLevel, 0));
    const auto cost = [&](size_t i) { return roster[army[i].army].armyCost; };
    const auto owed = [&](size_t i) {
        return doctrine.ranks[i].share * static_cast<float>(power) - static_cast<float>(army[i].armyCount * cost(i));
    };
    // With power 10, equal shares and costs of 2 and 3, the picks go first, second, first, second
    // and spend all 10. On a tie the earlier rank wins. A rank past its share is still filled when
    // the others are at their copy limit or too dear, so power is left over only when no rank can
    // take another troop.
    for (int left = power;;) {
        std::optional<size_t> next;
        for (size_t i = 0; i < army.size(); ++i) {
            const int copies = roster[army[i].army].stats.serverLevelsStats[troopLevel - 1].armyCount;
            if (cost(i) <= left && army[i].armyCount < copies && (!next || owed(i) > owed(*next))) next = i;
        }
        if (!next) break;
        ++army[*next].armyCount;
        left -= cost(*next);
    }
    // Ranks that got no troop must not appear in the summary.
    std::erase_if(army, [](const ArmyValues& entry) { return entry.armyCount == 0; });
    // Reached when the power does not pay for even the cheapest rank; one troop of the first rank
    // then stands in, whatever it costs.
    if (army.empty()) army.push_back(roster.Values(doctrine.ranks.front().kind, troopLevel, 1));
    return army;
}

}  // namespace muster::local_services
