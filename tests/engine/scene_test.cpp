/*
 * Runs worlds frame by frame and checks the rules that game code builds on: the order of
 * callbacks, deferred destruction, transforms, ray hits, scene loading, routines and tweens. A
 * component that writes down each callback makes the order visible, and two small coroutines serve
 * the routine tests. Time moves only through the frames that a test runs, so results do not depend
 * on the clock.
 */
#include <gmock/gmock.h>

#include "engine/scene/collider.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "support/run_frames.h"

namespace muster {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Being Listed lets a world find all components of this type, which the first test uses to see
// that none is left.
class Tracer : public Listed<Tracer> {
public:
    explicit Tracer(Trace& trace) : trace(trace) {}

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Reads the object's name in every callback, so the object must still be whole while OnDestroy
    // runs.
    void Note(const std::string& what) { trace.push_back(Object().name + " " + what); }

    // Only a reference, so the tests declare the trace before the world; it then outlives every
    // component that writes to it.
    Trace& trace;
};

// The increment runs after each wait, so nothing is counted before a full second has passed. The
// unused pointer lives in the coroutine's frame, and its use count tells whether that frame still
// exists.
Routine CountSeconds(int* seconds, std::shared_ptr<int> /*heldUntilTheEnd*/ = {}) {
    for (;; ++*seconds) co_await Seconds(1);
}

// Switches its own owner off while it is running. The line after that must still run, but nothing
// after the wait.
Routine HideOwner(Component* owner, int* steps) {
    owner->Object().SetActive(false);
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Scene, CallsBackInAFixedOrderAndDestroysAtTheEndOfTheFrame) {
    Trace trace;
    World world;
    Handle<GameObject> first;
    // Callbacks are held back until the function has returned, which is why "wired" comes first.
    // Objects can thus be connected before any of them awakes.
    world.Build([&] {
        first = &world.Create("a");
        first->Add<Tracer>(trace);
        first->CreateChild("b").Add<Tracer>(trace);
        trace.emplace_back("wired");
    });
    // Destruction is only noted here: the handle stays valid, and both objects still go through a
    // whole frame before they are taken down, the parent first.
    first->Destroy();
    EXPECT_TRUE(first);
    world.Frame(0.03f);
    EXPECT_THAT(trace,
                ElementsAre("wired", "a awake", "a enable", "b awake", "b enable", "a start", "b start", "a step",
                            "b step", "a update", "b update", "a disable", "a destroy", "b disable", "b destroy"));
    EXPECT_FALSE(first);
    EXPECT_EQ(world.ObjectCount(), 0);
    EXPECT_TRUE(world.All<Tracer>().empty());
}

TEST(Scene, ALongFrameIsCapped) {
    Trace trace;
    World world;
    world.Create("a").Add<Tracer>(trace);
    world.Frame(30);
    // The clock advances by the longest allowed frame and not by 30 s, which also limits the fixed
    // steps to five, so one stall cannot cause a flood of them.
    EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestFrame);
    EXPECT_EQ(std::ranges::count(trace, "a step"), 5);
}

TEST(Scene, TransformsAreLeftHandedAndSurviveReparenting) {
    World world;
    GameObject& parent = world.Create("parent");
    parent.localPosition = {10, 0, 0};
    parent.localRotation = Euler({0, 90, 0});
    parent.localScale = Vec3(2);
    GameObject& child = parent.CreateChild("child");
    child.localPosition = {0, 0, 1};
    // The parent doubles the child's offset of 1 and turns it from forward to right: 10 + 2 = 12
    // along x.
    ExpectNear(child.Position(), {12, 0, 0});
    child.SetParent(nullptr);
    // Without a parent, local and world position are the same, so the child has to take over its
    // former world position.
    ExpectNear(child.localPosition, {12, 0, 0});
    ExpectNear(child.Forward(), kRight);
    ExpectNear(EulerAngles(Euler({30, -70, 15})), {30, -70, 15});
    ExpectNear(EulerAngles(LookRotation({1, -1, 0})), {45, 90, 0});
}

TEST(Scene, ARayHitsTheNearestColliderOnItsLayers) {
    World world;
    for (const int layer : {1, 2, 3}) {
        GameObject& slab = world.Create(std::to_string(layer));
        slab.layer = layer;
        slab.localPosition.y = layer;
        slab.Add<BoxCollider>(Vec3(0), Vec3(4, 0, 4));
    }
    const Ray down{{1, 10, 1}, -kUp};
    // The mask admits layers 1 and 2. Slab 3 is nearer to the ray's start but left out, so slab 2
    // is hit.
    EXPECT_EQ(Raycast(world, down, 100, 0b0110)->object->name, "2");
    // From height 10 a length of 5 ends at height 5, above the highest slab at 3.
    EXPECT_FALSE(Raycast(world, down, 5, 0b1110));
    // The slabs are 4 wide around x = 0 and end at x = 2, so a ray at x = 3 passes them.
    EXPECT_FALSE(Raycast(world, {{3, 10, 0}, -kUp}, 100, 0b1110));
}

