#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace muster {

/// The direction that a clockwise polygon faces, as long as twice its area.
Vec3 AreaNormal(std::span<const Vec3> corners);

/// Gathers flat faces into a mesh. Only one corner of a face has to carry its normal and colour, so the others are
/// shared with neighbouring faces, which leaves about one vertex for each face instead of four.
class MeshBuilder {
public:
    /// Adds a convex polygon, clockwise from outside. Repeated corners and faces without area are dropped.
    void AddFace(std::span<const Vec3> corners, const Surface& surface);
    Mesh Finish() { return std::move(mesh); }

private:
    struct PlaceHash {
        std::size_t operator()(const glm::ivec4& place) const;
    };

    std::uint32_t VertexAt(const MeshVertex& vertex);
    /// Rotates `face` so that its first vertex is one that carries `look`.
    void ClaimApex(std::vector<std::uint32_t>& face, MeshVertex look);

    Mesh mesh;
    std::vector<bool> claimed;
    std::unordered_map<glm::ivec4, std::uint32_t, PlaceHash> verticesByPlace;
};

}  // namespace muster
