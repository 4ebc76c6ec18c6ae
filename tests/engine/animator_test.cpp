/*
 * Plays a small made-up fighter through an animator and checks the events it sends, the states it
 * passes through and the poses it gives. The controller and the figure are read from the JSON
 * texts below. The fixture is itself the animator's listener and writes what it hears into one
 * list of lines, so a test sets parameters, advances time and compares that list. Poses are judged
 * mostly by how far the right hand has moved from its rest.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/anim/clip_library.h"
#include "engine/anim/still_pose.h"
#include "engine/render/graphics.h"
#include "engine/render/model_file.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/run_frames.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The first attack's events are listed out of order, so a test that hears start, blow, end also
// shows that they are sorted. While `Attack` stays true, the transition with `after` enters the
// attack anew when a round ends. `Variant` picks one of the two attack clips, which differ in the
// argument of their blow.
constexpr const char* kFighter = R"({
    "parameters": {"Attack": "Bool", "Die": "Trigger", "Pace": "Float", "Variant": "Integer"},
    "states": {"idle": {}, "attack": {"speed": "Pace", "variant": "Variant", "behaviours": ["Watch"]}, "death": {}},
    "transitions": [
        {"from": ["idle", "attack"], "to": "death", "when": {"Die": true}, "fade": 0.2},
        {"from": ["idle"], "after": ["attack"], "to": "attack", "when": {"Attack": true}},
        {"from": ["attack"], "to": "idle", "when": {"Attack": false}}
    ],
    "clips": {
        "idle": {"end": "Loop", "keys": [{"move": {"hand_r": 0}}, {"at": 0.5, "move": {"hand_r": [0, 1, 0]}}]},
        "attack": [
            {"events": [{"at": 1, "name": "end"}, {"at": 0, "name": "start"}, {"at": 0.5, "name": "blow", "argument": 7}]},
            {"events": [{"at": 0.5, "name": "blow", "argument": "second"}]}
        ],
        "death": {"end": "Hold", "keys": [{"move": {"hand_r": [4, 0, 0]}}]}
    }
})";

// `mirror` adds the left-hand twin with x negated: arm_l at -1 and hand_l at (-1, -1, 0). The grip
// hangs on hand_r and has no twin.
constexpr const char* kFigure = R"({"joint": "torso", "at": [0, 1, 0], "parts": [
    {"joint": "arm_r", "mirror": "x", "at": [1, 0, 0]},
    {"joint": "hand_r", "mirror": "x", "at": [1, -1, 0]},
    {"on": "hand_r", "joint": "grip", "at": [0, 1, 0]}
]})";

class AnimatorTest : public testing::Test, public AnimationListener {
protected:
    void OnAnimationEvent(const AnimationEvent& event) override {
        std::string line = event.name;
        if (const auto* number = std::get_if<int>(&event.argument)) line += " " + std::to_string(*number);
        if (const auto* text = std::get_if<std::string>(&event.argument)) line += " " + *text;
        heard.push_back(line);
        // Called after the line is stored, so an event that hides the object is still in the list.
        if (onEvent) onEvent();
    }

    void OnStateEnter(Animator& entered, const StateBehaviour& behaviour) override {
        heard.push_back("enter");
        // Variants count from 0, so a range of 2 gives 1, the clip with the blow "second".
        if (picksLastVariant) entered.SetInteger(HashName("Variant"), behaviour.range - 1);
    }

    void OnStateExit(Animator&, const StateBehaviour&) override { heard.push_back("exit"); }

    Animator& MakeAnimator() {
        auto& made = world.Create("Fighter").Add<Animator>(controller);
        made.SetListener(this);
        return made;
    }

    Vec3 HandOffset(const PoseSource& source) const {
        std::vector<JointPose> pose(model.joints.size());
        source.WritePose(model, pose);
        return pose[*model.FindJoint("hand_r")].offset;
    }

    static Clip ReadClip(const std::string& text) { return ClipLibrary().Read(DataNode::Parse(text, "clip")); }

    Graphics graphics;
    const Model model = ReadModel(DataNode::Parse(kFigure, "figure"));
    AnimatorController controller = AnimatorLibrary::Read(DataNode::Parse(kFighter, "fighter"));
    World world;
    std::vector<std::string> heard;
    std::function<void()> onEvent;
    bool picksLastVariant = false;
    // Must stay the last member: its initializer uses `world` and `controller`, and members are
    // built in the order of their declaration.
    Animator& animator = MakeAnimator();
};

TEST_F(AnimatorTest, ALongStretchFiresEveryEventOfEveryRoundInOrder) {
    animator.SetBool(HashName("Attack"), true);
    // With `Pace` left unset a round lasts one second, so this is two whole rounds and a quarter
    // of a third, which has started but not reached its blow at 0.5.
    animator.Advance(2.25f);
    EXPECT_THAT(heard, ElementsAre("enter", "start", "blow 7", "end", "exit", "enter", "start", "blow 7", "end", "exit",
                                   "enter", "start"));
}

TEST_F(AnimatorTest, BlowsKeepTheRateOfTheSpeedParameterThoughItDoesNotDivideIntoSteps) {
    animator.SetBool(HashName("Attack"), true);
    // A round now lasts 0.45 seconds, and 45 seconds hold 100 of them. The last blow falls at
    // 44.775 and the next would at 45.225. Dropping the time left over at the end of each round
    // would lose blows.
    animator.SetFloat(HashName("Pace"), 1 / 0.45f);
    RunFor(world, 45);
    EXPECT_EQ(std::ranges::count(heard, "blow 7"), 100);

    animator.SetFloat(HashName("Pace"), 0);
    RunFor(world, 5);
    EXPECT_EQ(std::ranges::count(heard, "blow 7"), 100);
}

TEST_F(AnimatorTest, ABehaviourChoosesTheVariantAndHearsOfAnAttackThatBreaksOff) {
    picksLastVariant = true;
    animator.SetBool(HashName("Attack"), true);
    // The first round ends at 1 and the second breaks off at 0.25, before its blow. This clip has
    // no start or end event, and `death` has no behaviour to report its own entry.
    animator.Advance(1.25f);
    animator.SetTrigger(HashName("Die"));
    animator.Advance(5);
    EXPECT_THAT(heard, ElementsAre("enter", "blow second", "exit", "enter", "exit"));
    EXPECT_EQ(animator.StateName(), "death");
    EXPECT_FALSE(animator.GetBool(HashName("Die")));
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectStopsTheRest) {
    onEvent = [this] { animator.Object().SetActive(false); };
    animator.SetBool(HashName("Attack"), true);
    animator.Advance(3);
    EXPECT_THAT(heard, ElementsAre("enter", "start"));

    onEvent = nullptr;
    animator.Object().SetActive(true);
    // The 3 seconds above stopped at the first event, at time 0. The attack goes on from there
    // without a new enter or start, and meets the blow at 0.5.
    animator.Advance(0.75f);
    EXPECT_THAT(heard, ElementsAre("enter", "start", "blow 7"));
}

TEST_F(AnimatorTest, ATransitionFadesFromTheOldPoseAndTheLastPoseHolds) {
    animator.SetTrigger(HashName("Die"));
    // A quarter of the 0.2 fade, so the hand is a quarter of the way from 0 to 4.
    animator.Advance(0.05f);
    EXPECT_NEAR(HandOffset(animator).x, 1, 1e-3f);
    animator.Advance(10);
    EXPECT_EQ(HandOffset(animator), Vec3(4, 0, 0));
}

TEST_F(AnimatorTest, AnIdleCrowdIsOutOfStep) {
    std::set<int> heights;
    // Nobody is advanced here, so the spread has to come from where each idle begins. Heights from
    // 0 to 1 are sorted into tenths.
    for (int i = 0; i < 20; ++i) heights.insert(RoundToInt(HandOffset(MakeAnimator()).y * 10));
    EXPECT_GE(heights.size(), 6U);
}

TEST_F(AnimatorTest, LayersMirrorShiftWeighAndGiveWayToKeys) {
    // In a step the right hand starts back, and is as far forward half way. `z` is measured in that swing.
    const struct {
        std::string clip;
        float at;
        float z;
    } cases[] = {
        {R"({"layers": ["biped/step"]})", 0.5f, 1},
        {R"({"layers": [{"clip": "biped/step", "mirror": true}]})", 0.5f, 0},
        {R"({"layers": [{"clip": "biped/step", "phase": 0.5}]})", 0.5f, -1},
        {R"({"layers": [{"clip": "biped/step", "repeat": 2}]})", 0.75f, 1},
        {R"({"layers": ["biped/step", {"clip": "biped/step", "weight": 0.5}]})", 0.5f, 1.5f},
        {R"({"layers": ["biped/step"], "keys": [{"at": 0.5, "move": {"hand_r": 0}}]})", 0.5f, 0},
        {R"({"layers": ["biped/step"], "keys": [{"at": 0.5, "move": {"hand_r": 0}}]})", 1, -1},
        {R"({"layers": ["biped/step"], "end": "Hold", "keys": [{"at": 0.5, "move": {"hand_r": 0}}]})", 1, 0},
    };
    const float swing = HandOffset(StillPose(controller, ReadClip(R"("biped/step")"), 0.5f)).z;
    // The swing is the divisor below.
    ASSERT_GT(swing, 0);
    for (const auto& [text, at, z] : cases) {
        EXPECT_NEAR(HandOffset(StillPose(controller, ReadClip(text), at)).z / swing, z, 1e-3f) << text << " at " << at;
    }
}

TEST_F(AnimatorTest, ASecondHandHoldsTheWeaponAndItsArmReachesIt) {
    // The figure has neither "tail" nor "absent"; such a pair must do no harm.
    controller.rig = {.holds = {{"hand_l", "grip"}}, .reaches = {{"arm_l", "hand_l"}, {"tail", "absent"}}};
    const Clip clip = ReadClip(R"({"end": "Hold", "keys": [
        {"turn": {"torso": [0, 40, 0], "hand_r": [90, 0, 0]}, "move": {"hand_r": [-1, 0, 1]}}]})");
    const StillPose pose(controller, clip, 1);
    // Hand_r rests at (1, -1, 0) and moves by (-1, 0, 1) to (0, -1, 1). Its quarter turn about x
    // lays the grip's (0, 1, 0) along z, which makes (0, -1, 2), all turned with the torso.
    const Vec3 grip = Vec3(0, 1, 0) + AngleAxis(40, kUp) * Vec3(0, -1, 2);
    // In the resting figure hand_l is at (-1, 0, 0): the torso's (0, 1, 0) plus (-1, -1, 0). The
    // matrix carries that point of the arm along.
    const Vec3 armEnd = pose.JointMatrices(model)[*model.FindJoint("arm_l")] * Vec4(-1, 0, 0, 1);
    EXPECT_LT(glm::distance(pose.JointPosition(model, *model.FindJoint("hand_l")), grip), 1e-4f);
    EXPECT_LT(glm::distance(armEnd, grip), 1e-4f);
}

TEST_F(AnimatorTest, BadDataIsRefusedWithWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("clips": {"idle": "biped/moonwalk"})", "names no clip: biped/moonwalk"},
        {R"("clips": {"idel": "biped/idle"})", "is not a state"},
        {R"("clips": {"idle": {"length": 0}})", "must be above 0"},
        {R"("clips": {"idle": {"keys": [{"at": 1, "move": {"a": 0}}, {"at": 0, "move": {"a": 1}}]}})",
         "must come later"},
        {R"("transitions": [{"from": ["idle"], "to": "nap"}])", "names no state: nap"},
        {R"("transitions": [{"to": "run", "when": {"Rum": true}}])", "names no parameter: Rum"},
    };
    for (const auto& [members, complaint] : cases) {
        // Extending "biped" supplies the rest of the controller, so the one member of the case is
        // what is wrong.
        const DataNode file = DataNode::Parse(R"({"extends": "biped", )" + members + "}", "bad");
        EXPECT_THAT([&] { AnimatorLibrary::Read(file); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace muster