TEST(Scene, ASingleLoadReportsProgressAndKeepsOnlyWhatIsMarked) {
    World world;
    auto& scenes = world.System<SceneLoader>();
    scenes.Register("next", {.preparations = {[] {}}, .build = [](GameObject&) {}});
    const Handle<GameObject> dropped = &world.Create("dropped");
    const Handle<GameObject> kept = &world.Create("kept");
    // A single load removes everything else, so what should survive has to be marked before the
    // load gets to its build.
    scenes.KeepAcrossScenes(*kept);
    const auto load = scenes.LoadAsync("next", LoadMode::Single);
    world.Frame(0);
    // One preparation is done and the build is still to come, so half the work is over. The old
    // scene stays until then.
    EXPECT_EQ(load->progress, 0.5f);
    EXPECT_TRUE(dropped);
    world.Frame(0);
    EXPECT_TRUE(load->isDone && load->root && kept && !dropped);
}

TEST(Routines, SecondsDoNotDriftAtAnAwkwardFrameRate) {
    World world;
    int seconds = 0;
    world.Create("clock").Add<Component>().StartRoutine(CountSeconds(&seconds));
    while (Time::Now() < 100.5f) world.Frame(0.07f);
    // At 0.07 s a frame, a second is first reached after 15 frames, or 1.05 s. If each wait began
    // anew at that moment, only 95 would fit into the time; the overshoot must be credited to the
    // next wait.
    EXPECT_EQ(seconds, 100);
}

TEST(Routines, EndWhenRestartedOrWithTheirOwner) {
    World world;
    auto& owner = world.Create("owner").Add<Component>();
    const auto local = std::make_shared<int>();
    int seconds = 0;
    RoutineHandle count;
    for (int restart = 0; restart < 3; ++restart) {
        // Each restart comes after 0.9 s, just short of the first count. Although 2.7 s pass in
        // all, no run gets as far as one second.
        owner.Restart(count, CountSeconds(&seconds, local));
        RunFor(world, 0.9f);
    }
    EXPECT_EQ(seconds, 0);
    // One use is the test's own and one belongs to the running routine, so the two routines
    // replaced earlier have released theirs.
    EXPECT_EQ(local.use_count(), 2);
    owner.Object().Destroy();
    world.Frame(0);
    EXPECT_FALSE(count.IsRunning());
    EXPECT_EQ(local.use_count(), 1);
}

TEST(Routines, OneThatHidesItsOwnerRunsOnlyToItsNextWait) {
    World world;
    auto& owner = world.Create("owner").Add<Component>();
    int steps = 0;
    owner.StartRoutine(HideOwner(&owner, &steps));
    RunFor(world, 1);
    EXPECT_EQ(steps, 1);
    // The routine is gone, not merely paused, so showing the owner again would have nothing to
    // resume.
    EXPECT_EQ(world.RoutineCount(), 0);
}

TEST(Tweens, StartFromTheValueAfterTheDelayAndComplete) {
    World world;
    GameObject& object = world.Create("moved");
    int completions = 0;
    Tween::LocalMoveY(object, 10, 1).SetEase(Ease::Linear).SetDelay(1).OnComplete([&] { ++completions; });
    // Set after the tween was made but before its delay is over. The tween must start from 4,
    // which puts it at 4 + 6 / 2 = 7 halfway; a start value read on creation would give 5.
    object.localPosition.y = 4;
    RunFor(world, 1.5f);
    EXPECT_NEAR(object.localPosition.y, 7, 1e-3f);
    RunFor(world, 0.5f);
    // The end value is compared exactly: the last step must land on the target and not merely near
    // it.
    EXPECT_EQ(object.localPosition.y, 10);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, NeverCompleteOnceKilledOrOrphaned) {
    World world;
    GameObject& killed = world.Create("killed");
    GameObject& destroyed = world.Create("destroyed");
    // A completion callback would fail the test, whichever of the two objects it came from.
    for (GameObject* object : {&killed, &destroyed}) Tween::Scale(*object, 2, 1).OnComplete([] { FAIL(); });
    Tween::Kill(killed);
    destroyed.Destroy();
    RunFor(world, 2);
    // Killing leaves the value where it was and does not jump to the target.
    EXPECT_EQ(killed.localScale, Vec3(1));
    EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
}  // namespace muster
