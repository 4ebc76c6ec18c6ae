/*
 * Plays whole gestures on the army field, from camps and from placed troops, and compares the
 * resulting grid text with the one expected. Most tests open a grid, press, hold, move and lift
 * through the fixture's helpers, then let ExpectArmy check that the save, cells, figures and power
 * agree. The tables cover placing, swapping, refusal and leaving; later tests cover where a troop
 * hangs from the finger, gestures that turn into panning or zooming, save slots and level editing.
 * A final run of random touches looks for states in which the counts drift apart.
 */
#include <fmt/core.h>

#include "army/drag_fixture.h"
#include "engine/core/enum_names.h"
#include "engine/render/decal.h"

namespace muster {
namespace {

TEST_F(DragTest, ACopyFromACampIsPlacedReplacesOrIsRefused) {
    const std::string pair = ".|0|0|Archer.|1|0|Archer";
    const int archers = 2 * Cost(Army::Archer);
    const int rider = Cost(Army::Horse_Man);
    // The caps sit right on the limit. Beside the archers the rider needs room for all three
    // costs, and one less is refused with a toast. At (0, 0) it covers both archers and replaces
    // them, so its own cost alone is enough.
    const struct {
        int cap;
        CellID cell;
        std::string after;
        Color marker;
        const char *sound, *toast;
    } cases[] = {
        {archers + rider, {2, 2}, pair + ".|2|2|Horse_Man", content.greenMarker, "place", ""},
        {archers + rider - 1, {2, 2}, pair, content.redMarker, "fail", "Not Enough Power"},
        {rider, {0, 0}, ".|0|0|Horse_Man", content.yellowMarker, "place", ""},
        {rider - 1, {0, 0}, pair, content.redMarker, "fail", ""},
        {99, {1, 0}, pair, content.redMarker, "fail", ""},  // Half free.
        {99, {3, 0}, pair, content.redMarker, "", ""},      // Over the edge.
        {99, {5, 0}, pair, content.redMarker, "", ""},      // Beside the grid.
    };
    for (const auto& [cap, cell, after, marker, sound, toast] : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << cap << " at x " << cell.x);
        levels[0].maxArmy = cap;
        // The witness outlives each Open, so a sound or toast from the case before would otherwise
        // be read as this one's.
        witness = {};
        Open(pair);
        Drag(AtCamp(Army::Horse_Man), AtCell(cell.x, cell.z));
        ExpectArmy(after);
        // The marker keeps its last colour after it stops being live, so the colour can still be
        // read once the drag is over.
        EXPECT_EQ(Grid().Marker().color, marker);
        EXPECT_FALSE(Grid().Marker().IsLive());
        EXPECT_EQ(witness.sound, sound);
        EXPECT_EQ(witness.toast, toast);
    }
}

TEST_F(DragTest, APlacedTroopMovesSwapsReturnsOrLeaves) {
    const std::string cannon = ".|-2|-2|Cannon";
    const std::string four = ".|2|2|Archer.|3|2|Knight.|2|3|Spear_Man.|3|3|Archer";
    // The cannon covers two by two cells. It may overlap its own old place, and at (2, 2) it
    // trades places with whatever fills the target exactly. At (1, 2) it would meet free cells or
    // troops reaching outside its footprint, so it goes back. Over the edge it leaves the army.
    const struct {
        std::string before;
        CellID to;
        std::string after;
    } cases[] = {
        {cannon, {-1, -1}, ".|-1|-1|Cannon"},
        {cannon + four, {2, 2}, ".|-2|-2|Archer.|-1|-2|Knight.|-2|-1|Spear_Man.|-1|-1|Archer.|2|2|Cannon"},
        {cannon + ".|2|2|Horse_Man.|2|3|Horse_Man", {2, 2}, ".|-2|-2|Horse_Man.|-2|-1|Horse_Man.|2|2|Cannon"},
        {cannon + four, {1, 2}, cannon + four},
        {cannon + ".|0|2|Goro.|2|2|Warrior", {1, 2}, cannon + ".|0|2|Goro.|2|2|Warrior"},
        {cannon + four, {3, 0}, four},
        {cannon + four, {0, -4}, four},
    };
    for (const auto& [before, to, after] : cases) {
        SCOPED_TRACE(before + " to x " + std::to_string(to.x));
        Open(before);
        // The press is on the cannon's primary cell, so the cell under the finger at the end is
        // also the cannon's new primary cell.
        Drag(AtCell(-2, -2), AtCell(to.x, to.z));
        ExpectArmy(after);
        EXPECT_EQ(Hand().SelectedTroop(), nullptr);
        EXPECT_EQ(witness.tooltip, Army::None);
    }
}

TEST_F(DragTest, ALargeTroopHangsFromTheCellThatWasGrabbed) {
    Open(".|0|0|Giant");
    // The press rounds to cell (2, 0), two to the right of the primary one. With the finger on (0,
    // -2), the primary cell comes to (-2, -2).
    Drag(AtCell(2.3f, -0.3f), AtCell(0, -2));
    ExpectArmy(".|-2|-2|Giant");
}

TEST_F(DragTest, ALargeTroopPressedOnItsBodyHangsFromTheCellUnderTheFinger) {
    // A wider grid, so that even the largest footprint stays on it after the move and no drop is
    // refused at an edge.
    levels[0].bottomLeftCell = {-5, -5};
    levels[0].topRightCell = {5, 5};
    for (const auto& [army, primary] :
         {std::pair{Army::Warrior, CellID{-2, -2}}, std::pair{Army::Giant, CellID{-2, -2}},
          std::pair{Army::Dragon, CellID{-3, -3}}}) {
        const CellRect footprint = Footprint(primary, roster[army].cellType);
        const auto [low, high] = footprint;
        for (const CellID corner : {low, high, CellID{low.x, high.z}, CellID{high.x, low.z}}) {
            SCOPED_TRACE(testing::Message() << EnumName(army) << " by " << corner.x << " " << corner.z);
            Open(fmt::format(".|{}|{}|{}", primary.x, primary.z, EnumName(army)));
            // Inside the corner cell: on the figure where it is drawn over the cell, else on the ground.
            const Vec2 inside(corner.x, corner.z);
            // The 0.45 margin keeps the search inside this one cell, so the troop hangs from a
            // known corner whichever point is found.
            const Vec3 grabbed = FigureOver(inside - 0.45f, inside + 0.45f).value_or(Vec3(corner.x, 0, corner.z));
            Drag(OnScreen(grabbed), OnScreen(grabbed + Vec3(1, 0, 1)));
            ExpectArmy(fmt::format(".|{}|{}|{}", primary.x + 1, primary.z + 1, EnumName(army)));
        }
    }
}

TEST_F(DragTest, ATroopPressedBeyondItsFootprintFollowsTheFingerExactly) {
    levels[0].bottomLeftCell = {-5, -5};
    levels[0].topRightCell = {5, 5};
    for (const Army army : {Army::Knight, Army::Horse_Man, Army::Warrior, Army::Giant, Army::Dragon}) {
        const CellID primary{-3, -3};
        const CellRect footprint = Footprint(primary, roster[army].cellType);
        for (const CellID step : {CellID{1, 0}, CellID{-1, 0}, CellID{1, -1}}) {
            SCOPED_TRACE(testing::Message() << EnumName(army) << " moved by " << step.x << " " << step.z);
            Open(fmt::format(".|{}|{}|{}", primary.x, primary.z, EnumName(army)));
            // Figures are drawn over the row beyond their last one: a press there, on the body, picks them up.
            const auto [low, high] = footprint;
            // The band starts past the border of the last row, so the pressed ground isn't the
            // troop's own and only its figure can be what is hit.
            const std::optional<Vec3> grabbed =
                FigureOver({low.x - 0.45f, high.z + 0.55f}, {high.x + 0.45f, high.z + 1.5f});
            ASSERT_TRUE(grabbed) << "no press beyond the last row meets the figure";
            // The finger moves by whole cells, so the troop must move by just as many. Snapping it
            // to the finger's cell would add the distance between the press and the footprint.
            Drag(OnScreen(*grabbed), OnScreen(*grabbed + Vec3(step.x, 0, step.z)));
            ExpectArmy(fmt::format(".|{}|{}|{}", primary.x + step.x, primary.z + step.z, EnumName(army)));
        }
    }
}

TEST_F(DragTest, ACampWithNoCopyLeftPansInstead) {
    Open(".|0|0|Cannon");
    // The test means nothing if a copy is left, as the drag would then place it, so it stops here
    // in that case.
    ASSERT_FALSE(Kind(Army::Cannon).CanAddTroop());
    const Vec3 before = Rig().Position();
    Drag(AtCamp(Army::Cannon), AtCell(-2, -2));
    ExpectArmy(".|0|0|Cannon");
    // The drag moves the camera and leaves the army alone, though the press still brings up the
    // camp's tooltip.
    EXPECT_GT(Rig().Position().x, before.x);
    EXPECT_EQ(witness.tooltip, Army::Cannon);
}

TEST_F(DragTest, ATapSelectsAndASecondPressPicksUpAtOnce) {
    Open(".|0|0|Knight");
    // Near the cell's corner but still rounding to (0, 0), so picking the troop up off-centre and
    // letting go must not shift it by a cell.
    const Vec2 corner = AtCell(0.45f, -0.45f);
    Down(corner);
    Up(corner);
    EXPECT_EQ(witness.tooltip, Army::Knight);
    ASSERT_NE(Hand().SelectedTroop(), nullptr);

    // The troop is already selected, so no wait is needed before the marker is live.
    Down(corner);
    EXPECT_TRUE(Grid().Marker().IsLive());
    EXPECT_TRUE(witness.inputOnTop);
    // While finger 0 holds the troop, a second finger goes through a whole drag of its own and
    // must not carry the troop along.
    Down(AtCell(2, 2), 1);
    Move(AtCell(3, 3), 1);
    Up(AtCell(3, 3), 1);
    Up(corner);
    ExpectArmy(".|0|0|Knight");
    EXPECT_EQ(Hand().SelectedTroop(), nullptr);
}

TEST_F(DragTest, AHoldGivesWayToAStrayingFingerOrASecondOne) {
    Open(".|0|0|Knight");
    const Gesture& gesture = field->cameraManager.gesture;
    Down(AtCell(0, 0));
    // The finger strays before the hold is complete, so the gesture becomes a pan, and waiting
    // afterwards doesn't pick the knight up.
    Move(AtCell(0, 2));
    Wait(1);
    EXPECT_EQ(gesture.currentDragType, DragType::MOVE);
    Up(AtCell(0, 2));

    Down(AtCell(0, 0));
    // A second finger during the hold turns it into a zoom, even though it lands on a camp that
    // could give a copy.
    Down(AtCamp(Army::Archer), 1);
    Wait(1);
    EXPECT_EQ(gesture.currentDragType, DragType::ZOOM);
    Up(AtCell(0, 0));
    Up(AtCamp(Army::Archer), 1);
    ExpectArmy(".|0|0|Knight");

    // The same camp pressed with fromWheel set pans and takes no copy.
    Send(&DragTroop_Manager::OnPointerDown, {.pointerId = 7, .position = AtCamp(Army::Archer), .fromWheel = true});
    EXPECT_EQ(gesture.currentDragType, DragType::MOVE);
}

TEST_F(DragTest, SlotsKeepTheirOwnArmiesAndAResetEmptiesOne) {
    Open(".|0|0|Cannon");
    // The loader passed in decides the slot. The cannon stays in the first one and must be found
    // there again at the end.
    Grid().ResetAndLoadGridBasedOnID(PlayerPrefs_Saves::LoadGrid2);
    Drag(AtCamp(Army::Archer), AtCell(1, 1));
    ExpectArmy(".|1|1|Archer");
    Grid().ResetGrid(true);
    // ExpectArmy counts the children of the troops' parent, so the removed troop is given some
    // frames to go first.
    Wait(0.1f);
    ExpectArmy("");
    Grid().ResetAndLoadGridBasedOnID(PlayerPrefs_Saves::LoadGrid1);
    ExpectArmy(".|0|0|Cannon");
}

TEST_F(DragTest, LevelEditingLiftsTheLimitsAndSavesNothing) {
    // The save holds the knight while the level's text holds a dragon. The field must show the
    // second and leave the first as it was.
    Open(".|0|0|Knight", {.setLevels = true, .editLevel = true, .grid = ".|-3|1|Dragon"});
    EXPECT_EQ(Grid().Corners(), (CellRect{{-3, -3}, {4, 4}}));
    Drag(AtCamp(Army::Dragon), AtCell(2, 2));
    // A dragon from the camp hangs one cell past its primary one on each axis, so a finger on (2,
    // 2) puts it at (1, 1).
    EXPECT_EQ(Grid().SetGrid(), ".|-3|1|Dragon.|1|1|Dragon");
    EXPECT_EQ(PlayerPrefs_Saves::LoadGrid(), ".|0|0|Knight");
}

TEST_F(DragTest, AnEditedLevelOnAGridOfAnotherSizeNamesTheTroopsThatItsTextLeavesOut) {
    // The grid of a new level runs from -8 to 8: the knight stands beyond it, while the giant only hangs over its edge.
    const LevelEditing editing{
        .setLevels = true, .editLevel = true, .refreshGridSize = true, .grid = ".|9|0|Knight.|0|0|Archer.|0|7|Giant"};
    Open("", editing);
    EXPECT_EQ(Grid().Corners(), editing.corners);
    // The primary cell decides: the giant's (0, 7) is within 8, though its further rows are not,
    // while the knight's (9, 0) is outside.
    EXPECT_EQ(Grid().SetGrid(), ".|0|0|Archer.|0|7|Giant");
    EXPECT_EQ(DescribeTroops(Grid().TroopsLeftOut()), "the Knight at (9, 0)");

    // Brought onto the grid, it is in the text again.
    Drag(OnScreen({9, 0, 0}), AtCell(5, 0));
    EXPECT_EQ(Grid().SetGrid(), ".|0|0|Archer.|5|0|Knight.|0|7|Giant");
    EXPECT_THAT(Grid().TroopsLeftOut(), testing::IsEmpty());

    // A grid of the level's own size holds it whole.
    Open("", {.setLevels = true, .editLevel = true, .grid = editing.grid});
    EXPECT_EQ(Grid().SetGrid(), ".|0|0|Archer.|9|0|Knight.|0|7|Giant");
    EXPECT_THAT(Grid().TroopsLeftOut(), testing::IsEmpty());
}

TEST_F(DragTest, RandomFingersNeverLoseCountOfTheArmy) {
    // A low cap lets the random drops run into the power limit as well.
    levels[0].maxArmy = 60;
    Open();
    RandomGenerator dice(5);
    const auto somewhere = [&] { return AtCell(dice.Range(-3.0f, 4.0f), dice.Range(-3.0f, 4.0f)); };
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        // Earlier rounds may have panned or zoomed, so the camera is reset before this round's
        // points are turned into pixels.
        field->cameraManager.ResetEverything();
        // About half of the presses start on a random camp, the others anywhere on or just around
        // the grid.
        Down(dice.Range(0, 2) == 0 ? AtCamp(AllKinds()[dice.Range(0, kKindCount)]) : somewhere());
        // The hold varies in length, so later events arrive at different stages of a pick-up.
        Wait(dice.Range(0.0f, 0.4f));
        const bool second = dice.Range(0, 5) == 0;
        if (second) Down(somewhere(), 1);
        const Vec2 end = somewhere();
        // One round in five lifts at a new place without any move event before it.
        if (dice.Range(0, 5) > 0) Move(end);
        Up(end);
        if (second) Up(somewhere(), 1);
        ExpectArmy(Grid().SetGrid());
        EXPECT_LE(Kinds().currentArmy, 60);
    }
    // An army left empty would show that the rounds had placed nothing worth checking.
    EXPECT_GT(Kinds().currentArmy, 0);
}

}  // namespace
}  // namespace muster
