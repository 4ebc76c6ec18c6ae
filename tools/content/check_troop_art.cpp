/*
 * Checks that each troop's model, animator, portraits and attack numbers fit together.
 * CheckTroopArt builds a KindArt for each kind, which looks up the model and the animator and goes
 * through the states, clips and attacks. After that come the projectile models and two checks
 * across all troops: that no clip names a joint unknown to every troop, and that no clip lies
 * unused. The first complaint throws, so later checks may build on earlier ones.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "app/game_content.h"
#include "content/checks.h"
#include "engine/anim/animator_library.h"
#include "engine/anim/still_pose.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "ui/portraits/portraits.h"

namespace muster::content {
namespace {

constexpr int kFootSoldierTriangles = 600;
constexpr int kLargeTroopTriangles = 2500;
/// How far a projectile may start from where the clip holds the muzzle.
constexpr float kMuzzleSlack = 0.25f;

constexpr std::string_view kAim = "AnimationEvent_StartAttackMelee";
constexpr std::string_view kBlow = "AnimationEvent_AttackMelee";
constexpr std::string_view kShot = "AnimationEvent_AttackRanged";
constexpr std::string_view kReload = "AnimationEvent_Reload";
// Every event name that a clip may use. CheckClip refuses others, so a new event has to be added
// here too.
constexpr std::string_view kEvents[] = {kAim,
                                        kBlow,
                                        kShot,
                                        kReload,
                                        "AnimationEvent_PlayAudio",
                                        "AnimationEvent_PlayLocalAudio",
                                        "AnimationEvent_StopLocalAudio",
                                        "AnimationEvent_PlayParticles",
                                        "AnimationEvent_StopParticles",
                                        "AttackBehaviourEvent_SetIsPlayingStationaryAttack"};

// Gives the first event of that name, or null. The pointer leads into the clip's own list, so two
// of them can be compared to see which event is listed first.
const AnimationEvent* FindEvent(const Clip& clip, std::string_view name) {
    const auto found = std::ranges::find(clip.events, name, &AnimationEvent::name);
    return found == clip.events.end() ? nullptr : &*found;
}

/// Checks that one kind's model, animator and numbers fit each other.
class KindArt {
public:
    // Keeps references only, so the kind must outlive this object.
    explicit KindArt(const TroopKind& kind)
        : kind(kind),
          stats(kind.stats.clientStats),
          model(*ModelLibrary::Get(TroopArtName(kind.army))),
          controller(AnimatorLibrary::Get(TroopArtName(kind.army))) {}

    void Check(const Portraits& portraits) const {
        // Only a kind that fills a single cell gets the small budget; every other cell type gets
        // the large one.
        const int budget = kind.cellType == CellType::_1x1 ? kFootSoldierTriangles : kLargeTroopTriangles;
        const int triangles = model.mesh.TriangleCount();
        Require(triangles <= budget, fmt::format("the model has {} triangles and may have {}", triangles, budget));

        // Called for its throw alone: a state that is missing ends the check.
        for (const std::string_view state : NeededStates()) State(state);
        for (const AnimatorState& state : controller.states) {
            for (const Clip& clip : state.clips) CheckClip(clip);
        }
        // Kinds without melee attacks skip this loop, and those without ranged attacks the next
        // one.
        for (const auto& attack : stats.attackInfo_Melee) {
            for (const Clip& clip : AttackState(attack.specialAnimID).clips) CheckBlow(clip);
        }
        for (const auto& attack : stats.attackInfo_Ranged) {
            for (const Clip& clip : AttackState(attack.specialAnimID).clips) CheckShot(clip, attack);
        }
        for (const Portrait portrait : EnumValues<Portrait>()) CheckPortrait(portraits.Shot(kind.army, portrait));
    }

private:
    // Returns only if the condition holds, and the code after a call relies on that. The message
    // is built before each call, even when nothing is wrong, so whatever goes into it must be
    // valid either way.
    void Require(bool condition, std::string_view problem) const {
        if (!condition) throw DataError(fmt::format("{}: {}", TroopArtName(kind.army), problem));
    }

    // Every kind needs to stand idle and to die. The rest depends on its numbers: a kind with
    // speed 0, for instance, needs neither walk nor run.
    std::vector<std::string_view> NeededStates() const {
        std::vector<std::string_view> states{"idle", "death"};
        if (stats._speed > 0) states.insert(states.end(), {"walk", "run"});
        if (stats.hasRagdollDeath) states.emplace_back("thrown");
        if (stats.isAutoDie) states.emplace_back("spent");
        if (kind.canRest) states.emplace_back("rest");
        return states;
    }

    const AnimatorState& State(std::string_view name) const {
        const AnimatorState* state = controller.FindState(name);
        Require(state, fmt::format("the animator has no clip for \"{}\"", name));
        return *state;
    }

    // Attack 0 plays the state "attack", and attack 2 plays "attack2".
    const AnimatorState& AttackState(int id) const { return State(id == 0 ? "attack" : fmt::format("attack{}", id)); }

    int JointOf(std::string_view name) const {
        const auto joint = model.FindJoint(name);
        Require(joint.has_value(), fmt::format("the model has no joint \"{}\"", name));
        // The 0 is never used, as Require has thrown by now if there is no joint.
        return joint.value_or(0);
    }

    void CheckClip(const Clip& clip) const {
        const auto fits = [this](const Track& track) { return model.FindJoint(track.joint).has_value(); };
        // One fitting track is enough, since clips are shared between models. A clip without
        // tracks fails. Joints that no troop has are left to CheckClipJoints.
        Require(std::ranges::any_of(clip.tracks, fits), clip.name + " moves none of the model's joints");
        for (const AnimationEvent& event : clip.events) {
            Require(std::ranges::count(kEvents, event.name) > 0, clip.name + " has the unknown event " + event.name);
        }
    }

    /// A kind strikes at its shown hit speed only if a round of the clip takes 1 s and holds one attack.
    void CheckRate(const Clip& clip, std::string_view event, int most) const {
        Require(clip.length == 1, clip.name + " must last 1 s");
        const auto count = std::ranges::count(clip.events, event, &AnimationEvent::name);
        // With a most of 2, one or two events pass while none or three fail. Callers count on at
        // least one being there afterwards.
        Require(count >= 1 && count <= most, fmt::format("{} has {} of {}", clip.name, count, event));
    }

    void CheckBlow(const Clip& clip) const {
        // Must come first: it makes sure that the blow exists before its place is compared.
        CheckRate(clip, kBlow, 1);
        const AnimationEvent* aim = FindEvent(clip, kAim);
        // Compares places in the clip's list, not times, so the aim has to be listed ahead of the
        // blow.
        Require(aim && aim < FindEvent(clip, kBlow), fmt::format("{} needs {} before its blow", clip.name, kAim));
    }

    void CheckShot(const Clip& clip, const AttackInfo_Ranged& attack) const {
        // Only the special attack of a DoubleShot kind may fire twice in a clip; its plain attack,
        // with id 0, fires once like any other.
        const bool isDoubleShot = kind.abillityDisplay == AbillityDisplay::DoubleShot && attack.specialAnimID != 0;
        CheckRate(clip, kShot, isDoubleShot ? 2 : 1);
        // Both or neither: a reload without an ammo joint fails, and so does an ammo joint without
        // a reload.
        Require(model.FindJoint("ammo").has_value() == (FindEvent(clip, kReload) != nullptr),
                fmt::format("{} must have {} exactly if the model has a joint \"ammo\"", clip.name, kReload));

        // Poses the model at the moment of the first shot, which CheckRate has shown to exist, and
        // takes the muzzle's place from that.
        const Vec3 muzzle =
            StillPose(controller, clip, FindEvent(clip, kShot)->at).JointPosition(model, JointOf("muzzle"));
        // With a start at [0, 1, 0], a muzzle at [0, 1.2, 0] is 0.2 away and passes, while one at
        // [0, 1.3, 0] fails.
        Require(glm::distance(muzzle, attack.projectileStartPos) <= kMuzzleSlack,
                fmt::format("{} shoots from [{:.2f}, {:.2f}, {:.2f}], which is not near projectileStartPos", clip.name,
                            muzzle.x, muzzle.y, muzzle.z));
    }

    void CheckPortrait(const PortraitShot& shot) const {
        State(shot.state);
        // A portrait need not name a joint; if it does, the model must have it.
        if (!shot.joint.empty()) JointOf(shot.joint);
    }

    const TroopKind& kind;
    const ClientStats& stats;
    const Model& model;
    const AnimatorController& controller;
};

/// Clips are shared, so a model may lack some of their joints; one that no troop has is a misspelling.
void CheckClipJoints() {
    std::set<std::string> joints;
    // The joints of all troops are gathered before any clip is looked at, since a clip may move a
    // joint that only a later troop has.
    for (const Army army : AllKinds()) {
        for (const Joint& joint : ModelLibrary::Get(TroopArtName(army))->joints) joints.insert(joint.name);
    }
    for (const Army army : AllKinds()) {
        for (const AnimatorState& state : AnimatorLibrary::Get(TroopArtName(army)).states) {
            for (const Clip& clip : state.clips) {
                const auto stray = std::ranges::find_if(
                    clip.tracks, [&](const Track& track) { return !joints.contains(track.joint); });
                if (stray != clip.tracks.end()) throw DataError(clip.name + ": no troop has the joint " + stray->joint);
            }
        }
    }
}

void CheckAllClipsAreUsed() {
    for (const std::string& name : ListFiles(DataPath("animators"), ".json")) {
        // Loads each animator that has clips of its own, so that the question about unused clips
        // is asked only after all of them are in the library.
        if (DataNode::Load(DataPath("animators/" + name + ".json")).Has("clips")) AnimatorLibrary::Get(name);
    }
    const std::vector<std::string> unused = AnimatorLibrary::UnusedClips();
    // Names just the first unused clip, so after mending one another may show up.
    if (!unused.empty()) throw DataError("no animator plays the clip " + unused.front());
}

}  // namespace

void CheckTroopArt(const GameContent& content) {
    const Portraits portraits;
    for (const TroopKind& kind : content.troops.kinds) KindArt(kind).Check(portraits);
    for (const ProjectileType type : EnumValues<ProjectileType>())
        ModelLibrary::Get("projectiles/" + ToLower(EnumName(type)));
    CheckClipJoints();
    CheckAllClipsAreUsed();
}

}  // namespace muster::content
