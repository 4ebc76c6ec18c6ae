/*
 * Tests the camera of the field under drags, flings, pinches and focus flights, its fit to the
 * camps, and the separate view of the enemy's grid. Touches are given in screen points, and AtCell
 * tells where a cell appears at that moment, so its answer changes as the view moves. Glides,
 * springs and flights need Wait to run on, after which the tests read the rig's place and size.
 */
#include "army/field_fixture.h"
#include "engine/gui/pointer_area.h"

namespace muster {
namespace {

class CameraTest : public FieldFixture {
protected:
    CameraTest() { Open(); }

    /// Two fingers land 100 pixels apart on the empty grid, and the second moves `spread` farther out.
    void Pinch(float spread) {
        // The point is taken once, because the same cell appears elsewhere as soon as the view
        // zooms.
        const Vec2 first = AtCell(-2, -2);
        Down(first);
        Down(first + Vec2(100, 0), 1);
        Move(first + Vec2(100 + spread, 0), 1);
        // Only the second finger is lifted. The first stays down, and the test has to move or lift
        // it.
        Up(first + Vec2(100 + spread, 0), 1);
    }

    const CameraSettings& limits = content.camera;
};

TEST_F(CameraTest, TheGroundSticksToTheFingerAndGlidesOnOnlyWhenFlung) {
    for (const bool flung : {false, true}) {
        const Vec2 end = AtCell(1, 1) + Vec2(30, -20);
        Down(AtCell(1, 1));
        Move(end);
        // The cell first touched must now lie under the finger, to a tenth of a pixel.
        EXPECT_LT(glm::distance(AtCell(1, 1), end), 0.1f);
        // Holding still before the release lets the speed of the move die away, so no glide
        // follows.
        if (!flung) Wait(0.2f);
        Up(end);
        Wait(2);
        EXPECT_EQ(AtCell(1, 1).x > end.x + 1, flung);
        EXPECT_EQ(world->RoutineCount(), 0);
    }
}

TEST_F(CameraTest, TheViewStaysInsideTheBounds) {
    for (const float way : {-9000.0f, 9000.0f}) {
        field->cameraManager.ResetEverything();
        Drag(AtCell(0, 0), Vec2(way));
        Wait(1);
        // Dragging toward lower screen values moves the view toward the upper bounds, so the
        // opposite corner is compared for each way.
        const Vec3 corner = Rig().GetViewportBounds()[way < 0 ? 2 : 0];
        EXPECT_LT(glm::distance(Vec2(corner.x, corner.z), way < 0 ? limits.maxBounds : limits.minBounds), 0.01f);
    }
}

TEST_F(CameraTest, APinchIsHeldToTheRangeAndSpringsBackFromTooClose) {
    Pinch(2000);
    EXPECT_EQ(Rig().Size(), limits.minCameraSize);
    const Vec3 place = Rig().Position();
    // The first finger jumps to a far point before it is lifted, and the view must not follow.
    Move(Vec2(50));
    Up(Vec2(50));
    Wait(2);
    EXPECT_EQ(Rig().Position(), place) << "the finger that stayed must not jerk the view";
    EXPECT_EQ(Rig().Size(), limits.effectCameraSize);
    EXPECT_EQ(world->RoutineCount(), 0);

    // Closing the fingers from 100 to 10 pixels apart is enough at this speed to pass the largest
    // size.
    content.camera.zoomSpeed = 1;
    Pinch(-90);
    EXPECT_EQ(Rig().Size(), limits.maxCameraSize);
}

TEST_F(CameraTest, AfterAFocusFlightTheSpringStartsFromThePresentSize) {
    const Vec3 camp = Kind(Army::Cannon).Camp->Position();
    field->cameraManager.FocusOnTroop(camp);
    // The checks stand 0.1 seconds before and after the planned end of the flight, so one that
    // ends early or late fails.
    Wait(limits.focusOnTroopDelay + limits.focusOnTroopTime - 0.1f);
    EXPECT_EQ(witness.flightsEnded, 0);
    Wait(0.2f);
    EXPECT_EQ(witness.flightsEnded, 1);
    EXPECT_EQ(Rig().Position(), camp);
    EXPECT_EQ(Rig().Size(), limits.focusOnTroopTargetSize);

    Down(AtCell(3, 3));
    // A short touch starts the spring, and the size must lie between the two: already moving, but
    // not yet at its goal or jumped there.
    Up(AtCell(3, 3));
    EXPECT_GT(Rig().Size(), limits.focusOnTroopTargetSize);
    EXPECT_LT(Rig().Size(), limits.effectCameraSize);
}

TEST_F(CameraTest, TheFitIsTheSmallestWholeSizeThatShowsTheCamps) {
    const float topCamp = Kind(Army::Archer).Camp->Position().z - Rig().Position().z;
    // The small amount taken off before rounding up forgives a slight excess: 12.03 becomes 11.98
    // and gives 12, while 12.10 still gives 13.
    const float fitted = std::ceil((topCamp + limits.offset) / CameraRig::sin_40 - 0.05f);
    EXPECT_EQ(Rig().Size(), fitted);

    // A camp this far out would need more than the largest size. It is ignored while its kind is
    // locked, and takes the size to the limit once it is unlocked.
    Kind(Army::Dragon).Camp->SetPosition({100, 0, 0});
    field->fixCameraSizeManager.FixSize();
    EXPECT_EQ(Rig().Size(), fitted) << "a locked kind's camp does not count";
    Kinds().SaveArmyAvailability(Army::Dragon, true);
    field->fixCameraSizeManager.FixSize();
    EXPECT_EQ(Rig().Size(), limits.maxCameraSize);
    EXPECT_EQ(Rig().Position(), Vec3(0.5f, 0, 0.5f));
}

TEST_F(CameraTest, TheEnemyGridViewFollowsAPinchAtAnySizeAndResets) {
    PointerArea& surface = world->Root().CreateChild<PointerArea>("");
    surface.Add<InputHandler_CameraEnemyGrid>(surface, field->cameraManager_EnemyGrid);
    const float startSize = Rig().Size();
    field->cameraManager_EnemyGrid.ResetEverything();
    surface.onDrag({0, Vec2(900, 360)});
    surface.onDrag({1, Vec2(1000, 360)});
    // The fingers go from 100 to 250 pixels apart, which zooms in to the limit, and the point
    // midway between them moves, which shifts the view as well.
    surface.onDrag({1, Vec2(1250, 360)});
    EXPECT_EQ(Rig().Size(), limits.minCameraSize);
    EXPECT_GT(Rig().Position().x, 1);

    // Both fingers are lifted before the reset, so that no gesture is left to move the view again
    // during the wait.
    for (const int finger : {0, 1}) surface.onUp({finger, Vec2(0)});
    field->cameraManager_EnemyGrid.ResetEverything();
    Wait(1);
    EXPECT_EQ(Rig().Position(), Vec3(0));
    EXPECT_EQ(Rig().Size(), startSize);
}

}  // namespace
}  // namespace muster
