/*
 * House armies are raised from a seeded random generator and read back through ReadOutsideArmy, so
 * each of them must be acceptable as an army from outside before its cost, cells or strength is
 * checked. The remaining tests cover the league that is built from an account book and these
 * armies, the account file on disk, and the starting of services.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "local_services/league.h"
#include "local_services/local_services.h"
#include "online/game_server/outside_army.h"
#include "state/army_text.h"
#include "state/footprint.h"
#include "support/temp_folder.h"

namespace muster::local_services {
namespace {

class HouseArmiesTest : public testing::Test {
protected:
    // value() throws for an army that ReadOutsideArmy refuses, which fails the test.
    std::vector<ArmyValues> Read(const ArmyTexts& army) {
        return ReadOutsideArmy(army.grid, army.summary, roster).value();
    }

    const TroopRoster roster = LoadTroopRoster();
    // Built from roster, which therefore has to be declared first.
    const HouseArmies armies{roster};
    RandomGenerator random{1};
};

TEST_F(HouseArmiesTest, KeepToThePowerAndTheCopyLimitsAndNeverOverlap) {
    for (int power = 3; power <= 340; ++power) {
        // The level runs through 1 to kMaxTroopLevel as the power grows; a power that is a
        // multiple of kMaxTroopLevel gives level 1.
        const int level = 1 + power % kMaxTroopLevel;
        const ArmyTexts army = armies.Raise(power, level, random);
        int spent = 0;
        for (const ArmyValues& entry : Read(army)) {
            spent += entry.armyCount * roster[entry.army].armyCost;
            EXPECT_LE(entry.armyCount, roster[entry.army].stats.serverLevelsStats[level - 1].armyCount) << army.summary;
        }
        EXPECT_LE(spent, power);

        std::set<std::pair<int, int>> taken;
        // The insertion fails where an earlier troop already covers the cell, so whole footprints
        // are compared and not just the primary cells.
        for (const auto& [primary, kind] : ReadGrid(army.grid).records) {
            for (const CellID cell : Footprint(primary, roster[kind].cellType).Cells()) {
                ASSERT_TRUE(taken.emplace(cell.x, cell.z).second) << army.grid;
            }
        }
    }
}

TEST_F(HouseArmiesTest, AnOpponentIsNearThePlayersStrengthAndWeakerWhileThePlayerIsAheadOfTheLadder) {
    for (int deserved = 1000; deserved <= 4000; deserved += 100) {
        const Rung rung = armies.RungAt(deserved);
        const auto own = Read(armies.Raise(rung.power, rung.troopLevel, random));
        const auto share = [&](int trophies) {
            return armies.Strength(Read(armies.Match(own, trophies, random))) / armies.Strength(own);
        };
        // With 1000 trophies fewer than the army deserves, the opponent has between 0.55 and 0.85
        // of its strength; with 1000 more, between 0.9 and 1.3.
        EXPECT_NEAR(share(deserved - 1000), 0.7, 0.15) << deserved;
        EXPECT_NEAR(share(deserved + 1000), 1.1, 0.2) << deserved;
    }
}

TEST_F(HouseArmiesTest, TheLeagueRanksAHundredDifferentNamesWithItsPlayersAmongThem) {
    AccountBook book("");
    book.arena["ann"] = {.name = "Ann", .trophies = 9000, .previousTrophies = -1};
    const League league(book, armies);
    const KeyValues top = league.Top({});
    const auto names = top.GetTextArray("LEADERBOARD_NICKNAMES");

    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(top.GetIntArray("LEADERBOARD_TROPHIES"), std::greater()));
    EXPECT_EQ(names[0], "Ann");
    // From place 100 to place 1 is a rise of 99.
    EXPECT_EQ(top.GetIntArray("LEADERBOARD_POSITION_CHANGES")[0], 99);
    // Ann is found whatever the case of the letters, and the names that the league adds itself
    // count as taken too.
    EXPECT_TRUE(league.IsTaken("ANN") && league.IsTaken(names[50]));
}

TEST(AccountBook, SetsADamagedFileAsideAndStartsAfresh) {
    const TempFolder folder;
    // The text is valid JSON, so it is the shape of its content that counts as damage. The
    // temporary stream closes at the end of the statement, before the book reads the file.
    std::ofstream(folder.Path() / "accounts.json") << R"({"backend": {"a": 5}})";
    AccountBook book(folder.Path());
    book.arena["ann"].trophies = 7;
    book.Save();

    EXPECT_TRUE(exists(folder.Path() / "accounts.json.damaged"));
    // A second book has to read the 7 from the disk.
    EXPECT_EQ(AccountBook(folder.Path()).arena.at("ann").trophies, 7);
}

TEST(LocalServices, RefuseToStartAServiceThatRunsAlready) {
    LocalServices services({.clock = [] { return DateTime{}; }});
    for (const Service service : EnumValues<Service>()) {
        // Start returns the port it took. The service keeps running, so a second start is refused
        // both without a port and with that same port.
        const int port = services.Start(service);
        EXPECT_THROW(services.Start(service), std::runtime_error) << EnumName(service);
        EXPECT_THROW(services.Start(service, port), std::runtime_error) << EnumName(service);
    }
}

}  // namespace
}  // namespace muster::local_services
