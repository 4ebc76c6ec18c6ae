/*
 * Turns a place's rules into props and builds the objects for them, next to the ground, the air
 * and the effects. BuildScenery gets its props from ScatterProps, where one Scatterer follows the
 * rules in order and remembers the room already taken, so earlier rules claim ground before later
 * ones. Chance comes only from dice seeded by the ground's seed and the rule's position in the
 * list.
 */
#include "ui/environment/scenery.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/render/noise.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "ui/environment/random_trees.h"

namespace muster {
namespace {

// Bounds the search in a crowded region: a rule for 5 props gets 60 tries, then settles for fewer.
constexpr int kTriesPerProp = 12;

template <class T>
const T& Pick(const std::vector<T>& choices, Dice& dice) {
    // A roll of 0.6 over 4 choices gives 2.4, so index 2. The list must not be empty and the roll
    // must stay below 1.
    return choices[static_cast<std::size_t>(dice.Roll() * static_cast<float>(choices.size()))];
}

class Scatterer {
public:
    explicit Scatterer(const Terrain& ground) : ground(ground) {}

    void Follow(const PropRule& rule, Dice dice) {
        // Fixed spots are not checked with Fits, yet the room they take is closed to the random
        // props after them.
        for (const Vec4& spot : rule.at) Add(rule, Vec2(spot), spot.z, spot.w, dice);
        const Vec4 extent = rule.region.Extent();
        for (int left = rule.count, tries = kTriesPerProp * rule.count; left > 0 && tries > 0; --tries) {
            const Vec2 point{dice.Between({extent.x, extent.z}), dice.Between({extent.y, extent.w})};
            // The scale is drawn before the check because the room grows with it. Adding, removing
            // or reordering a draw shifts every later random prop of the rule.
            const float scale = dice.Between(rule.scale);
            if (!Fits(rule, point, rule.room * scale)) continue;
            Add(rule, point, dice.Between(rule.yaw), scale, dice);
            --left;
        }
    }

    std::vector<Prop> props;

private:
    bool Fits(const PropRule& rule, Vec2 point, float room) const {
        const auto isInTheWay = [&](const Vec3& disc) {
            // Compares squares to spare the root: a disc of radius 3 and a room of 2 clash when
            // their centres are less than 5 apart, or 25 squared.
            return SqrMagnitude(Vec2(disc) - point) < (disc.z + room) * (disc.z + room);
        };
        // A room of 0 ignores the discs, and Add takes none for it, so such props may stand among
        // others.
        return rule.region.Depth(point) > 0 && (room == 0 || std::ranges::none_of(taken, isInTheWay)) &&
               (rule.anywhere || !ground.IsBare(point, room / 2));
    }

    void Add(const PropRule& rule, Vec2 point, float yaw, float scale, Dice& dice) {
        // The prop keeps the rule's address, so the place must outlive it.
        props.push_back({&rule,
                         "scenery/" + Pick(rule.models, dice),
                         Pick(rule.colors, dice),
                         {point.x, ground.HeightAt(point), point.y},
                         yaw,
                         scale});
        if (rule.room > 0) taken.emplace_back(point, rule.room * scale);
    }

    const Terrain& ground;
    std::vector<Vec3> taken;  // Discs: x, z and radius.
};

GameObject& AddProp(GameObject& parent, const Prop& prop) {
    GameObject& object = parent.CreateChild(prop.model);
    object.localPosition = prop.position;
    object.localRotation = AngleAxis(prop.yaw, kUp);
    object.localScale = Vec3(prop.scale);
    auto& renderer = object.Add<ModelRenderer>(prop.model);
    renderer.sideColor = prop.color;
    renderer.castsShadow = prop.rule->shadow;
    renderer.isScenery = true;
    if (prop.rule->sways) object.Add<Animator>(AnimatorLibrary::Get("scenery"));
    return object;
}

void AddGround(GameObject& root, const Terrain& ground, const std::string& model) {
    ModelLibrary::Define(model, [&ground] { return ground.Build(); });
    auto& renderer = root.CreateChild("Ground").Add<ModelRenderer>(model);
    renderer.castsShadow = false;
    renderer.isScenery = true;
}

}  // namespace

std::vector<Prop> ScatterProps(const Place& place) {
    Scatterer scatterer(place.ground);
    std::uint32_t seed = 1000 * place.ground.seed;
    // A ground seed of 7 gives its rules 7001, 7002 and so on. Each rule has its own dice, so more
    // draws in one do not change the rolls of the next; inserting a rule does.
    for (const PropRule& rule : place.props) scatterer.Follow(rule, Dice(++seed));
    // A member of a local is not moved by itself on return; without the move the vector would be
    // copied.
    return std::move(scatterer.props);
}

std::vector<GameObject*> BuildScenery(GameObject& root, const Place& place, const std::string& name) {
    root.Add<Atmosphere>(place.climate);
    AddGround(root, place.ground, "~ground/" + name);
    for (const PlacedEffect& placed : place.effects) {
        GameObject& source = root.CreateChild(placed.effect);
        source.localPosition = placed.at;
        source.Add<ParticleSystem>(placed.effect, true);
    }

    // From left to right, which is the way that the gusts then travel.
    std::vector<Prop> props = ScatterProps(place);
    // RandomTrees gathers animators in child order, so the order of creation is the order of the
    // wave. Being stable, the sort keeps props with equal x in the order of their rules.
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return prop.position.x; });
    GameObject& group = root.CreateChild("Props");
    std::vector<GameObject*> roomy;
    for (const Prop& prop : props) {
        GameObject& object = AddProp(group, prop);
        if (prop.rule->room > 0) roomy.push_back(&object);
    }
    group.Add<RandomTrees>(place.gusts, place.ground.seed);
    return roomy;
}

}  // namespace muster
