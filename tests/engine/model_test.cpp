/*
 * Reads models from short JSON texts and checks what comes out: closed, outward-facing meshes of
 * known volume, colours taken from palettes, a reduced mesh for low detail, and complaints that
 * name the faulty field. Most cases go through one parsing helper and look at the resulting mesh
 * directly, without drawing. The last test places a model in a world and asks its renderer where
 * posed joints are.
 */
#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model_file.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/game_object.h"

namespace muster {
namespace {

// Errors from the JSON text and from the model reader both pass through to the caller, which the
// test of mistakes relies on. The file name stands in for a real file.
Model Parse(const std::string& text) {
    return ReadModel(DataNode::Parse(text, "test.json"));
}

/// Negative for a mesh that is inside out. Fails if a triangle's last corner does not carry its normal.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between one fixed point and each triangle. Dividing by 6 fits
    // an area normal twice as long as the triangle's area.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& last = mesh.vertices[mesh.indices[i + 2]];
        const std::array corners{mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                                 last.position};
        // Zero is allowed, so only a normal that points to the far side of its triangle fails.
        EXPECT_GE(glm::dot(AreaNormal(corners), Vec3(last.normal[0], last.normal[1], last.normal[2])), 0);
        // The area normals of a closed mesh sum to zero, so shifting every corner by the same
        // offset leaves its volume alone. A mesh with a hole gets a different sum, and so fails
        // the comparison with the expected volume.
        volume += glm::dot(corners[0] + Vec3(3, 5, 7), AreaNormal(corners)) / 6;
    }
    return volume;
}

TEST(ModelFile, EveryShapeIsClosedAndFacesOutward) {
    // The counts follow from the geometry. The bevelled box has 6 faces and 12 edge strips of two
    // triangles each, plus 8 corner triangles: 12 + 24 + 8 = 44. Mirroring on two axes makes four
    // copies, even where they coincide: 4 * 12 = 48 triangles and 4 * 2 = 8 in volume. A
    // four-sided cylinder of radius 1 stands on a square of area 2, not on a circle. The symmetric
    // outline becomes a diamond of four points, with no wall left along its axis.
    const struct {
        std::string shape;
        float volume;
        int triangles;
    } cases[] = {
        {R"("box": [1, 2, 3])", 6, 12},
        {R"("box": 2, "bevel": 0.1)", 7.885f, 44},
        {R"("box": 2, "taper": [1, 0])", 4, 8},
        {R"("box": 1, "at": [2, 0, 0], "mirror": "xz", "scale": [1, 2, 1])", 8, 48},
        {R"("cylinder": [1, 1], "sides": 4)", 2, 12},
        {R"("cone": [1, 3], "sides": 4)", 2, 6},
        {R"("sphere": 1, "sides": 4)", 4 / 3.0f, 8},
        {R"("tube": [[0, 0, 0, 1], [0, -2, 0, 1]])", 4, 12},
        {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3, 20},
        {R"("outline": [[0, 0], [1, 1], [0, 2]], "symmetric": true, "depth": 1)", 2, 12},
    };
    for (const auto& [shape, volume, triangles] : cases) {
        const Model model = Parse(R"({"color": "wood", )" + shape + "}");
        EXPECT_NEAR(Volume(model.mesh), volume, 0.01f) << shape;
        EXPECT_EQ(model.mesh.TriangleCount(), triangles) << shape;
    }
}

// The part's own palette says red, yet the enclosing palette decides, so a model can be recoloured
// from outside.
TEST(ModelFile, TheOutermostPaletteWins) {
    const Model model = Parse(R"({"palette": {"cloth": "side*0.5"},
                                  "parts": [{"palette": {"cloth": "#FF0000"}, "box": 1, "color": "cloth"}]})");
    // The third index is the last corner of the first triangle, the same corner whose normal the
    // volume check reads.
    const MeshVertex& vertex = model.mesh.vertices[model.mesh.indices[2]];
    EXPECT_THAT(vertex.color, testing::ElementsAre(64, 64, 64, 0));
    EXPECT_EQ(vertex.tags[1], 1);
}

