/*
 * Drives the battle camera with pointer events and checks where it ends up: panning, gliding,
 * pinching, the flight before a battle and the starting pose. Touch sends an event through the
 * input and the panels before it runs a frame, and Grab and Swipe are built from it. The pose
 * tests resize the screen and project points of the field back into viewport coordinates, where 0
 * to 1 spans the screen.
 */
#include "battle/battle_fixture.h"
#include "battle/start_pose.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace muster {
namespace {

class BattleCamera : public BattleFixture {
protected:
    BattleCamera() { Wait(0.1f); }

    CameraBattleManager& Manager() { return stage->battle->cameraBattleManager; }
    Vec3 Position() { return stage->battle->gameCamera.Position(); }

    /// Sends one real pointer event through the panel toolkit.
    void Touch(int finger, void (Input::*event)(int, Vec2), Vec2 position) {
        (platform.input.*event)(finger, position);
        // The input has to take in the event before the panels look at it, and the battle's frame
        // comes last so that it sees what they passed on.
        platform.input.BeginFrame();
        platform.gui.Update();
        stage->Frame();
    }

    /// Puts a finger down and moves it past the drag threshold to `position`.
    void Grab(int finger, Vec2 position) {
        Touch(finger, &Input::PointerDown, position - Vec2(0, 40));
        Touch(finger, &Input::PointerMove, position);
    }

    // The grab itself already moves the finger 40 down before the swipe proper begins, so a swipe
    // along one axis still has a part across it.
    void Swipe(Vec2 by) {
        Grab(0, {600, 300});
        Touch(0, &Input::PointerMove, Vec2(600, 300) + by);
        Touch(0, &Input::PointerUp, Vec2(600, 300) + by);
    }
};

TEST_F(BattleCamera, OneFingerPansAlongTheFieldAndGlidesOnWithinTheBounds) {
    const Vec3 start = Position();
    // Blocked touches must leave the camera exactly in place, which also keeps the start valid for
    // the second half of the test.
    Manager().blockTouches = true;
    Swipe({-40, 30});
    EXPECT_EQ(Position(), start);

    Manager().blockTouches = false;
    Swipe({-40, 30});
    // Read directly after the finger lifts, so that the further way gained during the wait is the
    // glide alone.
    const float released = Position().x;
    Wait(2);
    EXPECT_GT(released, 0);
    EXPECT_GT(Position().x, released);
    // The start has an x of 0, so this holds only if height and depth did not change, although the
    // swipe also went 30 across.
    EXPECT_EQ(Position() - start, kRight * Position().x);

    // A swipe this long would carry the camera past its limit, so it has to rest exactly on it.
    Swipe({590, 0});
    Wait(2);
    EXPECT_EQ(Position().x, content.battle.camera.minPos.x);
}

TEST_F(BattleCamera, APinchMovesTowardTheGroundUnderItAndNotAtAllWithoutAny) {
    const Vec3 start = Position();
    Grab(0, {600, 300});
    Grab(1, {680, 300});
    // The fingers spread from 80 apart to 160, which brings the camera down toward the field.
    Touch(1, &Input::PointerMove, {760, 300});
    EXPECT_LT(Position().y, start.y);

    const Vec3 zoomed = Position();
    // Turned up to the sky, the camera has no ground under the fingers. Neither the wider pinch
    // nor the finger left over afterwards may move it.
    stage->battle->gameCamera.SetRotation(Euler({-60, 0, 0}));
    Touch(1, &Input::PointerMove, {860, 300});
    Touch(1, &Input::PointerUp, {860, 300});
    Touch(0, &Input::PointerMove, {500, 300});
    EXPECT_EQ(Position(), zoomed);
}

TEST_F(BattleCamera, ABattleStartsOnceTheCameraIsBackUnlessAResetCutsTheFlightShort) {
    const Vec3 start = Position();
    // The cut flight comes first because a full one leaves the battle running, which would break
    // the check that nothing is playing yet. It also shows that a reset does not spoil the next
    // flight.
    for (const bool isCutShort : {true, false}) {
        // Moves the camera away and lets the glide run out, so that arriving at the start again is
        // the work of the flight or the reset.
        Swipe({300, 0});
        Wait(2);
        Manager().PlayCinematic(true);
        EXPECT_TRUE(Manager().blockTouches);
        EXPECT_FALSE(Controller().GameIsPlaying());
        if (isCutShort) Manager().ResetEverything();
        Wait(1.5f);
        EXPECT_EQ(Controller().GameIsPlaying(), !isCutShort);
        EXPECT_FALSE(Manager().blockTouches);
        EXPECT_EQ(Position(), start);
    }
}

TEST_F(BattleCamera, TheStartPoseSeesTheLargestArmiesOnTheNarrowestScreen) {
    platform.graphics.screen.Resize(1024, 768);
    // The pose depends on the screen's shape, so it is set anew after the resize.
    Manager().ResetEverything();
    const std::array bots{&Spawn(Dummy(), kPlayer, {-19.5f, -8}), &Spawn(Dummy(), kEnemy, {19.5f, 8})};
    stage->Frame();
    for (const BotController* bot : bots) {
        const Vec3 seen = Manager().gameCamera->WorldToViewportPoint(bot->GetPos());
        // Both coordinates may lie at most 0.49 from the centre, which keeps a troop at least a
        // hundredth of the screen away from its edges.
        EXPECT_LT(std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)), 0.49f);
    }
}

