#pragma once

#include <array>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/region.h"

namespace muster {

/// One colour of a patch, on all of it that lies deeper than `from`.
struct GroundBand {
    float from = 0;
    Color color;
    float glow = 0;
};
BOOST_DESCRIBE_STRUCT(GroundBand, (), (from, color, glow))

/// Something painted on the ground: a path, a pond, a stretch of darker grass.
struct GroundPatch {
    Region region;
    std::vector<GroundBand> bands;  ///< From the outermost in.
    bool bare = false;              ///< Nothing is scattered on it.
    bool level = false;             ///< The hills come down to it.
};
BOOST_DESCRIBE_STRUCT(GroundPatch, (), (region, bands, bare, level))

/// A faceted land: a plain at y = 0 with hills around it, and patches cut cleanly into its triangles. Its facets grow
/// with the distance from the origin, so that it reaches the horizon on a few thousand. docs/places.md has the fields.
struct Terrain {
    std::array<Color, 2> colors;
    Color slopeColor;
    float vary = 0.015f;
    Vec2 facet{1.2f, 1};
    float radius = 130;
    Vec4 plain{-40, -200, 40, 18};
    float hillHeight = 0;
    float hillSize = 16;
    float hillRamp = 20;
    int seed = 0;
    std::vector<GroundPatch> patches;  ///< Later ones lie on top.

    float HeightAt(Vec2 point) const;
    bool IsBare(Vec2 point, float margin) const;
    Model Build() const;
};
BOOST_DESCRIBE_STRUCT(Terrain, (),
                      (colors, slopeColor, vary, facet, radius, plain, hillHeight, hillSize, hillRamp, seed, patches))

}  // namespace muster
