/*
 * Drags troops by the part of the figure drawn over the rows behind their cells, so the finger
 * runs ahead of the footprint, and checks that the marker's colour agrees with what the drop then
 * does. BehindFootprint finds a point to hold, DragShowing performs the drag and notes the colour
 * and the held troop's place just before release, and ExpectArmy checks the result. Two tests walk
 * through fixed cases at the edges; the last plays random drags and works out each outcome from
 * handles taken beforehand.
 */
#include <fmt/core.h>

#include <map>

#include "army/drag_fixture.h"
#include "engine/core/enum_names.h"
#include "engine/gui/rect.h"
#include "engine/render/decal.h"

namespace muster {
namespace {

/// Troops held by their figures over the rows behind them, as near the grid's edges as they go.
class DragEdgesTest : public DragTest {
protected:
    // Both corners belong to the grid, so it is six cells wide and deep. The high cap keeps the
    // cost of troops from refusing a drop.
    DragEdgesTest() {
        levels[0].bottomLeftCell = {-2, -2};
        levels[0].topRightCell = {3, 3};
        levels[0].maxArmy = 99;
    }

    // One record of the grid text; an army is several of them joined. ExpectArmy compares the text
    // exactly, so expected records must run from the lowest z and, within a row, from the lowest
    // x.
    static std::string Text(Army army, CellID primary) {
        return fmt::format(".|{}|{}|{}", primary.x, primary.z, EnumName(army));
    }

    // The cell must be occupied, since its handle is followed without a check.
    const TroopObject& TroopOn(CellID cell) { return *Grid().Grid.GetCellValues(cell)->troop_TR; }

    /// A point over the two rows behind the footprint, where the figure standing on it is drawn.
    std::optional<Vec3> BehindFootprint(const CellRect& footprint) {
        // A cell reaches 0.5 to each side of its centre, so the search starts just past the last
        // row and ends inside the second row behind it. With high.z = 1 it covers z from 1.55 to
        // 3.45.
        const auto [low, high] = footprint;
        const std::optional<Vec3> point = FigureOver({low.x - 0.45f, high.z + 0.55f}, {high.x + 0.45f, high.z + 2.45f});
        // FigureOver stops at the first figure of any troop. If that is a neighbour's, no point is
        // returned, as holding it would drag the wrong troop.
        if (point && FigureAt(*point) != &TroopOn(low)) return std::nullopt;
        return point;
    }

    /// A troop on the camp grid and where it stood. A drop may delete it, and a new troop may take its address, so
    /// it is known by a handle, which turns null once it is gone.
    struct Stand {
        Handle<const TroopObject> troop;
        Army army;
        Vec3 at;

        // The handle is tested before it is followed. Positions are compared exactly, so the
        // slightest shift counts as having moved.
        bool Stays() const { return troop && !troop->IsDestroyed() && troop->Position() == at; }
    };

    std::vector<Stand> Stands() {
        std::vector<Stand> stands;
        for (const GameObject& child : Grid().gridCamp_Parent->troops->Children()) {
            const auto& troop = static_cast<const TroopObject&>(child);
            // A troop marked as destroyed may still be among the children, and must not be chosen
            // for a drag or counted as standing.
            if (!troop.IsDestroyed()) stands.push_back({&troop, troop.kind.army, troop.Position()});
        }
        return stands;
    }

    /// Holds the figure at `from` until it is picked up and drags it to `to`: the marker's colour there, before the
    /// finger lifts.
    Color DragShowing(Vec3 from, Vec3 to) {
        // A finger can't touch a point outside the screen, so such a point is reported here and
        // not left to look like a wrong drop.
        for (const Vec3& point : {from, to}) {
            const Vec2 pixel = OnScreen(point);
            EXPECT_TRUE((Rect{Vec2(0), Screen::Size()}.Contains(pixel)))
                << "off the screen at " << pixel.x << " " << pixel.y;
        }
        // These are the steps of Drag, spelled out because the marker and the held troop have to
        // be read between the move and the lift. After the lift the marker is no longer live and
        // the troop may be gone.
        Down(OnScreen(from));
        Wait(content.timeDelay + 0.05f);
        Move(OnScreen(to));
        EXPECT_TRUE(Grid().Marker().IsLive());
        const Color shown = Grid().Marker().color;
        const TroopObject* held = Hand().SelectedTroop();
        // The footprint is worked out from where the troop hovers now, not from the cells it was
        // saved on. With no troop held, this is false and heldAt is zero.
        heldWhollyOnGrid = held && Grid().Corners().Contains(FootprintAt(held->Position(), held->kind.cellType));
        heldAt = held ? held->Position() : Vec3(0);
        Up(OnScreen(to));
        return shown;
    }

