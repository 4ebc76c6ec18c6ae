/*
 * Walks a tree of data nodes and turns it into a model in two stages. NodeWalker first carries
 * placing, joint and paint down the tree and flattens each shape it meets into a Piece; BuildMesh
 * then turns the list of pieces into faces, once in full and once in low detail. The low mesh
 * comes second because what counts as tiny depends on the size of the full one. Contexts are
 * passed by value, so siblings cannot disturb each other, but the list of joints is shared by the
 * whole walk, which makes the order of nodes matter. CheckModelFile takes the same path without a
 * builder.
 */
#include "engine/render/model_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>

#include "engine/core/paths.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model_palette.h"
#include "engine/render/model_shape.h"
#include "engine/render/noise.h"

namespace muster {
namespace {

// Counted along one chain of includes and not over the whole model, so a file may include any
// number of others side by side.
constexpr int kDeepestInclude = 16;
// The root joint takes one of these places.
constexpr std::size_t kMostJoints = 255;
/// The low-detail mesh drops a shape whose broadest side is less than a square of this share of the model's size.
constexpr float kTinyShare = 0.07f;

// With automatic, size decides: the piece is in the full mesh, and in the low one unless it is
// tiny. A high piece is in the full mesh alone, a low piece in the low mesh alone, and an always
// piece in both, however small.
enum class Detail { automatic, high, low, always };
BOOST_DESCRIBE_ENUM(Detail, automatic, high, low, always)

/// What a node hands down to its children.
struct Context {
    // Leads from the node's own space to the model's.
    Mat4 matrix{1};
    int joint = 0;
    // True below an odd number of reflections in x, where joint names ending in _r and _l change
    // places.
    bool swapsSides = false;
    int includeDepth = 0;
    // Searched from front to back. The shared palette stays last, so the list is never empty,
    // which Inherit relies on.
    std::vector<DataNode> palettes;
    // Grows on the way down: a child can add names but cannot take back those of its parents.
    std::vector<std::string> omitted;
    std::optional<DataNode> color;
    std::optional<DataNode> fade;
    float vary = 0;
    float glow = 0;
    Detail detail = Detail::automatic;
};

/// A shape with its place and paint settled.
struct Piece {
    DataNode node;
    Mat4 matrix;
    Surface surface;
    Vec3 topColor;
    float vary;
    Detail detail;
};

// One list serves all nodes, so a key that the walker or the shape reader is to understand must be
// added here too, or nodes that use it are refused.
void CheckKeys(const DataNode& node) {
    node.AllowOnly({"parts",   "at",      "turn",    "scale", "joint",     "on",    "mirror",   "repeat",
                    "copies",  "include", "without", "name",  "note",      "box",   "cylinder", "cone",
                    "sphere",  "dome",    "lathe",   "tube",  "outline",   "bevel", "round",    "taper",
                    "shear",   "sides",   "rings",   "depth", "symmetric", "rough", "open",     "color",
                    "palette", "fade",    "vary",    "glow",  "detail"});
}

/// Far enough for the widest scenery, and near enough that a part placed by mistake is seen and not lost.
constexpr float kFarthestPart = 500;
constexpr float kLargestScale = 100;

// Compares sizes without their signs, so the limits built on it hold for each axis by itself: an
// offset of (500, 500, 500) still passes.
float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// A node's offset `key`, which must stay within reach of its parent.
Vec3 ReadOffset(const DataNode& node, std::string_view key) {
    // A missing key reads as zero and passes, so node[key] is looked up only where the key exists.
    const Vec3 offset = node.Get(key, Vec3(0));
    if (Largest(offset) > kFarthestPart) node[key].Fail(fmt::format("must lie within {} of its parent", kFarthestPart));
    return offset;
}

Vec3 ReadScale(const DataNode& node, std::string_view key) {
    const Vec3 scale = node.Get(key, Vec3(1));
    if (Largest(scale) > kLargestScale) node[key].Fail(fmt::format("must scale by {} at most", kLargestScale));
    return scale;
}

// A name without either ending comes back unchanged, which is how Attach knows a joint that has no
// counterpart.
std::string OtherSide(std::string name) {
    if (name.ends_with("_r") || name.ends_with("_l")) name.back() = name.back() == 'r' ? 'l' : 'r';
    return name;
}

Mat4 Scaling(Vec3 scale) {
    return Compose(Vec3(0), kNoRotation, scale);
}

/// The signs of the axes in the node and in each of its reflections.
std::vector<Vec3> Reflections(const DataNode& node) {
    // Each axis doubles the list: "xz" gives (1, 1, 1), (-1, 1, 1), (1, 1, -1) and (-1, 1, -1).
    std::vector<Vec3> signs{Vec3(1)};
    for (const char axis : node.Get("mirror", std::string())) {
        node.Require(axis >= 'x' && axis <= 'z', "can mirror only x, y and z");
        // Runs over a copy, since push_back may move the elements of the list it adds to.
        for (Vec3 sign : std::vector(signs)) {
            sign[axis - 'x'] *= -1;
            signs.push_back(sign);
        }
    }
    return signs;
}

// Without the key the node stands once, where it is; with an empty list it is not built at all.
std::vector<Mat4> Copies(const DataNode& node) {
    if (!node.Has("copies")) return {Mat4(1)};
    std::vector<Mat4> places;
    for (const DataNode& copy : node["copies"].Items()) {
        const auto numbers = copy.As<std::vector<float>>();
        // The count is checked first, because the lines below index the numbers directly.
        copy.Require(numbers.size() >= 3 && numbers.size() <= 5, "must be x, y, z and perhaps a yaw and a scale");
        copy.Require(
            std::ranges::all_of(numbers | std::views::take(3), [](float x) { return std::abs(x) <= kFarthestPart; }) &&
                (numbers.size() < 5 || std::abs(numbers[4]) <= kLargestScale),
            fmt::format("must lie within {} of its parent and scale by {} at most", kFarthestPart, kLargestScale));
        places.push_back(Compose({numbers[0], numbers[1], numbers[2]},
                                 AngleAxis(numbers.size() > 3 ? numbers[3] : 0, kUp),
                                 Vec3(numbers.size() > 4 ? numbers[4] : 1)));
    }
    return places;
}

// Each place is the step applied to the one before, so turns and scales add up from copy to copy.
// The first is always the node itself, unmoved.
std::vector<Mat4> Repeats(const DataNode& node) {
    std::vector<Mat4> places{Mat4(1)};
    const auto repeat = node.Find("repeat");
    if (!repeat) return places;
    repeat->AllowOnly({"count", "step", "turn", "scale", "around"});
    const int count = (*repeat)["count"].As<int>();
    repeat->Require(count >= 1 && count <= 256, "needs a count from 1 to 256");
    Vec3 turn = repeat->Get("turn", Vec3(0));
    if (const auto around = repeat->Find("around")) {
        const auto axis = around->As<std::string>();
        around->Require(axis == "x" || axis == "y" || axis == "z", "must be x, y or z");
        // Replaces a turn given for the same axis and leaves the other two. A count of 6 gives 60
        // degrees, so that one more copy would fall on the first.
        turn[axis[0] - 'x'] = 360.0f / static_cast<float>(count);
    }
    const Vec3 scale = ReadScale(*repeat, "scale");
    // The first copy is not scaled, hence count - 1: a scale of 2 passes with 7 copies, the last
    // 64 times as large, and fails with 8, at 128.
    if (std::pow(Largest(scale), static_cast<float>(count - 1)) > kLargestScale)
        (*repeat)["scale"].Fail(fmt::format("must not grow by more than {} over the copies", kLargestScale));
    const Mat4 step = Compose(ReadOffset(*repeat, "step"), Euler(turn), scale);
    while (std::ssize(places) < count) places.push_back(step * places.back());
    return places;
}

void Inherit(const DataNode& node, Context& context) {
    // Goes in just before the shared palette and behind those of the nodes above, so the outermost
    // definition of a name wins. With A on a parent and B on its child the order is A, B, shared,
    // which lets an including model recolour what it includes.
    if (const auto palette = node.Find("palette")) context.palettes.insert(context.palettes.end() - 1, *palette);
    if (const auto color = node.Find("color")) {
        // A new colour drops the fade that came with the old one. The node's own fade is read
        // afterwards and so survives.
        context.color = color;
        context.fade.reset();
    }
    if (const auto fade = node.Find("fade")) context.fade = fade;
    // Beside an include, these names leave parts out of the included model, whose nodes are
    // visited with this context.
    for (std::string& name : node.Get("without", std::vector<std::string>()))
        context.omitted.push_back(std::move(name));
    context.vary = node.Get("vary", context.vary);
    context.glow = node.Get("glow", context.glow);
    context.detail = node.Get("detail", context.detail);
}

/// Walks a model's nodes, and gathers its joints and pieces.
class NodeWalker {
public:
    NodeWalker(const DataNode& root, ModelParts& parts) : parts(parts) {
        // Index 0 must exist before the walk starts, since a fresh Context hangs its pieces on
        // joint 0.
        joints.push_back({.name = "root"});
        frames.emplace_back(1);
        Visit(root, {.palettes = {parts.Get("palette")}});
    }

