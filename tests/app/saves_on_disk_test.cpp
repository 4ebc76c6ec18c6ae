#include <gmock/gmock.h>

#include "support/game_fixture.h"
#include "support/store_pages.h"

namespace muster {
namespace {

class SavesOnDisk : public GameFixture {
protected:
    std::filesystem::path Database() const { return saves.Path() / "preferences.db"; }
};

TEST_F(SavesOnDisk, ADamagedKeyIndexCostsNoProgress) {
    Play(
        "preset TermsAccepted 1\n preset TutorialStep 10\n preset LevelsCompleted 4\n preset Gold 345\n launch\n"
        "until Camp_Gui\n wait 1");
    EndSession();
    const int rows = CountRows(Database());
    DamagePage(Database(), kKeyIndex);
    ASSERT_EQ(CountRows(Database()), rows);

    // Without its progress the game would start at the terms, as a new install does.
    Play("launch\n until Camp_Gui 5");
    EXPECT_EQ(Play("saved LevelsCompleted"), 4);
    EXPECT_EQ(Play("saved Gold"), 345);
    EXPECT_TRUE(std::filesystem::exists(Database().string() + ".damaged-1"));
    EndSession();
    EXPECT_EQ(CountRows(Database()), rows);
}

}  // namespace
}  // namespace muster
