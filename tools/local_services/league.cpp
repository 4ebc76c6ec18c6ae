/*
 * Ranks the registered players of the account book among house players made up by rule. A house
 * player follows wholly from its place, the day and the loaded data, so none is stored and calls
 * on the same day agree. Top gathers both kinds, sorts them, cuts the list to kTopCount and splits
 * it into parallel arrays, where one index means one player throughout.
 */
#include "local_services/league.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "online/game_server/data_types.h"

namespace muster::local_services {
namespace {

constexpr int kTopCount = DataTypes::kTopCount;
/// A step through the nickname table that gives each house player a name unlike its neighbours'.
constexpr size_t kNameStride = 293;

LeagueRules LoadRules() {
    const DataNode file = DataNode::Load(DataPath("local_services/league.json"));
    const auto rules = file.As<LeagueRules>();
    file["trophiesPerStep"].Require(rules.trophiesPerStep > 0, "must be above 0");
    return rules;
}

// 293 is prime, so the step visits the whole table before a name repeats, unless the table's size
// is a multiple of it. In a table of 1000, places 0 to 3 take entries 293, 586, 879 and 172.
const std::string& HouseName(int place) {
    const auto& names = DataTypes::USERNAMES_LIST();
    return names[(place + 1) * kNameStride % names.size()];
}

template <class T>
std::vector<T> Column(const std::vector<ArenaAccount>& players, T ArenaAccount::* field) {
    std::vector<T> column;
    column.reserve(players.size());
    for (const ArenaAccount& player : players) column.push_back(player.*field);
    return column;
}

/// For players in the order of their trophies, the places each has risen since the previous counts.
std::vector<int> PositionChanges(const std::vector<ArenaAccount>& players) {
    std::vector<int> changes;
    for (const ArenaAccount& player : players) {
        // Equal previous counts go by address, which within one vector is the present order, so a
        // tie alone shows no change.
        const auto wasAhead = [&](const ArenaAccount& other) {
            return other.previousTrophies > player.previousTrophies ||
                   (other.previousTrophies == player.previousTrophies && &other < &player);
        };
        // The size of changes is the player's present index: one at index 1 whom three others used
        // to lead gets 3 - 1 = 2.
        changes.push_back(static_cast<int>(std::ranges::count_if(players, wasAhead) - std::ssize(changes)));
    }
    return changes;
}

}  // namespace

// The book and the armies are kept by reference and must outlive the league.
League::League(const AccountBook& book, const HouseArmies& armies) : rules(LoadRules()), book(book), armies(armies) {}

bool League::IsTaken(const std::string& name) const {
    const std::string key = ToLower(name);
    // Checks the names of all places, also of those that registered players push off the board.
    for (int place = 0; place < kTopCount; ++place) {
        if (ToLower(HouseName(place)) == key) return true;
    }
    return book.arena.contains(key);
}

ArenaAccount League::HousePlayer(int place, long day) const {
    // The field thins out toward the top.
    const float height = 1 - static_cast<float>(place) / (kTopCount - 1);
    const auto span = static_cast<float>(rules.topTrophies - rules.bottomTrophies);
    // The factor falls from 1 to 0 down the places, fastest at the top. At half height it is
    // 0.375, so with a span of 1000 that player stands 375 above the bottom.
    const int usual = rules.bottomTrophies + RoundToInt(span * height * (1 + height) / 2);
    const auto on = [&](long when) {
        // Each pair of day and place has its own seed, so on(day - 1) repeats the count that the
        // day before showed.
        return std::max(
            0, usual + RandomGenerator(when * kTopCount + place).Range(-rules.dailyDrift, rules.dailyDrift + 1));
    };
    const Rung rung = armies.RungAt(usual);
    // Seeded by the place alone and raised for the undrifted count, so the army does not change
    // from day to day.
    RandomGenerator taste(place);
    const ArmyTexts army = armies.Raise(rung.power, rung.troopLevel, taste);
    return {.name = HouseName(place),
            .trophies = on(day),
            .previousTrophies = on(day - 1),
            .level = rung.playerLevel,
            .grid = army.grid,
            .summary = army.summary};
}

KeyValues League::Top(DateTime now) const {
    std::vector<ArenaAccount> players;
    players.reserve(book.arena.size() + static_cast<std::size_t>(kTopCount));
    for (const auto& [key, account] : book.arena) players.push_back(account);
    const long day = std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    for (int place = 0; std::ssize(players) < kTopCount; ++place) players.push_back(HousePlayer(place, day));
    // Registered players were added first, so the stable sort puts them ahead of house players
    // with equal trophies.
    std::ranges::stable_sort(players, std::greater(), &ArenaAccount::trophies);
    players.resize(kTopCount);

    return {{"LEADERBOARD_NICKNAMES", Column(players, &ArenaAccount::name)},
            {"LEADERBOARD_TROPHIES", Column(players, &ArenaAccount::trophies)},
            {"LEADERBOARD_LEVELS", Column(players, &ArenaAccount::level)},
            {"LEADERBOARD_GRID", Column(players, &ArenaAccount::grid)},
            {"LEADERBOARD_ARMY_LEVELS", Column(players, &ArenaAccount::summary)},
            {"LEADERBOARD_POSITION_CHANGES", PositionChanges(players)}};
}

}  // namespace muster::local_services