    std::vector<Joint> joints;
    std::vector<Piece> pieces;

private:
    void Visit(const DataNode& node, Context context) {
        CheckKeys(node);
        // Tested before Inherit, so a node's own "without" does not strike out its own name,
        // though it does count for the joint tests below.
        if (IsOmitted(node, "name", context)) return;
        Inherit(node, context);
        // Applied to the shape first, and only then repeats, copies and reflections, which
        // therefore work in the parent's space: a part at x = 2 mirrored in x also stands at x =
        // -2.
        const Mat4 local = Compose(ReadOffset(node, "at"), Euler(node.Get("turn", Vec3(0))), ReadScale(node, "scale"));
        for (const Vec3& signs : Reflections(node)) {
            Context reflected = context;
            // Flips the flag instead of setting it, so a reflection inside a reflection gets the
            // written names back.
            reflected.swapsSides ^= signs.x < 0;
            if (IsOmitted(node, "joint", reflected) || IsOmitted(node, "on", reflected)) continue;
            // With "on", the joint's frame takes the place of the parent's matrix, and Attach also
            // changes the joint in `reflected`, which Build needs next.
            const Mat4 parent = node.Has("on") ? Attach(node["on"], signs, reflected) : context.matrix * Scaling(signs);
            for (const Mat4& copy : Copies(node)) {
                for (const Mat4& repeat : Repeats(node)) Build(node, parent * copy * repeat * local, reflected);
            }
        }
    }

