/*
 * Draws small scenes into an off-screen target and reads back single pixels and draw counters. A
 * camera fixture fixes the view; the renderer fixture builds on it with simple models and a helper
 * that draws and samples in one go. The tests compare screen mappings, picking and culling with
 * what the camera shows, and check shared draw calls, shadows and the choice between full and low
 * detail.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/model_file.h"
#include "engine/render/model_pick.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace muster {
namespace {

class CameraTest : public testing::Test {
protected:
    // The camera stands 10 up and 10 back and looks down at 45 degrees, so the world's origin
    // falls in the middle of the picture, at pixel (80, 45).
    CameraTest() {
        camera.Object().localPosition = {0, 10, -10};
        camera.Object().localRotation = Euler({45, 0, 0});
    }

    Graphics graphics{160, 90};
    World world;
    Camera& camera = world.Create("Camera").Add<Camera>();
};

TEST_F(CameraTest, RaysMappingsAndTheFrustumAgree) {
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point(3, 0, 2);
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // The point lies to the right of the origin and farther away, so it appears right of the
        // middle and above it: screen y grows upwards.
        EXPECT_GT(screen.x, 80);
        EXPECT_GT(screen.y, 45);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The point is on the ground, so the ray is followed to height zero: origin.y + t *
        // direction.y = 0 gives t = -origin.y / direction.y.
        EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), point), 1e-3f);

        // Tests a small box and not a bare point. Centred just past the right edge it still
        // reaches into view, while a little farther out it does not. The last case lies behind the
        // camera.
        const auto sees = [&](Vec3 viewport) {
            return camera.FrustumPlanes().Intersects(Bounds::Around(camera.ViewportToWorldPoint(viewport), Vec3(0.1f)));
        };
        EXPECT_TRUE(sees({1.001f, 0.5f, 10}));
        EXPECT_FALSE(sees({1.02f, 0.5f, 10}));
        EXPECT_FALSE(sees({0.5f, 0.5f, -10}));
    }
}

// The block stands on the ground and the floor's upper face is at height zero, so the two meet
// without overlapping. The orthographic view keeps sizes independent of distance.
class RendererTest : public CameraTest {
protected:
    RendererTest() {
        Define("block", R"({"box": 2, "at": [0, 1, 0], "color": "side"})");
        Define("floor", R"({"box": [40, 1, 40], "at": [0, -0.5, 0], "color": "#808080"})");
        camera.orthographic = true;
    }

    static void Define(const std::string& name, const char* text) {
        ModelLibrary::Define(name, [text] { return ReadModel(DataNode::Parse(text, "test.json")); });
    }

    ModelRenderer& Place(const std::string& model, Vec3 position, Color side = {}) {
        auto& placed = world.Create(model).Add<ModelRenderer>(model);
        placed.Object().localPosition = position;
        placed.sideColor = side;
        return placed;
    }

    // Draws the whole scene anew and returns the pixel that shows the given point, which must lie
    // inside the picture. The counters are cleared first, so afterwards they describe this draw
    // alone.
    glm::ivec4 PixelAt(Vec3 point) {
        DrawStats::Counters() = {};
        // The background is fully transparent, so an alpha of 0 means that nothing was drawn
        // there.
        renderer.Draw(world, target, {.background = Color::Hex(0, 0)});
        const ImageData image = target.ReadPixels();
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // Image rows count from the top and screen y from the bottom, hence 89 - y for a height of
        // 90.
        const std::uint8_t* pixel = image.At(static_cast<int>(screen.x), 89 - static_cast<int>(screen.y));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    Display display;
    Renderer renderer;
    RenderTarget target{160, 90};
};

TEST_F(RendererTest, ModelsInSightShareOneCallAndKeepTheirOwnColours) {
    Place("block", {-4, 0, 0}, Color::Hex(0x0000FF));
    Place("block", {4, 0, 2}, Color::Hex(0xFF0000));
    Place("block", {100, 0, 0});
    Place("block", {0, 0, 0}).Object().layer = 3;
    // Shows every layer but 3. Of the four blocks, one is hidden by this and one stands far
    // outside the view, which leaves two blocks of 12 triangles for the 24 counted below.
    camera.cullingMask = ~(1u << 3);

    EXPECT_GT(PixelAt({-4, 2, 0}).b, 200);
    EXPECT_GT(PixelAt({4, 2, 2}).r, 200);
    EXPECT_EQ(PixelAt({0, 2, 0}).a, 0);
    EXPECT_EQ(DrawStats::Counters().drawCalls, 1);
    EXPECT_EQ(DrawStats::Counters().triangles, 24);
}

TEST_F(RendererTest, WithShadowsOffOnlySceneryCastsThem) {
    // The light falls at 45 degrees towards positive x. A block 2 high that ends at x = 1 throws
    // its shadow from there to x = 3, so x = 2 is in shadow and x = -3 is in the sun.
    world.Create("Sun").Add<Light>().Object().localRotation = Euler({45, 90, 0});
    Place("floor", {0, 0, 0}).isScenery = true;
    ModelRenderer& block = Place("block", {0, 0, 0});
    const int sunlit = PixelAt({-3, 0, 0}).r;
    const Vec3 behindBlock(2, 0, 0);
    EXPECT_LT(PixelAt(behindBlock).r, sunlit - 20);

    QualitySettings::SetShadows(false);
    EXPECT_EQ(PixelAt(behindBlock).r, sunlit);
    block.isScenery = true;
    EXPECT_LT(PixelAt(behindBlock).r, sunlit - 20);
    // The block now covers z from 4 to 6, so the old spot must be lit again: the shadow of scenery
    // has to follow when the scenery moves.
    block.Object().localPosition.z = 5;
    EXPECT_EQ(PixelAt(behindBlock).r, sunlit);
}

TEST_F(RendererTest, APressMeetsTheFacesThatWereDrawn) {
    // A pike that is drawn only while the figure is large on the screen, and a stump drawn only while it is small.
    Define("pikeman", R"({"color": "side", "parts": [{"box": 2, "at": [0, 1, 0]},
                          {"box": [0.1, 4, 0.1], "at": [2, 2, 0], "detail": "high"},
                          {"box": 1, "at": [-3, 0.5, 0], "detail": "low"}]})");
    const ModelRenderer& pikeman = Place("pikeman", {0, 0, 0});
    // Sends a ray through the place on the screen where the point appears, as a press there would.
    const auto meets = [&](Vec3 point) {
        return RaycastModels(world, camera.ScreenPointToRay(camera.WorldToScreenPoint(point)), 100, ~0u).has_value();
    };
    // Both points lie clear of the body, which reaches only from x = -1 to 1, so a hit can come
    // only from the part that is meant.
    const Vec3 pike(2, 3.5f, 0);
    const Vec3 stump(-3, 0.9f, 0);
    // Not yet drawn: as in full.
    EXPECT_TRUE(meets(pike));
    EXPECT_FALSE(meets(stump));

    // A larger view makes the figure smaller on the screen, which calls for the low-detail mesh.
    camera.orthographicSize = 20;
    // Called only to draw; the pixel does not matter. Picking follows the detail chosen in the
    // latest draw, so without this the camera's new size would have no effect on it.
    PixelAt(Vec3(0));
    ASSERT_EQ(DrawStats::Counters().triangles, pikeman.GetModel().lowDetailMesh.TriangleCount());
    EXPECT_FALSE(meets(pike));
    EXPECT_TRUE(meets(stump));

    camera.orthographicSize = 3;
    PixelAt(Vec3(0));
    ASSERT_EQ(DrawStats::Counters().triangles, pikeman.GetModel().mesh.TriangleCount());
    EXPECT_TRUE(meets(pike));
    EXPECT_FALSE(meets(stump));
}

}  // namespace
}  // namespace muster
