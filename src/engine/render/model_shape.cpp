/*
 * Turns one node of a model file into a list of faces. HasShape counts the shape keys that the
 * node holds, and ReadShape looks the key up in kShapes, calls the ShapeReader method beside it,
 * then tapers, shears and opens the result. ReadShape dereferences its search without a test, so
 * it may be called only on a node for which HasShape returned true. The level of detail acts
 * inside ShapeReader alone, through Count and Cut.
 */
#include "engine/render/model_shape.h"

#include <algorithm>
#include <array>

namespace muster {
namespace {

/// Reads the shapes of one node at one level of detail.
struct ShapeReader {
    const DataNode& node;
    MeshDetail detail;

    /// A count that the low-detail mesh cuts down, but not below `least`.
    int Count(std::string_view key, int usual, int least) const {
        const int count = node.Get(key, usual);
        // Checked before the reduction, so a bad count fails at both levels of detail.
        node.Require(count >= (key == "sides" ? 3 : 1) && count <= 64, "has too few or too many sides or rings");
        // Two thirds, rounded up, but no more than the full count. With `least` 4, 8 sides become
        // 5, 5 become 4, and 3 stay 3.
        return detail == MeshDetail::Full ? count : std::min(count, std::max(least, (2 * count + 1) / 3));
    }

    int Sides() const { return Count("sides", 8, 4); }
    float Cut(std::string_view key) const { return detail == MeshDetail::Full ? node.Get(key, 0.0f) : 0; }

    Solid Box(const DataNode& value) const { return BoxSolid(value.As<Vec3>(), Cut("round"), Cut("bevel")); }

    Solid Cylinder(const DataNode& value) const {
        const Vec2 size = value.As<Vec2>();
        const float radius = size.x;
        const float top = size.y / 2;
        // Limited so that the profile neither crosses the axis nor folds over itself. With radius
        // 1, height 0.5 and bevel 0.4, the bevel becomes 0.25 and the two middle points meet at
        // height 0.
        const float bevel = std::min({Cut("bevel"), radius, top});
        const std::array<Vec2, 4> profile{
            {{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}}};
        return LatheSolid(profile, Sides());
    }

    Solid Cone(const DataNode& value) const {
        const Vec2 size = value.As<Vec2>();
        return LatheSolid(std::array{Vec2(size.x, -size.y / 2), Vec2(0, size.y / 2)}, Sides());
    }

    /// The part of a ball above the latitude `from`.
    Solid Ball(Vec3 radii, float from, int rings) const {
        std::vector<Vec2> profile;
        for (int ring = 0; ring < rings; ++ring) {
            const float latitude = Lerp(from, kPi / 2, static_cast<float>(ring) / static_cast<float>(rings));
            // The bottom pole gets an exact 0, because the cosine of a rounded quarter turn is not
            // quite 0.
            profile.emplace_back(latitude > -kPi / 2 ? std::cos(latitude) : 0, std::sin(latitude));
        }
        // The loop stops one step short of the top, and the pole is added exactly. A dome of 2
        // rings has points at 0 and 45 degrees, then this one.
        profile.emplace_back(0, 1);
        Solid solid = LatheSolid(profile, Sides());
        for (Face& face : solid) {
            for (Vec3& corner : face) corner *= radii;
        }
        return solid;
    }

    Solid Sphere(const DataNode& value) const {
        // Without "rings", their number follows the sides: 8 sides give 4 rings, which low detail
        // cuts to 3.
        return Ball(value.As<Vec3>(), -kPi / 2, Count("rings", std::max(2, node.Get("sides", 8) / 2), 3));
    }

    Solid Dome(const DataNode& value) const { return Ball(value.As<Vec3>(), 0, Count("rings", 2, 2)); }

    Solid Lathe(const DataNode& value) const { return LatheSolid(Points<Vec2>(value), Sides()); }

    Solid Tube(const DataNode& value) const { return TubeSolid(Points<Vec4>(value), Count("sides", 4, 3)); }

    Solid Outline(const DataNode& value) const {
        std::vector<Vec2> points = Points<Vec2>(value);
        if (node.Get("symmetric", false)) {
            // Walking backwards carries the outline on round the other side: a, b, c becomes a, b,
            // c, then the mirrored c, b, a.
            for (std::size_t i = points.size(); i-- > 0;) points.push_back(points[i] * Vec2(-1, 1));
        }
        // Counted after mirroring, so two points are enough for a symmetric outline.
        value.Require(points.size() >= 3, "needs three points");
        return OutlineSolid(std::move(points), node.Get("depth", 0.0f), Cut("bevel"));
    }

    template <class Point>
    static std::vector<Point> Points(const DataNode& value) {
        auto points = value.As<std::vector<Point>>();
        value.Require(points.size() >= 2, "needs at least two points");
        return points;
    }
};

struct ShapeKind {
    std::string_view key;
    Solid (ShapeReader::*read)(const DataNode&) const;
};

constexpr std::array<ShapeKind, 8> kShapes{{{"box", &ShapeReader::Box},
                                            {"cylinder", &ShapeReader::Cylinder},
                                            {"cone", &ShapeReader::Cone},
                                            {"sphere", &ShapeReader::Sphere},
                                            {"dome", &ShapeReader::Dome},
                                            {"lathe", &ShapeReader::Lathe},
                                            {"tube", &ShapeReader::Tube},
                                            {"outline", &ShapeReader::Outline}}};

}  // namespace

bool HasShape(const DataNode& node) {
    const auto shapes = std::ranges::count_if(kShapes, [&](const ShapeKind& kind) { return node.Has(kind.key); });
    node.Require(shapes <= 1, "has more than one shape");
    return shapes == 1;
}

Solid ReadShape(const DataNode& node, MeshDetail detail) {
    const ShapeKind& kind = *std::ranges::find_if(kShapes, [&](const ShapeKind& one) { return node.Has(one.key); });
    Solid solid = (ShapeReader{node, detail}.*kind.read)(node[kind.key]);
    node.Require(!solid.empty(), "has no faces");
    Taper(solid, node.Get("taper", Vec2(1)), node.Get("shear", Vec2(0)));
    for (const std::string& end : node.Get("open", std::vector<std::string>())) {
        node.Require(end == "top" || end == "bottom", "can be open only at its top or bottom");
        OpenEnd(solid, end == "top" ? 1 : -1);
    }
    return solid;
}

}  // namespace muster