    void Build(const DataNode& node, const Mat4& matrix, Context context) {
        // Must come first: a joint made here takes its place from this matrix, and the shape and
        // the children then hang on that joint.
        context.matrix = matrix;
        if (const auto joint = node.Find("joint")) context.joint = MakeJoint(*joint, context);
        if (HasShape(node)) AddPiece(node, context);
        if (const auto include = node.Find("include")) Include(*include, context);
        if (const auto parts = node.Find("parts")) {
            for (const DataNode& part : parts->Items()) Visit(part, context);
        }
    }

    static std::string JointName(const DataNode& name, const Context& context) {
        return context.swapsSides ? OtherSide(name.As<std::string>()) : name.As<std::string>();
    }

    // A "name" is compared as written, while joint names are compared after sides are swapped.
    // Leaving out "arm_r" thus removes one arm of a mirrored pair and keeps the other.
    static bool IsOmitted(const DataNode& node, std::string_view key, const Context& context) {
        if (context.omitted.empty() || !node.Has(key)) return false;
        const std::string name = key == "name" ? node[key].As<std::string>() : JointName(node[key], context);
        return std::ranges::count(context.omitted, name) > 0;
    }

    // Gives the number of joints when there is none of that name; callers must test for that
    // before they use it as an index.
    int IndexOf(const std::string& name) const {
        return static_cast<int>(std::ranges::find(joints, name, &Joint::name) - joints.begin());
    }

