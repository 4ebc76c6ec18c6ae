/*
 * Makes pictures of the troops when their sprites are asked for. The constructor reads the
 * settings of every kind and portrait, and `OfferSprites` registers a source for each portrait's
 * name prefix. A source finds the kind from the name it is given and calls `Take`, which poses the
 * model, has `Frame` choose the square and passes both to the studio. `PortraitSprite` builds its
 * names from the same prefix, so the two must change together.
 */
#include "ui/portraits/portraits.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/animator_library.h"
#include "engine/anim/still_pose.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "engine/gui/sprites.h"
#include "state/troop_kind.h"
#include "ui/portraits/photo_studio.h"

namespace muster {
namespace {

// Widens the square by 4%, as the outline is drawn outside the model's own edge.
constexpr float kRoomForOutline = 1.04f;

std::string SpritePrefix(Portrait portrait) {
    return fmt::format("troop_{}_", ToLower(EnumName(portrait)));
}

/// Applies the picture's usual settings, then the kind's own. The enemy's picture starts out as the bust.
PortraitShot ReadShot(const DataNode& file, Army army, Portrait portrait) {
    PortraitShot shot = portrait == Portrait::Enemy ? ReadShot(file, army, Portrait::Bust) : PortraitShot();
    ReadData(file["usual"][EnumName(portrait)], shot);
    const DataNode kind = file["kinds"][EnumName(army)];
    kind.AllowOnly({"Bust", "Card", "Reward", "Collection"});
    if (const auto own = kind.Find(EnumName(portrait))) ReadData(*own, shot);
    // `Frame` divides by the zoom.
    kind.Require(shot.zoom > 0 && shot.pixels > 0, "needs a zoom and a size above 0");
    return shot;
}

Framing FrameWhole(const Bounds& extent, float crop) {
    const Vec2 half = extent.Size() / 2.0f;
    // `crop` is the share of the height cut off at the bottom. With half sizes 1 and 2 and a crop
    // of 0.25, the radius is 1.5 and the centre lies 1.5 below the top, so 3 of the 4 units show.
    // A model wider than that is centred by its height instead.
    const float radius = std::max(half.x, half.y * (1 - crop));
    return {{extent.Center().x, extent.max.y - std::min(radius, half.y)}, radius * kRoomForOutline};
}

Framing Frame(const Sitter& sitter, const PortraitShot& shot) {
    const Model& model = *ModelLibrary::Get(sitter.model);
    Framing framing;
    // A joint that the model has is framed by its reach; otherwise the whole model is.
    if (const auto joint = model.FindJoint(shot.joint)) {
        framing = {glm::conjugate(sitter.view) * sitter.pose.JointPosition(model, *joint), model.joints[*joint].reach};
    } else {
        framing = FrameWhole(sitter.Extent(), shot.crop);
    }
    framing.radius /= shot.zoom;
    // The pan comes after the zoom, so it counts in radii of the final square: 0.5 shifts it by a
    // quarter of its width.
    framing.center += shot.pan * framing.radius;
    return framing;
}

}  // namespace

Portraits::Portraits() {
    const DataNode file = DataNode::Load(DataPath("portraits.json"));
    for (const auto& [name, kind] : file["kinds"].Members())
        kind.Require(KindFromName(name).has_value(), "is no troop kind");
    for (const Army army : AllKinds()) {
        for (const Portrait portrait : EnumValues<Portrait>()) shots[{army, portrait}] = ReadShot(file, army, portrait);
    }
}

Portraits::~Portraits() = default;

void Portraits::OfferSprites() {
    // The sources share this one object, which lives on in them after the call.
    const auto portraits = std::make_shared<Portraits>();
    for (const Portrait portrait : EnumValues<Portrait>()) {
        Sprites::AddSource(SpritePrefix(portrait), [portraits, portrait](const std::string& name) {
            const auto army = KindFromName(name);
            return army ? portraits->Take(*army, portrait, portraits->Shot(*army, portrait).pixels) : ImageData();
        });
    }
}

ImageData Portraits::Take(Army army, Portrait portrait, int pixels) {
    const PortraitShot& shot = Shot(army, portrait);
    const AnimatorController& controller = AnimatorLibrary::Get(TroopArtName(army));
    const AnimatorState* state = controller.FindState(shot.state);
    // An unknown state falls back to the controller's first, so there must be at least one, with a
    // clip.
    const StillPose pose(controller, (state ? *state : controller.states.front()).clips.front(), shot.at);
    // The sitter only refers to `pose`, which must stay alive until the shot is done.
    const Sitter sitter{TroopArtName(army), pose, Euler({shot.pitch, 180 + shot.yaw, 0}), shot.side};

    // Made at the first picture, so that reading the settings needs no Display.
    if (!studio) studio = std::make_unique<PhotoStudio>();
    return studio->Shoot(sitter, Frame(sitter, shot), pixels);
}

std::string PortraitSprite(Army army, Portrait portrait) {
    return SpritePrefix(portrait).append(EnumName(army));
}

}  // namespace muster