    // At the end of the last drag, before the finger lifted.
    bool heldWhollyOnGrid = false;
    Vec3 heldAt{0};
};

TEST_F(DragEdgesTest, ATroopHeldBehindItsFootprintReachesEveryEdgeAndLeavesOnlyPastIt) {
    const CellRect corners = CellRect{levels[0].bottomLeftCell, levels[0].topRightCell};
    const CellID directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    // Which pixels a figure covers depends on the screen's shape and the camera's size, so each
    // kind is tried at both extremes of size on two screens.
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2960, 1440)}) {
        graphics.screen.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (const float size : {content.camera.minCameraSize, content.camera.maxCameraSize}) {
            for (const Army army : AllKinds()) {
                const CellID span = GetCornerOffset(roster[army].cellType);
                for (const CellID d : directions) {
                    SCOPED_TRACE(fmt::format("{} toward {} {} at {}x{}, size {}", EnumName(army), d.x, d.z, screen.x,
                                             screen.y, size));
                    // The footprint that touches the edges toward d, in the middle of the others.
                    const auto along = [](int step, int low, int high, int width) {
                        // The primary cell on one axis. For low -2, high 3 and a width of 1 (two
                        // cells), a step of -1 gives -2, a step of 1 gives 3 - 1 = 2, and no step
                        // gives -2 + 4 / 2 = 0.
                        return step < 0 ? low : step > 0 ? high - width : low + (high - low - width) / 2;
                    };
                    const CellID edge{along(d.x, corners.bottomLeftCell.x, corners.topRightCell.x, span.x),
                                      along(d.z, corners.bottomLeftCell.z, corners.topRightCell.z, span.z)};
                    // One step short of the edge, so that a drag of exactly one cell brings the
                    // footprint flush with it.
                    const CellID start{edge.x - d.x, edge.z - d.z};
                    Open(Text(army, start));
                    // Open builds a new camera rig, so the size has to be set after it each time.
                    Rig().SetSize(size);
                    const Vec3 step(d.x, 0, d.z);

                    std::optional<Vec3> held = BehindFootprint(Footprint(start, roster[army].cellType));
                    ASSERT_TRUE(held) << "the figure is not drawn behind its footprint";
                    // Toward the back edge the finger is already beyond the grid here, but the
                    // footprint is still wholly on it, so the drop must count.
                    EXPECT_EQ(DragShowing(*held, *held + step), content.greenMarker);
                    ExpectArmy(Text(army, edge));

                    // The troop now stands elsewhere in the view, so a point on its figure is
                    // looked for again. The same step then carries the footprint one cell past the
                    // edge, and the only troop leaves an empty text.
                    held = BehindFootprint(Footprint(edge, roster[army].cellType));
                    ASSERT_TRUE(held) << "the figure is not drawn behind its footprint on the edge";
                    EXPECT_EQ(DragShowing(*held, *held + step), content.redMarker);
                    ExpectArmy("");
                }
            }
        }
    }
}

TEST_F(DragEdgesTest, ATroopHeldBehindItsFootprintSwapsOnTheBackRowUnderAYellowMarker) {
    // Displaced troops keep their arrangement in the cells that the dragged one left. The cannon
    // goes from (-1, 0) to (2, 2), so the others shift by (-3, -2): the knight from (2, 2) to (-1,
    // 0), the last archer from (3, 3) to (0, 1).
    const struct {
        std::string others;
        Army army;
        CellID from, to;
        std::string after;
    } cases[] = {
        {Text(Army::Archer, {0, 3}),
         Army::Knight,
         {1, 1},
         {0, 3},
         Text(Army::Archer, {1, 1}) + Text(Army::Knight, {0, 3})},
        {Text(Army::Knight, {2, 2}) + Text(Army::Archer, {3, 2}) + Text(Army::Spear_Man, {2, 3}) +
             Text(Army::Archer, {3, 3}),
         Army::Cannon,
         {-1, 0},
         {2, 2},
         Text(Army::Knight, {-1, 0}) + Text(Army::Archer, {0, 0}) + Text(Army::Spear_Man, {-1, 1}) +
             Text(Army::Archer, {0, 1}) + Text(Army::Cannon, {2, 2})},
        {Text(Army::Giant, {0, 1}),
         Army::Giant,
         {-2, -2},
         {0, 1},
         Text(Army::Giant, {-2, -2}) + Text(Army::Giant, {0, 1})},
    };
    for (const float size : {content.camera.minCameraSize, content.camera.maxCameraSize}) {
        for (const auto& [others, army, from, to, after] : cases) {
            SCOPED_TRACE(fmt::format("{} onto {} at size {}", EnumName(army), others, size));
            Open(Text(army, from) + others);
            Rig().SetSize(size);
            const std::optional<Vec3> held = BehindFootprint(Footprint(from, roster[army].cellType));
            ASSERT_TRUE(held);
            const Vec3 finger = *held + Vec3(to.x - from.x, 0, to.z - from.z);
            // Without this check a case could pass with the finger still on the grid. The knight
            // is held at z 1.55 or more and moved by 2, which rounds to row 4 or beyond, while the
            // grid ends at 3.
            EXPECT_FALSE(CellRect(levels[0].bottomLeftCell, levels[0].topRightCell)
                             .Contains({{RoundToInt(finger.x), RoundToInt(finger.z)},
                                        {RoundToInt(finger.x), RoundToInt(finger.z)}}))
                << "the finger is to be beyond the grid";
            EXPECT_EQ(DragShowing(*held, finger), content.yellowMarker);
            ExpectArmy(after);
        }
    }
}