TEST_F(BattleCamera, TheStartPoseFitsItsSightsTightlyIntoWhatThePanelsLeaveFree) {
    CameraFraming framing = content.battle.camera.framing;
    // Without a margin the outermost sights should land exactly on the borders of the free part.
    framing.margin = 0;
    framing.freeFrom = {0.1f, 0.3f};
    framing.freeTo = {0.95f, 0.8f};
    // The field reaches 20 to the left but only 16 to the right, so a camera that simply centred
    // itself on zero would fail.
    const std::array<Sight, 4> field{{{{-20, 0, -8}}, {{16, 0, -8}}, {{-20, 0, 8}}, {{16, 0, 8}}}};
    Camera& camera = *Manager().gameCamera;
    camera.fieldOfView = framing.fieldOfView;
    camera.Object().SetRotation(Euler(framing.rotation));

    // The field is wide, so its ends touch the free part's sides on a long screen as on a square one.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1560, 720)}) {
        platform.graphics.screen.Resize(width, height);
        camera.Object().SetPosition(FrameSights(field, framing, Screen::Aspect()).position);
        // The lowest value starts at the far end and the highest at the near one, so the first
        // sight replaces both.
        Vec2 least(1);
        Vec2 most(0);
        for (const Sight& sight : field) {
            const Vec2 seen(camera.WorldToViewportPoint(sight.position));
            least = glm::min(least, seen);
            most = glm::max(most, seen);
        }
        EXPECT_NEAR(least.x, framing.freeFrom.x, 1e-4f);
        EXPECT_NEAR(most.x, framing.freeTo.x, 1e-4f);
        // The width decides the distance on both screens, so the height only has to stay within
        // its limits and need not touch them.
        EXPECT_GE(least.y, framing.freeFrom.y);
        EXPECT_LE(most.y, framing.freeTo.y);
    }

    // A single sight has no extent and would let the camera come as close as it likes, so the
    // smallest distance decides.
    const StartPose close = FrameSights(std::array{Sight{{3, 0, 1}}}, framing, Screen::Aspect());
    EXPECT_FLOAT_EQ(close.groundDistance, framing.minDistance);
    EXPECT_NEAR(glm::distance(close.position, Vec3(3, 0, 1)), framing.minDistance, 0.5f);
}

}  // namespace
}  // namespace muster