    /// Moves the context onto a joint and returns the frame to build in.
    Mat4 Attach(const DataNode& on, Vec3 signs, Context& context) const {
        const std::string name = JointName(on, context);
        context.joint = IndexOf(name);
        on.Require(context.joint < std::ssize(joints), "no joint \"" + name + "\" has been made before this");
        // The other side's joint is a reflection already.
        signs.x = context.swapsSides && name == OtherSide(name) ? -1 : 1;
        // The x sign is kept at -1 only for a joint without a side, such as "head", when building
        // the swapped half. Signs in y and z apply as they came.
        return frames[context.joint] * Scaling(signs);
    }

    int MakeJoint(const DataNode& source, const Context& context) {
        const std::string name = JointName(source, context);
        const int index = IndexOf(name);
        // A name makes one joint only. Further copies of the node hang on the first one, and its
        // frame stays that of the first.
        if (index < std::ssize(joints)) return index;
        source.Require(joints.size() < kMostJoints, "is one joint too many");
        // A new joint comes after its parent in the list. The cube root gives one scale for all
        // axes: (1, 2, 4) has the determinant 8 and yields 2. A reflection makes the determinant
        // negative, hence the abs.
        joints.push_back(
            {name, context.joint, Vec3(context.matrix[3]), std::cbrt(std::abs(glm::determinant(context.matrix)))});
        // Grows together with `joints`, so one index serves both.
        frames.push_back(context.matrix);
        return index;
    }

    void AddPiece(const DataNode& node, const Context& context) {
        node.Require(context.color.has_value(), "has no color");
        Surface surface = ReadSurface(*context.color, context.palettes);
        surface.glow = context.glow;
        surface.joint = context.joint;
        // Without a fade both ends are the same colour, and mixing them by height changes nothing.
        const Surface top = context.fade ? ReadSurface(*context.fade, context.palettes) : surface;
        // The side flag holds for a whole surface and cannot be mixed by height as colours are.
        node.Require(top.side == surface.side, "cannot fade between the side's colour and another");
        pieces.push_back({node, context.matrix, surface, top.color, context.vary, context.detail});
    }

    void Include(const DataNode& source, Context context) {
        // Raises the count in this call's own copy, so it measures depth: the 17th include inside
        // another fails, which ends a circle of files.
        source.Require(++context.includeDepth <= kDeepestInclude, "includes itself");
        const auto name = source.As<std::string>();
        if (!parts.Has(name))
            source.Require(std::filesystem::exists(ModelPath(name)), "there is no model \"" + name + "\"");
        // The node stays where it is while nested includes load more files, since a std::map does
        // not move its elements.
        Visit(parts.Get(name), std::move(context));
    }

