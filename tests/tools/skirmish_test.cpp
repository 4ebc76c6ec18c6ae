/*
 * Battles go to a Referee as lines of JSON, and its answers come back as JSON. DrawArmy makes
 * random armies from a seeded generator; Fight sends two armies with a seed and fails the test
 * unless the answer holds one of the three results. The soak tests therefore call Fight either for
 * that check alone or to compare and count what it returns.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "skirmish/referee.h"
#include "state/army_text.h"

namespace muster::skirmish {
namespace {

using Json = nlohmann::json;

struct RandomArmy {
    std::string grid;
    // Entries as Summary writes them, one after another, such as "Knight:3:1|".
    std::string levels;
};

std::string Summary(Army army, int level) {
    return fmt::format("{}:{}:1|", EnumName(army), level);
}

/// Up to sixteen troops of a few kinds, on cells far enough apart for any footprint.
RandomArmy DrawArmy(RandomGenerator& random) {
    std::vector<Army> kinds;
    std::string levels;
    // Range leaves out its upper bound, so one to four kinds are drawn. The same kind can come up
    // twice and then has two entries in levels.
    for (int count = random.Range(1, 5); count > 0; --count) {
        kinds.push_back(AllKinds()[random.Range(0, kKindCount)]);
        levels += Summary(kinds.back(), random.Range(1, kMaxTroopLevel + 1));
    }
    std::vector<GridRecord> records;
    for (int slot = 0; slot < 16; ++slot) {
        // Slot 0 is always filled, so no army is empty; each later slot is left out one time in
        // three.
        if (slot > 0 && random.Range(0, 3) == 0) continue;
        const Army army = kinds[random.Range(0, static_cast<int>(kinds.size()))];
        // Four rows of four slots, four cells apart: slot 6 gives x = 4 - 4 = 0 and z = 8 - 8 = 0.
        records.push_back({{4 - slot / 4 * 4, slot % 4 * 4 - 8}, army});
    }
    return {WriteGrid(records), levels};
}

Json Fight(Referee& referee, const RandomArmy& player, const RandomArmy& enemy, int seed) {
    const Json request{{"player", player.grid},
                       {"player_levels", player.levels},
                       {"enemy", enemy.grid},
                       {"enemy_levels", enemy.levels},
                       {"seed", seed}};
    Json answer = Json::parse(referee.Answer(request.dump()));
    // An answer without a result reads as an empty string and fails here too.
    EXPECT_THAT(answer.value("result", ""), testing::AnyOf("Win", "Draw", "Defeat")) << request << answer;
    // Dropped so that a comparison of two runs does not depend on it.
    answer.erase("step_ms");
    return answer;
}

TEST(Skirmish, FightsAtTheLevelsGivenAndAnswersABadLineWithAnError) {
    Referee referee;
    // One referee answers all of these and then the battles below, so a bad line must neither
    // throw nor stop it.
    for (const char* line :
         {"", "[]", R"({"player":".|0|0|Knight"})", R"({"player":".|0|0|Wizard","enemy":""})",
          R"({"player":".|17|0|Knight","enemy":""})", R"({"player":"","enemy":"","enemy_levels":"Knight:x:1|"})"}) {
        EXPECT_TRUE(Json::parse(referee.Answer(line)).contains("error")) << line;
    }
    const RandomArmy strong{".|0|0|Knight", "Knight:3:1|"};
    const RandomArmy weak{".|0|0|Knight", "Knight:2:1|"};
    EXPECT_EQ(Fight(referee, strong, weak, 1)["result"], "Win");
    const Json lost = Fight(referee, weak, strong, 1);
    EXPECT_EQ(lost["player_left"], 0);
    EXPECT_EQ(lost["enemy_left"], 1);
}

TEST(SkirmishSoak, RandomBattlesEndAndRepeatExactly) {
    Referee referee;
    RandomGenerator random(7);
    for (int seed = 0; seed < 300; ++seed) {
        const RandomArmy player = DrawArmy(random);
        const RandomArmy enemy = DrawArmy(random);
        const Json answer = Fight(referee, player, enemy, seed);
        // Only every tenth seed, from 0 to 290, is fought again, which makes 30 repeats.
        if (seed % 10 > 0) continue;
        EXPECT_EQ(Fight(referee, player, enemy, seed), answer);
    }
}

TEST(SkirmishSoak, MirroredArmiesWinAboutEquallyOften) {
    Referee referee;
    RandomGenerator random(8);
    std::map<std::string, int> results;
    for (int seed = 0; seed < 300; ++seed) {
        const RandomArmy army = DrawArmy(random);
        ++results[Fight(referee, army, army, seed).value("result", "")];
    }
    // Draws are left out. The difference between wins and defeats in n fair tosses has a standard
    // deviation of the root of n, so 225 decided battles allow a difference below 45.
    const int decided = results["Win"] + results["Defeat"];
    EXPECT_GT(decided, 100);
    // Three standard deviations of a fair coin.
    EXPECT_LT(std::abs(results["Win"] - results["Defeat"]), 3 * std::sqrt(decided));
}

TEST(SkirmishSoak, NoTwoKindsStandOffForEver) {
    Referee referee;
    const auto alone = [](Army army, int x) { return RandomArmy{WriteGrid({{{{x, 0}, army}}}), Summary(army, 6)}; };
    for (const Army player : AllKinds()) {
        // Two different kinds meet twice with their sides exchanged, once with both at x = -8 and
        // once with the enemy at 5, so both placements are tried. Fight itself checks that each
        // battle ends with a result.
        for (const Army enemy : AllKinds()) Fight(referee, alone(player, -8), alone(enemy, player < enemy ? -8 : 5), 1);
    }
}

}  // namespace
}  // namespace muster::skirmish
