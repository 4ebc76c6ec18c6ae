/*
 * Welds the corners of flat polygons into shared vertices and cuts each polygon into a fan of
 * triangles. AddFace looks up every corner with VertexAt, then has ClaimApex choose the one vertex
 * that carries the face's normal and colour. The fan ends each triangle on that vertex. `claimed`
 * runs parallel to the mesh's vertices, so both must grow together.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>

namespace muster {
namespace {

constexpr float kWeldStepsPerUnit = 2048;

MeshVertex Look(Vec3 normal, const Surface& surface) {
    const glm::i8vec3 n(glm::round(normal * 127.0f));
    // Colour is halved before it is clamped, so 2 is stored as 255 and anything brighter is cut
    // off there. Glow is not halved and stops at 1.
    const glm::u8vec4 c(glm::round(glm::clamp(Vec4(surface.color / 2.0f, surface.glow), 0.0f, 1.0f) * 255.0f));
    return {{}, {n.x, n.y, n.z, 0}, {c.r, c.g, c.b, c.a}, {static_cast<std::uint8_t>(surface.joint), surface.side}};
}

}  // namespace

Vec3 AreaNormal(std::span<const Vec3> corners) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

std::size_t MeshBuilder::PlaceHash::operator()(const glm::ivec4& place) const {
    // Places can be negative; as unsigned numbers their products simply wrap.
    const glm::uvec4 mixed = glm::uvec4(place) * glm::uvec4(73856093u, 19349663u, 83492791u, 2654435761u);
    return mixed.x ^ mixed.y ^ mixed.z ^ mixed.w;
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, const Surface& surface) {
    const Vec3 normal = AreaNormal(corners);
    if (glm::length(normal) < 1e-7f) return;
    MeshVertex look = Look(glm::normalize(normal), surface);

    std::vector<std::uint32_t> face;
    face.reserve(corners.size());
    for (const Vec3& corner : corners) {
        look.position = corner;
        const std::uint32_t vertex = VertexAt(look);
        // Corners that weld into one vertex would make triangles without area, so each vertex
        // enters the face once.
        if (std::ranges::find(face, vertex) == face.end()) face.push_back(vertex);
    }
    if (face.size() < 3) return;

    ClaimApex(face, look);
    // A face a, b, c, d becomes b c a and c d a: both keep the winding and end on the apex a.
    for (std::size_t i = 2; i < face.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {face[i - 1], face[i], face[0]});
}

std::uint32_t MeshBuilder::VertexAt(const MeshVertex& vertex) {
    // The joint is part of the key, so that corners which meet at rest but move with different
    // joints stay separate.
    const glm::ivec4 place(glm::round(vertex.position * kWeldStepsPerUnit), vertex.tags[0]);
    const auto [entry, isNew] = verticesByPlace.try_emplace(place, mesh.vertices.size());
    if (isNew) {
        mesh.vertices.push_back(vertex);
        claimed.push_back(false);
    }
    return entry->second;
}

void MeshBuilder::ClaimApex(std::vector<std::uint32_t>& face, MeshVertex look) {
    // A vertex that already carries this look is best, then one that no face has claimed. If all
    // are claimed with other looks, the first is duplicated. The copy is not entered in
    // `verticesByPlace`, so later faces still find the original there.
    auto apex = std::ranges::find_if(face, [&](std::uint32_t index) {
        const MeshVertex& vertex = mesh.vertices[index];
        return claimed[index] && vertex.normal == look.normal && vertex.color == look.color && vertex.tags == look.tags;
    });
    if (apex == face.end()) apex = std::ranges::find_if(face, [&](std::uint32_t index) { return !claimed[index]; });
    if (apex == face.end()) {
        mesh.vertices.push_back(mesh.vertices[face[0]]);
        claimed.push_back(false);
        face[0] = mesh.vertices.size() - 1;
        apex = face.begin();
    }
    look.position = mesh.vertices[*apex].position;
    // Faces that use this vertex only as an earlier corner don't read its normal or colour, so
    // overwriting them is harmless while it is unclaimed.
    mesh.vertices[*apex] = look;
    claimed[*apex] = true;
    std::ranges::rotate(face, apex);
}

}  // namespace muster