    std::vector<Mat4> frames;  // For each joint, the placing of the node that made it.
    ModelParts& parts;
};

void AddFaces(const Piece& piece, Solid solid, MeshBuilder& builder) {
    if (const float rough = piece.node.Get("rough", 0.0f); rough > 0) Roughen(solid, rough, Vec3(piece.matrix[3]));
    // Measured after roughening, so that the heights below fit the corners as they now are.
    const Bounds bounds = BoundsOf(solid);
    // A reflection reverses the order in which corners run round a face; turning the list back
    // keeps the outside facing out.
    const bool isReflected = glm::determinant(piece.matrix) < 0;
    for (Face& face : solid) {
        // One height for the whole face, from 0 at the foot of the shape to 1 at its top, in the
        // shape's own space and so before the matrix is applied. The lower bound keeps a flat
        // shape from dividing by zero.
        const float height = (BoundsOf({face}).Center().y - bounds.min.y) / std::max(bounds.Size().y, 1e-4f);
        for (Vec3& corner : face) corner = piece.matrix * Vec4(corner, 1);
        if (isReflected) std::ranges::reverse(face);
        Surface surface = piece.surface;
        surface.color =
            Lerp(surface.color, piece.topColor, height) * (1 + piece.vary * Dice(face[0] + face[2]).Signed());
        builder.AddFace(face, surface);
    }
}

bool IsTiny(const Piece& piece, const Solid& solid, float modelSize) {
    const Mat4& m = piece.matrix;
    // The lengths of the columns are the scales along the shape's own axes, so a turned piece
    // measures the same as an upright one.
    const Vec3 size = BoundsOf(solid).Size() * Vec3(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
    // In a model of size 2 the limit is 0.14. A piece of 0.05 by 0.05 by 0.1 gives the root of
    // 0.005, about 0.07, and goes; a rod of 0.1 by 0.1 by 1 gives 0.32 and stays.
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x})) < kTinyShare * modelSize;
}

/// Reads the shapes of the pieces that the mesh of `detail` holds, in order, and adds their faces to `builder`. With no
/// builder it only reads them, which fails wherever building would. A piece is tiny beside a model of `modelSize`.
void AddShapes(const std::vector<Piece>& pieces, MeshDetail detail, float modelSize, MeshBuilder* builder) {
    for (const Piece& piece : pieces) {
        if (piece.detail == (detail == MeshDetail::Full ? Detail::low : Detail::high)) continue;
        Solid solid = ReadShape(piece.node, detail);
        const bool isKept =
            detail == MeshDetail::Full || piece.detail != Detail::automatic || !IsTiny(piece, solid, modelSize);
        if (!isKept) continue;
        if (builder) {
            AddFaces(piece, std::move(solid), *builder);
        } else {
            // Keep in step with AddFaces: the value is dropped, and only a failure to read it
            // counts.
            piece.node.Get("rough", 0.0f);
        }
    }
}

Mesh BuildMesh(const std::vector<Piece>& pieces, MeshDetail detail, float modelSize = 0) {
    MeshBuilder builder;
    AddShapes(pieces, detail, modelSize, &builder);
    return builder.Finish();
}

}  // namespace

std::string ModelPath(std::string_view name) {
    return DataPath("models/" + std::string(name) + ".json");
}

const DataNode& ModelParts::Get(std::string_view name) {
    if (const auto known = files.find(name); known != files.end()) return known->second;
    // Loading comes before emplace, so a file that fails to load leaves no entry. References
    // handed out stay valid as more files are added.
    return files.emplace(name, DataNode::Load(ModelPath(name))).first->second;
}

// The files are kept for this one call; to read many models, share one ModelParts through the
// other overload.
Model ReadModel(const DataNode& root) {
    ModelParts parts;
    return ReadModel(root, parts);
}

Model ReadModel(const DataNode& root, ModelParts& parts) {
    NodeWalker walker(root, parts);
    Model model{.joints = std::move(walker.joints), .mesh = BuildMesh(walker.pieces, MeshDetail::Full)};
    // Must follow the full mesh, since the size taken from these bounds decides what the low mesh
    // drops.
    model.FitBounds();
    const Vec3 size = model.max - model.min;
    // The mean of the three sides: a model of 1 by 2 by 3 has size 2.
    model.lowDetailMesh = BuildMesh(walker.pieces, MeshDetail::Low, (size.x + size.y + size.z) / 3);
    return model;
}

// Both details are needed, as each skips pieces that the other reads. A size of 0 makes no piece
// tiny.
void CheckModelFile(const DataNode& root, ModelParts& parts) {
    const NodeWalker walker(root, parts);
    // Every piece that is left out of the low-detail mesh as tiny is in the full one, and read there.
    for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Low}) AddShapes(walker.pieces, detail, 0, nullptr);
}

}  // namespace muster
