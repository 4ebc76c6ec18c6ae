/*
 * Turns a terrain description into a faceted mesh, and answers height and bareness queries from
 * the same patches. TerrainBuilder walks a jittered lattice row by row, storing at each corner its
 * height and its depth in every patch. Each facet is then cut along the bands' edges, so that
 * colour borders run cleanly through triangles. What no band claims gets the base ground colour.
 */
#include "engine/render/terrain.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/render/color_vectors.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/noise.h"

namespace muster {
namespace {

/// The lattice's rows from the middle to the rim.
constexpr int kRows = 32;
// With shifts of up to 0.24 of a cell, neighbours along a row stay at least 0.52 apart, enough to
// keep facets from folding over.
constexpr float kJitter = 0.24f;
constexpr float kColorDriftSize = 11;
/// The width of the shore over which hills come down to a level patch.
constexpr float kShore = 7;

struct Corner {
    Vec3 position;
    std::vector<float> depths;  // In each patch.
};
using Polygon = std::vector<Corner>;

// Depths are blended, not measured again at the new point, so they stay linear across a facet and
// its pieces stay convex.
Corner Between(const Corner& from, const Corner& to, float share) {
    Corner corner{Lerp(from.position, to.position, share), from.depths};
    for (std::size_t i = 0; i < corner.depths.size(); ++i) corner.depths[i] = Lerp(from.depths[i], to.depths[i], share);
    return corner;
}

/// Takes the part that lies deeper than `depth` in a patch out of `polygon`, and returns it.
Polygon CutOut(Polygon& polygon, std::size_t patch, float depth) {
    const auto isInside = [&](const Corner& corner) { return corner.depths[patch] > depth; };
    if (std::ranges::none_of(polygon, isInside)) return {};
    Polygon inside;
    Polygon outside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        (isInside(from) ? inside : outside).push_back(from);
        if (isInside(from) == isInside(to)) continue;
        // Depths -1 and 3 cut at 1 give a share of 2 / 4 = 0.5. The ends lie on different sides of
        // the cut, so the divisor is not 0. Both pieces get the same point and meet without a gap.
        inside.push_back(Between(from, to, (depth - from.depths[patch]) / (to.depths[patch] - from.depths[patch])));
        outside.push_back(inside.back());
    }
    polygon = std::move(outside);
    return inside;
}

class TerrainBuilder {
public:
    explicit TerrainBuilder(const Terrain& terrain) : terrain(terrain) {}

    Mesh Build() {
        std::vector<Corner> near = Row(-kRows);
        for (int row = -kRows; row < kRows; ++row) {
            std::vector<Corner> far = Row(row + 1);
            for (int i = 0; i < 2 * kRows; ++i) {
                // Skips cells whose middle is over kRows from the centre, which trims the square
                // lattice to a disc.
                if (glm::length(Vec2(i - kRows, row) + 0.5f) > kRows) continue;
                // Alternates the diagonal like a chessboard, so that the facets show no common
                // grain. Both splits keep the same winding.
                const bool leansRight = (i + row) % 2 == 0;
                AddFacet({near[i], far[i], leansRight ? far[i + 1] : near[i + 1]});
                AddFacet({leansRight ? near[i] : far[i], far[i + 1], near[i + 1]});
            }
            near = std::move(far);
        }
        return builder.Finish();
    }

private:
    std::vector<Corner> Row(int row) const {
        std::vector<Corner> corners;
        for (int column = -kRows; column <= kRows; ++column) {
            const Vec2 cell = Vec2(column, row) + Vec2(Dice(Vec3(column, row, terrain.seed)).InCube()) * kJitter;
            // Facets grow gently over what the cameras look down on, and leap to the horizon in the last rows.
            const float outward = std::min(1.0f, glm::length(cell) / kRows);
            const Vec2 gentle = terrain.facet * (1 + 0.9f * std::pow(outward, 3.0f));
            // Halfway out the leap's weight is about 0.000001, at 0.9 it is 0.12, and at 1 a
            // corner 32 cells out lands on the terrain's radius.
            const Vec2 point = cell * Lerp(gentle, Vec2(terrain.radius / kRows), std::pow(outward, 20.0f));
            Corner& corner = corners.emplace_back(Corner{{point.x, terrain.HeightAt(point), point.y}, {}});
            for (const GroundPatch& patch : terrain.patches) corner.depths.push_back(patch.region.Depth(point));
        }
        return corners;
    }

    void AddFacet(Polygon facet) {
        // Taken before any cutting, so that all pieces of a facet share one shade and steepness.
        const std::array corners{facet[0].position, facet[1].position, facet[2].position};
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
        const float shade = 1 + terrain.vary * Dice(middle).Signed();
        // Slope colour starts at about 20 degrees and takes over fully at about 39.
        const float steepness = glm::smoothstep(0.06f, 0.22f, 1 - Normalized(AreaNormal(corners)).y);
        const auto add = [&](const Polygon& polygon, Color color, float glow) {
            face.clear();
            for (const Corner& corner : polygon) face.push_back(corner.position);
            builder.AddFace(face, {.color = Rgb(Lerp(color, terrain.slopeColor, steepness)) * shade, .glow = glow});
        };
        // Later patches and bands claim their part first and so win over earlier ones. Bands must
        // be listed with `from` rising: with 0 and 2, the second takes what is deeper than 2 and
        // the first gets the rest. The other way round, nothing would be left for 2.
        for (std::size_t patch = terrain.patches.size(); patch-- > 0;) {
            const std::vector<GroundBand>& bands = terrain.patches[patch].bands;
            for (const GroundBand& band : std::views::reverse(bands)) {
                add(CutOut(facet, patch, band.from), band.color, band.glow);
            }
        }
        const float drift = SmoothNoise(Vec2(middle.x, middle.z) / kColorDriftSize, terrain.seed + 5);
        add(facet, Lerp(terrain.colors[0], terrain.colors[1], 0.5f + 0.5f * drift), 0);
    }

    const Terrain& terrain;
    MeshBuilder builder;
    std::vector<Vec3> face;
};

}  // namespace

float Terrain::HeightAt(Vec2 point) const {
    float rise = glm::smoothstep(0.0f, hillRamp, -DepthInBox(plain, point));
    if (rise == 0) return 0;
    for (const GroundPatch& patch : patches) {
        // Level ground reaches 1.5 beyond the patch, and from kShore outward the hills are
        // untouched; at 4.25 they have half their height.
        if (patch.level) rise *= glm::smoothstep(1.5f, kShore, -patch.region.Depth(point));
    }
    const Vec2 scaled = point / hillSize;
    // For noise from -1 to 1 the factor runs from 0.05 to 1.15, so hills do not dip below the
    // plain.
    return rise * hillHeight * (0.6f + 0.4f * SmoothNoise(scaled, seed) + 0.15f * SmoothNoise(scaled * 2.7f, seed + 1));
}

bool Terrain::IsBare(Vec2 point, float margin) const {
    // A positive margin widens the patches: with 2, a point 1.5 outside still counts as bare.
    return std::ranges::any_of(
        patches, [&](const GroundPatch& patch) { return patch.bare && patch.region.Depth(point) > -margin; });
}

Model Terrain::Build() const {
    Model model{.joints = {{.name = "root"}}, .mesh = TerrainBuilder(*this).Build()};
    // Needs the finished mesh, so it follows the build.
    model.FitBounds();
    return model;
}

}  // namespace muster
