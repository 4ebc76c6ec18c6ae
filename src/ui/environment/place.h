#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/terrain.h"
#include "state/environment_type.h"
#include "ui/environment/random_trees.h"

namespace muster {

/// How the main light shines on a place.
struct Sunshine {
    float intesity = 1;
    LightShadows shadow = LightShadows::Soft;
    Vec3 rotation{50, 35, 0};

    void ApplyTo(Light& light) const;
};
BOOST_DESCRIBE_STRUCT(Sunshine, (), (intesity, shadow, rotation))

/// Where the props of one sort stand: at given spots, and scattered over a region.
struct PropRule {
    std::vector<std::string> models;     ///< Below data/models/scenery; each prop takes one at random.
    std::vector<Color> colors{Color()};  ///< Likewise, for the parts coloured "side".
    std::vector<Vec4> at;                ///< (x, z, yaw, scale)
    int count = 0;
    Region region;
    Vec2 scale{1};
    Vec2 yaw{0, 360};
    float room = 0;         ///< The radius, at scale 1, that it keeps clear of other props that need room.
    bool anywhere = false;  ///< It may stand on bare patches too.
    bool shadow = true;
    bool sways = false;
};
BOOST_DESCRIBE_STRUCT(PropRule, (), (models, colors, at, count, region, scale, yaw, room, anywhere, shadow, sways))

/// A looping particle effect that belongs to a place.
struct PlacedEffect {
    std::string effect;
    Vec3 at{0};
};
BOOST_DESCRIBE_STRUCT(PlacedEffect, (), (effect, at))

/// The camp's meadow or an arena, as authored in data/places. docs/places.md gives the format.
struct Place {
    Sunshine sun;
    Climate climate;
    Terrain ground;
    GustTiming gusts;
    std::vector<PropRule> props;
    std::vector<PlacedEffect> effects;
};
BOOST_DESCRIBE_STRUCT(Place, (), (sun, climate, ground, gusts, props, effects))

/// The meadow stands under `None`.
using Places = std::map<EnvironmentType, Place>;

/// "Meadow" or the arena's name, which is also the name of its file.
std::string PlaceName(EnvironmentType type);

/// Reads all six. Throws DataError.
Places LoadPlaces();

}  // namespace muster