TEST_F(DragEdgesTest, TheMarkerAlwaysShowsWhatTheDropDoes) {
    const std::string army =
        ".|-2|-2|Cannon.|1|-2|Knight.|3|-1|Spear_Man.|-2|0|Archer.|2|0|Horse_Man.|-1|1|Giant.|2|2|Knight.|3|3|Archer";
    Open(army);
    // The seed is fixed, so the same numbers are drawn on each run.
    RandomGenerator dice(11);
    std::map<std::string, int> seen;
    for (int round = 0; round < 500 && !HasFailure(); ++round) {
        const std::vector<Stand> before = Stands();
        // A reference into `before`, so the address tells the chosen troop from the others further
        // down.
        const Stand& chosen = before[dice.Range(0, static_cast<int>(before.size()))];
        const auto [low, high] = FootprintAt(chosen.at, roster[chosen.army].cellType);
        // On its figure, over its own cells or the two rows behind them.
        std::optional<Vec3> held;
        for (int tries = 0; tries < 100 && !held; ++tries) {
            const Vec3 point(dice.Range(low.x - 0.45f, high.x + 0.45f), 0, dice.Range(low.z - 0.45f, high.z + 2.45f));
            if (FigureAt(point) == chosen.troop.Get()) held = point;
        }
        // A troop hidden by others may offer no point in 100 tries; the round is then skipped and
        // not counted.
        if (!held) continue;
        const Vec3 to = *held + Vec3(dice.Range(-4.0f, 4.0f), 0, dice.Range(-4.0f, 4.0f));
        const Color shown = DragShowing(*held, to);

        const bool othersStay =
            std::ranges::all_of(before, [&](const Stand& stand) { return &stand == &chosen || stand.Stays(); });
        // The order matters. A removed troop's handle may be null, so that is settled before the
        // handle is followed, and a swap is recognised by the others having moved. What remains is
        // told apart by whether the troop stayed where it hovered; setting it down on its own old
        // cells thus counts as placed.
        const std::string outcome = !chosen.troop || chosen.troop->IsDestroyed() ? "removed"
                                    : !othersStay                                ? "swapped"
                                    : chosen.troop->Position() != heldAt         ? "returned"
                                                                                 : "placed";
        ++seen[outcome];
        SCOPED_TRACE(fmt::format("round {}: {} {}", round, EnumName(chosen.army), outcome));
        EXPECT_EQ(outcome == "removed", !heldWhollyOnGrid) << "a troop leaves the grid when its footprint does";
        // Returned and removed share the red marker.
        const Color expected = outcome == "placed"    ? content.greenMarker
                               : outcome == "swapped" ? content.yellowMarker
                                                      : content.redMarker;
        EXPECT_EQ(shown, expected);
        // No expected text is known for a random drop, so the grid's own is used: the save, cells,
        // figures and power must all agree with it.
        ExpectArmy(Grid().SetGrid());
        // Removals thin the army out, and with few troops left swaps become rare, so the full army
        // is laid out again.
        if (Stands().size() < 6) Open(army);
    }
    // Guards against passing without having met a case: each outcome must have come up at least
    // five times.
    for (const std::string outcome : {"placed", "swapped", "returned", "removed"}) {
        EXPECT_GE(seen[outcome], 5) << outcome;
    }
}

}  // namespace
}  // namespace muster