TEST(ModelFile, LowDetailDropsBevelsAndTinyShapes) {
    const Model model =
        Parse(R"({"color": "wood", "parts": [{"box": 2, "bevel": 0.2}, {"box": 0.05, "at": [0, 1, 0]}]})");
    // Twelve triangles are one plain box. A kept bevel would make 44 of them, and a kept tiny box
    // would add 12.
    EXPECT_EQ(model.lowDetailMesh.TriangleCount(), 12);
}

TEST(ModelFile, MistakesAreReportedWithTheirField) {
    // The palette in which two names refer to each other must end in a complaint, not in an
    // endless search.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"box": 1, "colour": "wood"})", "colour"},
        {R"({"box": 1, "color": "plaid"})", "\"plaid\" is in no palette"},
        {R"({"box": 1, "color": "a", "palette": {"a": "b", "b": "a"}})", "is in no palette"},
        {R"({"parts": [{"on": "tail"}]})", "no joint \"tail\""},
        {R"({"include": "nothing"})", "no model \"nothing\""},
        {R"({"box": 1, "sphere": 1, "color": "wood"})", "more than one shape"},
        {R"({"sphere": 1, "sides": 2, "color": "wood"})", "too few or too many sides"},
        {R"({"outline": [[0, 0], [1, 1]], "color": "wood"})", "needs three points"},
        {R"({"box": 1, "rough": "much", "color": "wood"})", "rough: must be a number"},
        {R"({"color": "wood", "parts": [{"box": 1, "detail": "low", "rough": "much"}]})", "rough: must be a number"},
        // The full mesh is read before the low-detail one.
        {R"({"color": "wood", "parts": [{"box": 1, "detail": "low", "rough": "x"}, {"cone": [1, 1], "sides": 99}]})",
         "parts[1]: has too few or too many sides"},
    };
    // Catches only DataError; anything else escapes and fails the test. A text read without
    // complaint gives "none", which contains none of the expected complaints.
    const auto complaintOf = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    for (const auto& [text, complaint] : cases) {
        const std::string built = complaintOf([&text] { Parse(text); });
        EXPECT_THAT(built, testing::HasSubstr(complaint)) << text;
        // Checking a file without building its meshes refuses it in the same words.
        ModelParts parts;
        // The comparison is with the whole message, not just the expected part, so the two ways of
        // reading must also agree on which mistake comes first.
        EXPECT_EQ(complaintOf([&] { CheckModelFile(DataNode::Parse(text, "test.json"), parts); }), built);
    }
}

TEST(ModelRenderer, APoseCarriesTheJointsBelowIt) {
    // Writes a single joint. The right hand is still expected at its resting place, so joints that
    // a source leaves alone must keep their rest pose.
    struct RaisedArm : PoseSource {
        void WritePose(const Model& model, std::span<JointPose> pose) const override {
            pose[*model.FindJoint("arm_l")].rotation = Euler({-90, 0, 0});
        }
    } raisedArm;
    Graphics graphics;
    ModelLibrary::Define("arms", [] {
        return Parse(R"({"parts": [{"joint": "arm_r", "at": [1, 2, 0], "mirror": "x"},
                                   {"on": "arm_r", "joint": "hand_r", "at": [0.5, -1, 0], "mirror": "x"}]})");
    });
    World world;
    GameObject& figure = world.Create("Figure");
    figure.localPosition = {10, 0, 0};
    auto& renderer = figure.Add<ModelRenderer>("arms");
    renderer.poseSource = &raisedArm;

    // The right hand rests at 10 + 1 + 0.5 = 11.5 across and 2 - 1 = 1 up. The mirrored hand hangs
    // from the mirrored arm, at 10 - 1 - 0.5 = 8.5 across; the turn by -90 degrees swings its drop
    // of 1 forward, which leaves it at height 2 and depth 1. No frame is run before asking.
    EXPECT_LT(glm::distance(renderer.JointPosition("hand_r"), Vec3(11.5f, 1, 0)), 1e-4f);
    EXPECT_LT(glm::distance(renderer.JointPosition("hand_l"), Vec3(8.5f, 2, 1)), 1e-4f);
}

}  // namespace
}  // namespace muster
