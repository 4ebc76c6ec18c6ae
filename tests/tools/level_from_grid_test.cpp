/*
 * Formations written as grid text are turned into level drafts by LevelFromGrid, and the drafts
 * are checked against the level files and against the loader that reads such files. The fixture
 * loads the game's content and can read the same level files again as plain JSON, so that the
 * expected armies do not pass through LevelFromGrid. A draft made over an existing level takes its
 * troop levels from there; a kind without one is marked with kUnsetLevel and listed in unset.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/game_content.h"
#include "app/platform.h"
#include "content/campaign_commands.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "progression/formation.h"
#include "progression/progression_content.h"

namespace muster::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelFromGridTest : public testing::Test {
protected:
    /// The levels as their files give them, in play order.
    static std::vector<nlohmann::ordered_json> LevelFiles() {
        std::vector<nlohmann::ordered_json> levels;
        // campaign.json gives the order of the lands, and the name of a land is also the name of
        // its file.
        for (const DataNode& land : DataNode::Load(DataPath("levels/campaign.json"))["lands"].Items()) {
            const DataNode file = DataNode::Load(DataPath("levels/" + land.As<std::string>() + ".json"));
            for (const DataNode& level : file["levels"].Items()) levels.push_back(level.Json());
        }
        return levels;
    }

    // The army of a draft in the shape of a level file's army field, so that it can be compared
    // with one or pasted into one.
    static nlohmann::ordered_json ArmyOf(const LevelDraft& draft) {
        nlohmann::ordered_json army = nlohmann::ordered_json::object();
        for (const ArmyValues& entry : draft.army) army[entry.nameID] = entry.GetArmyLevel(0);
        return army;
    }

    // Members are built in this order, so the platform stands before the content loads, and
    // levels, which refers into content, comes after it.
    const Platform platform{LaunchOptions()};
    const GameContent content;
    const std::vector<LevelValues>& levels = content.progression.levels.levels;
};

// A troop takes up its whole footprint, so the Archer at (1, 1) is refused though the Giant is
// recorded at (0, 0). The Knight at -16 and the Giant at 16 already span 33 columns.
TEST_F(LevelFromGridTest, RefusesWhatALevelCannotHold) {
    const struct {
        const char* grid;
        const char* complaint;
    } cases[] = {
        {".|0|0|Giant.|1|1|Archer", "the Archer at (1, 1) on the cells of the Giant at (0, 0)"},
        {".|0|0|Cannon.|0|1|Cannon", "the Cannon at (0, 1) on the cells of the Cannon at (0, 0)"},
        {".|0|0|Horse_Man.|1|0|Archer", "the Archer at (1, 0) on the cells of the Horse_Man at (0, 0)"},
        {"", "has no troop"},
        {".|-16|0|Knight.|16|0|Giant", "formation: is larger than the largest grid"},
        {".|0|0|Knight.|0|0|Archer", "stands on another troop's cell"},
        {".|0|0|Nobody", "names no troop kind"},
    };
    for (const auto& [grid, complaint] : cases) {
        EXPECT_THAT([&] { LevelFromGrid(content, grid, nullptr); }, ThrowsMessage<DataError>(HasSubstr(complaint)))
            << grid;
    }
}

TEST_F(LevelFromGridTest, EveryLevelComesBackAsItsFileHasIt) {
    const std::vector<nlohmann::ordered_json> files = LevelFiles();
    // The loop uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(files.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelDraft draft = LevelFromGrid(content, levels[i].grid, &levels[i]);
        // Drawn again, a formation may lose empty rows and columns at its edges, which the game never sees.
        const DataNode formation = DataNode::Parse(nlohmann::json(draft.formation).dump(), "formation");
        EXPECT_EQ(WriteGrid(ReadFormation(formation, content.progression.levels.legend, content.troops)),
                  levels[i].grid)
            << "level " << i + 1;
        // The file may list its kinds in any order.
        EXPECT_EQ(nlohmann::json(ArmyOf(draft)), nlohmann::json(files[i]["army"])) << "level " << i + 1;
        EXPECT_THAT(draft.unset, testing::IsEmpty());
    }
}

TEST_F(LevelFromGridTest, AKindThatTheReplacedLevelLacksIsMarkedForTheDesigner) {
    const LevelValues& replaced = levels[39];
    // The Dragon added at (-8, -8) is the one kind without a level in the replaced level; the
    // others keep theirs, such as the Samurai at 9.
    const LevelDraft edited = LevelFromGrid(content, replaced.grid + ".|-8|-8|Dragon", &replaced);
    nlohmann::ordered_json expected = ArmyOf(LevelFromGrid(content, replaced.grid, &replaced));
    expected["Dragon"] = kUnsetLevel;
    EXPECT_EQ(ArmyOf(edited), expected);
    EXPECT_EQ(expected["Samurai"], 9);
    EXPECT_EQ(edited.unset, std::vector{Army::Dragon});

    // With no level to take values from, both kinds are unset, in the order of the grid.
    const LevelDraft fresh = LevelFromGrid(content, ".|0|0|Knight.|0|1|Archer", nullptr);
    EXPECT_EQ(fresh.unset, (std::vector{Army::Knight, Army::Archer}));

    // Pasted over a level, the mark is refused at its field until the designer sets a level.
    auto land = DataNode::Load(DataPath("levels/forest.json")).Json();
    land["levels"][0]["formation"] = fresh.formation;
    land["levels"][0]["army"] = ArmyOf(fresh);
    // The lambda reads land afresh at each call, so it is refused with the mark in place and
    // passes once real levels replace it.
    const auto load = [&] {
        LoadLand(DataNode::Parse(land.dump(), "levels/forest.json"), content.progression.levels.legend, content.troops);
    };
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("levels/forest.json: levels[0].army.Knight: must be from 1")));
    land["levels"][0]["army"] = {{"Knight", 3}, {"Archer", 2}};
    EXPECT_NO_THROW(load());
}

}  // namespace
}  // namespace muster::content
