/*
 * Checks that formations survive being read and drawn again, and that the loaders refuse bad data
 * with a message about the field at fault. The refusal cases start from the shipped files and
 * change one value each, so a complaint can be traced to that value. They therefore depend on the
 * present contents of those files, such as the order of sieges and the size of a level's army.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "progression/progression_content.h"
#include "state/troop_kind.h"

namespace muster {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ProgressionData : public testing::Test {
protected:
    /// Loads a shipped file with the value at `pointer` replaced.
    void LoadChanged(const std::string& name, const char* pointer, const char* value) const {
        auto json = DataNode::Load(DataPath(name)).Json();
        // A pointer to a key that does not exist adds the key, which is how the Dragon case puts a
        // troop in the army list.
        json[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        const DataNode file = DataNode::Parse(json.dump(), name);
        if (name == "sieges.json") LoadSieges(file, roster);
        if (name == "chests.json") LoadChests(file);
        if (name == "arena_rewards.json") LoadArenaRewards(file);
        // The 60 is the highest level accepted here, so the case with 61 is the first value out of
        // range.
        if (name == "unlocks.json") LoadTroopUnlocks(file, 60, 10);
        if (name.starts_with("levels/")) LoadLand(file, content.levels.legend, roster);
    }

    // Must stay above `content`, whose initializer reads it.
    TroopRoster roster = LoadTroopRoster();
    ProgressionContent content = LoadProgressionContent(roster);
};

TEST_F(ProgressionData, AFormationFacesForwardAndCanBeDrawnAgain) {
    const std::vector<std::string> rows{"k..h", "NN.h", "NN.a"};
    const DataNode node = DataNode::Parse(nlohmann::json(rows).dump(), "formation");
    const std::vector<GridRecord> troops = ReadFormation(node, content.levels.legend, roster);
    // The top row is the front. In this 3 by 4 grid, row r and column c become 1 - r and c - 2, so
    // `k` at the top left is 1|-2. A troop that covers several cells is listed once, by its
    // rearmost row and leftmost column: the `N` block in rows 1 and 2 gives -1|-2.
    EXPECT_EQ(WriteGrid(troops), ".|1|-2|Knight.|0|1|Horse_Man.|-1|-2|Cannon.|-1|1|Archer");
    EXPECT_EQ(DrawFormation(troops, content.levels.legend, roster), rows);
}

TEST_F(ProgressionData, MistakesAreRefusedAtTheirField) {
    const struct {
        const char* file;
        const char* pointer;
        // JSON text, so a string value carries its own quotes inside the raw literal.
        const char* value;
        const char* complaint;
    } cases[] = {
        {"levels/forest.json", "/levels/0/army/Dragon", "1", "is not in the formation"},
        {"levels/forest.json", "/levels/0/formation/1", R"("..u..")", "Samurai"},
        {"levels/forest.json", "/levels/0/formation/1", R"("..N..")", "does not fill its footprint"},
        {"levels/forest.json", "/levels/0/formation/1", R"("..?..")", "not in the legend"},
        {"levels/forest.json", "/levels/0/formation/1", R"(".")", "one length"},
        {"levels/forest.json", "/levels/0/army/Archer", "14", "from 1 to 13"},
        {"levels/forest.json", "/levels/0/rewards/0", R"("Random x1")", "is not gold"},
        {"levels/forest.json", "/levels/0/rewards/0", R"("Chest_Crown x1")", "is not gold"},
        {"levels/forest.json", "/levels/0/rewards/0", R"("Gold x0")", "and a count"},
        {"sieges.json", "/sieges/0/waveSizes/1", "0", "waveSizes"},
        {"sieges.json", "/sieges/0/waves/0", "5", "waves"},
        {"sieges.json", "/sieges/1/nameKey", R"("Siege_1")", "another siege's"},
        {"sieges.json", "/sieges/0/garrison/1/kind", R"("Spear_Man")", "listed twice"},
        {"sieges.json", "/sieges/0/garrison/1/kind", R"("Catapult")", "cannot walk"},
        {"sieges.json", "/sieges/0/garrison/0/count", "32768", "count"},
        {"chests.json", "/tiers/0/Chest_1/gold", "[9, 3]", "smaller first"},
        {"arena_rewards.json", "/dailyWins/0", R"("Random x1")", "is not gold"},
        {"unlocks.json", "/LevelTroops/Giant", "61", "from 1 to 60"},
    };
    for (const auto& c : cases) {
        // The exception must be a DataError and its message must contain the complaint; a file
        // name that LoadChanged has no branch for would throw nothing and fail here.
        EXPECT_THAT([&] { LoadChanged(c.file, c.pointer, c.value); }, ThrowsMessage<DataError>(HasSubstr(c.complaint)))
            << c.pointer << " = " << c.value;
    }
}

}  // namespace
}  // namespace muster
