/*
 * Checks that troop models, animators, clips, portraits and attack numbers agree with each other.
 * CheckTroopArt runs a KindArt over each kind, which compares the loaded art with the kind's
 * stats, and then looks at joint names across all kinds together. The helpers at the top find the
 * JSON node behind a loaded value, so that a complaint points at the data to edit.
 * CheckAllClipsAreUsed stands apart and relies on what the animator library has loaded by then.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "app/game_content.h"
#include "engine/anim/animator_library.h"
#include "engine/anim/still_pose.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "ui/portraits/portraits.h"

namespace muster {
namespace {

/// How far a troop's model may reach from where it stands, so that it is seen where the camp counts it.
constexpr float kTroopReach = 16;
/// How far a projectile may start from where the clip holds the muzzle.
constexpr float kMuzzleSlack = 0.25f;

constexpr std::string_view kAim = "AnimationEvent_StartAttackMelee";
constexpr std::string_view kBlow = "AnimationEvent_AttackMelee";
constexpr std::string_view kShot = "AnimationEvent_AttackRanged";
constexpr std::string_view kReload = "AnimationEvent_Reload";
// CheckClip turns down any event whose name is not in this list, so a new event must be added here
// before a clip can use it.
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

/// The member of data/clips that holds the clip `name`, such as "one_hand/chop".
DataNode ClipNode(const std::string& name) {
    // "one_hand/chop" is the member "chop" of clips/one_hand.json. If there is no such member the
    // whole file is returned, so that the caller still has a node to complain at.
    const std::filesystem::path path(name);
    const DataNode file = DataFile("clips/" + path.parent_path().string() + ".json");
    return file.Find(path.filename().string()).value_or(file);
}

/// Where a shot of the portraits sets `key`: the kind's own settings, else the usual ones, which the enemy's picture
/// takes from the bust.
DataNode PortraitField(Army army, Portrait portrait, std::string_view key) {
    const DataNode file = DataFile("portraits.json");
    const auto own = file["kinds"][EnumName(army)].Find(EnumName(portrait));
    if (own && own->Has(key)) return (*own)[key];
    const DataNode usual = file["usual"][EnumName(portrait)];
    // A key found nowhere gives the usual shot's node itself, so a complaint still has a place.
    // Only Enemy goes on to the next line, and the call made there is for Bust, so the recursion
    // is one step deep.
    if (usual.Has(key) || portrait != Portrait::Enemy) return usual.Find(key).value_or(usual);
    return PortraitField(army, Portrait::Bust, key);
}

// Gives the first event of that name, or null. The pointer leads into clip.events, which lets
// CheckBlow compare the places of two events in the list.
const AnimationEvent* FindEvent(const Clip& clip, std::string_view name) {
    const auto found = std::ranges::find(clip.events, name, &AnimationEvent::name);
    return found == clip.events.end() ? nullptr : &*found;
}

/// Checks that one kind's model, animator and numbers fit each other.
class KindArt {
public:
    explicit KindArt(const TroopKind& kind)
        : kind(kind),
          stats(kind.stats.clientStats),
          model(*ModelLibrary::Get(TroopArtName(kind.army))),
          controller(AnimatorLibrary::Get(TroopArtName(kind.army))) {}

    void Check(const Portraits& portraits) const {
        // The reach is the largest distance along a single axis, not the diagonal: a box from -17
        // to 3 in x reaches 17 and fails, however small it is in y and z.
        const Vec3 reaches = glm::max(glm::abs(model.min), glm::abs(model.max));
        const float reach = std::max({reaches.x, reaches.y, reaches.z});
        if (reach > kTroopReach) {
            ModelFile().Fail(
                fmt::format("reaches {:.0f} from where the troop stands, more than {:.0f}", reach, kTroopReach));
        }
        // The returned state is not needed here; the call is made because State fails when the
        // animator lacks it.
        for (const std::string_view state : NeededStates()) State(state);
        for (const AnimatorState& state : controller.states) {
            for (const Clip& clip : state.clips) CheckClip(clip);
        }
        for (const auto& attack : stats.attackInfo_Melee) {
            for (const Clip& clip : AttackState(attack.specialAnimID).clips) CheckBlow(clip);
        }
        // The index goes along so that CheckShot can point at the same entry in the JSON, which
        // needs the parsed list to keep the order of the file.
        for (std::size_t i = 0; i < stats.attackInfo_Ranged.size(); ++i) {
            const AttackInfo_Ranged& attack = stats.attackInfo_Ranged[i];
            for (const Clip& clip : AttackState(attack.specialAnimID).clips) CheckShot(clip, attack, i);
        }
        for (const Portrait portrait : EnumValues<Portrait>())
            CheckPortrait(portraits.Shot(kind.army, portrait), portrait);
    }

private:
    DataNode ModelFile() const { return DataFile("models/" + TroopArtName(kind.army) + ".json"); }

    /// Where the kind's own animator names its clips.
    DataNode AnimatorClips() const {
        const DataNode file = DataFile("animators/" + TroopArtName(kind.army) + ".json");
        return file.Find("clips").value_or(file);
    }

    // The complaint is placed at the clip but names the kind, because a clip can be shared and may
    // suit the other kinds that play it.
    void Require(bool condition, const Clip& clip, std::string_view problem) const {
        if (!condition) ClipNode(clip.name).Fail(fmt::format("{}, which the {} plays", problem, EnumName(kind.army)));
    }

    // Only what the stats call for is asked of the animator: a kind with a _speed of 0 can do
    // without "walk" and "run". A new state that depends on a stat belongs here.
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
        // Fail must not return here, as the line after it dereferences the pointer.
        if (!state)
            AnimatorClips().Fail(fmt::format("has no clip for \"{}\", which the {} needs", name, EnumName(kind.army)));
        return *state;
    }

    // Id 0 gives "attack" and id 2 gives "attack2". The name may be a temporary string, which is
    // enough because State returns the animator's state and keeps no hold on the name.
    const AnimatorState& AttackState(int id) const { return State(id == 0 ? "attack" : fmt::format("attack{}", id)); }

    int JointOf(std::string_view name) const {
        const auto joint = model.FindJoint(name);
        if (!joint) ModelFile().Fail(fmt::format("has no joint \"{}\", which the {} needs", name, EnumName(kind.army)));
        return *joint;
    }

    void CheckClip(const Clip& clip) const {
        const auto fits = [this](const Track& track) { return model.FindJoint(track.joint).has_value(); };
        // One joint in common is enough here; CheckClipJoints deals with the tracks that fit no
        // troop at all.
        Require(std::ranges::any_of(clip.tracks, fits), clip, "moves none of the model's joints");
        for (const AnimationEvent& event : clip.events) {
            Require(std::ranges::count(kEvents, event.name) > 0, clip, "has the unknown event " + event.name);
        }
    }

    /// A kind strikes at its shown hit speed only if a round of the clip takes 1 s and holds one attack.
    void CheckRate(const Clip& clip, std::string_view event, int most) const {
        Require(clip.length == 1, clip, "must last 1 s");
        // Both ends of the range matter: CheckBlow and CheckShot look the event up afterwards and
        // count on at least one being there.
        const auto count = std::ranges::count(clip.events, event, &AnimationEvent::name);
        Require(count >= 1 && count <= most, clip, fmt::format("has {} of {}", count, event));
    }

    void CheckBlow(const Clip& clip) const {
        CheckRate(clip, kBlow, 1);
        const AnimationEvent* aim = FindEvent(clip, kAim);
        // Both pointers lead into the same event list, so this compares places in the list and not
        // the events' times. The aim is tested for null first, and CheckRate has already made sure
        // of the blow.
        Require(aim && aim < FindEvent(clip, kBlow), clip, fmt::format("needs {} before its blow", kAim));
    }

    void CheckShot(const Clip& clip, const AttackInfo_Ranged& attack, std::size_t index) const {
        // Two shots are allowed only in the special animation of a DoubleShot kind; its plain
        // attack, with id 0, is held to one like the rest.
        const bool isDoubleShot = kind.abillityDisplay == AbillityDisplay::DoubleShot && attack.specialAnimID != 0;
        CheckRate(clip, kShot, isDoubleShot ? 2 : 1);
        // Either both are there or neither: a reload without the joint fails just as the joint
        // without a reload does.
        Require(model.FindJoint("ammo").has_value() == (FindEvent(clip, kReload) != nullptr), clip,
                fmt::format("must have {} exactly if the model has a joint \"ammo\"", kReload));

        // Poses the model at the moment of the clip's first shot, which CheckRate has made sure
        // of. With two shots, the second is not measured.
        const Vec3 muzzle =
            StillPose(controller, clip, FindEvent(clip, kShot)->at).JointPosition(model, JointOf("muzzle"));
        // A start 0.2 away from the muzzle passes and one 0.3 away fails.
        if (glm::distance(muzzle, attack.projectileStartPos) <= kMuzzleSlack) return;
        DataFile("troops/" + std::string(EnumName(kind.army)) + ".json")["clientStats"]["attackInfo_Ranged"]
            .Items()
            .at(index)
            .Fail(fmt::format("projectileStartPos is not near [{:.2f}, {:.2f}, {:.2f}], where {} shoots from", muzzle.x,
                              muzzle.y, muzzle.z, clip.name));
    }

    void CheckPortrait(const PortraitShot& shot, Portrait portrait) const {
        if (!controller.FindState(shot.state)) {
            PortraitField(kind.army, portrait, "state")
                .Fail(fmt::format("names no clip of the {}'s animator: {}", EnumName(kind.army), shot.state));
        }
        // An empty joint name means that the shot names none, which is allowed.
        if (!shot.joint.empty() && !model.FindJoint(shot.joint)) {
            PortraitField(kind.army, portrait, "joint")
                .Fail(fmt::format("names no joint of the {}'s model: {}", EnumName(kind.army), shot.joint));
        }
    }

    // These are all references, so a KindArt must not outlive the kind, nor the libraries' hold on
    // the model and the animator.
    const TroopKind& kind;
    const ClientStats& stats;
    const Model& model;
    const AnimatorController& controller;
};

/// Clips are shared, so a model may lack some of their joints; one that no troop has is a misspelling.
void CheckClipJoints() {
    // The names must be gathered from every kind before the first clip is judged, or a clip could
    // be faulted for a joint that a later kind has.
    std::set<std::string> joints;
    for (const Army army : AllKinds()) {
        for (const Joint& joint : ModelLibrary::Get(TroopArtName(army))->joints) joints.insert(joint.name);
    }
    for (const Army army : AllKinds()) {
        for (const AnimatorState& state : AnimatorLibrary::Get(TroopArtName(army)).states) {
            for (const Clip& clip : state.clips) {
                const auto stray = std::ranges::find_if(
                    clip.tracks, [&](const Track& track) { return !joints.contains(track.joint); });
                if (stray != clip.tracks.end())
                    ClipNode(clip.name).Fail("moves the joint " + stray->joint + ", which no troop has");
            }
        }
    }
}

}  // namespace

void CheckAllClipsAreUsed(const GameContent&) {
    for (const std::string& name : ListFiles(DataPath("animators"), ".json")) {
        // Animators must be loaded before UnusedClips is asked, so that the clips they play count
        // as used. Files without "clips" are passed over.
        if (DataNode::Load(DataPath("animators/" + name + ".json")).Has("clips")) AnimatorLibrary::Get(name);
    }
    const std::vector<std::string> unused = AnimatorLibrary::UnusedClips();
    // Only the first unused clip is reported, so the next one shows up once this one is dealt
    // with.
    if (!unused.empty()) ClipNode(unused.front()).Fail("is played by no animator");
}

void CheckTroopArt(const GameContent& content) {
    const Portraits portraits;
    for (const TroopKind& kind : content.troops.kinds) KindArt(kind).Check(portraits);
    for (const ProjectileType type : EnumValues<ProjectileType>())
        ModelLibrary::Check("projectiles/" + ToLower(EnumName(type)));
    CheckClipJoints();
}

}  // namespace muster
