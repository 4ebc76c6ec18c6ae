#include <fmt/core.h>

#include <map>
#include <set>

#include "army/drag_fixture.h"
#include "engine/core/enum_names.h"
#include "engine/render/model_renderer.h"

namespace muster {
namespace {

class DragPressTest : public DragTest {
protected:
    DragPressTest() {
        levels[0].bottomLeftCell = {-5, -5};
        levels[0].topRightCell = {5, 5};
    }

    /// Places `army` at (-1, -2) with a rank of knights in each of the two rows behind it, wider than it.
    TroopObject& OpenWithKnightsBehind(Army army) {
        const CellID primary{-1, -2};
        const auto [low, high] = Footprint(primary, roster[army].cellType);
        std::string grid = fmt::format(".|{}|{}|{}", primary.x, primary.z, EnumName(army));
        for (int z = high.z + 1; z <= high.z + 2; ++z) {
            for (int x = low.x - 1; x <= high.x + 1; ++x) grid += fmt::format(".|{}|{}|Knight", x, z);
        }
        Open(grid);
        return *Grid().Grid.GetCellValues(primary)->troop_TR;
    }

    /// Points of the screen on the top fifth of the figure, where it is the front one drawn: its head, hood, helmet,
    /// plume or barrel. One for each face there, at most `most`, spread over the faces.
    std::vector<Vec2> HeadPixels(const TroopObject& troop, std::size_t most) {
        const ModelRenderer& renderer = *troop.model;
        const Model& model = renderer.GetModel();
        std::vector<Mat4> matrices(model.joints.size());
        renderer.JointMatrices(matrices);
        std::vector<Vec3> corners;
        for (const MeshVertex& vertex : model.mesh.vertices)
            corners.push_back(matrices[vertex.tags[0]] * Vec4(vertex.position, 1));
        float top = 0;
        for (const Vec3& corner : corners) top = std::max(top, corner.y);
        std::vector<Vec2> pixels;
        std::set<std::pair<int, int>> taken;
        const std::vector<std::uint32_t>& indices = model.mesh.indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 middle = (corners[indices[i]] + corners[indices[i + 1]] + corners[indices[i + 2]]) / 3.0f;
            if (middle.y < top * 0.8f) continue;
            const Vec2 pixel = glm::round(OnScreen(middle));
            if (!taken.insert({static_cast<int>(pixel.x), static_cast<int>(pixel.y)}).second) continue;
            if (FigureAtPixel(pixel) == &troop) pixels.push_back(pixel);
        }
        std::vector<Vec2> spread;
        for (std::size_t i = 0; i < most && i < pixels.size(); ++i)
            spread.push_back(pixels[i * pixels.size() / std::min(most, pixels.size())]);
        return spread;
    }

    /// A tap there: what it selects.
    const TroopObject* TapSelects(Vec2 pixel) {
        Hand().ResetSelected(true, true);
        Down(pixel);
        Up(pixel);
        return Hand().SelectedTroop();
    }
};

TEST_F(DragPressTest, APressOnAnyKindsHeadPicksThatTroopAndNotOneBehind) {
    std::map<std::string, int> tally;
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(960, 720), Vec2(2960, 1440)}) {
        graphics.screen.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (const Army army : AllKinds()) {
            for (const float size : {content.camera.minCameraSize, content.camera.maxCameraSize}) {
                SCOPED_TRACE(fmt::format("{} at {}x{}, size {}", EnumName(army), screen.x, screen.y, size));
                TroopObject& troop = OpenWithKnightsBehind(army);
                Rig().SetSize(size);
                const std::vector<Vec2> pixels = HeadPixels(troop, 6);
                EXPECT_FALSE(pixels.empty()) << "no head was found";
                for (const Vec2& pixel : pixels) {
                    // Figures move as they stand: only where it is still drawn now.
                    if (FigureAtPixel(pixel) != &troop) continue;
                    const TroopObject* picked = TapSelects(pixel);
                    const std::string what(picked == &troop ? "itself" : picked ? EnumName(picked->kind.army) : "none");
                    ++tally[what];
                    EXPECT_EQ(what, "itself") << "pressed at " << pixel.x << " " << pixel.y;
                }
            }
        }
    }
    for (const auto& [what, count] : tally) std::cout << what << ": " << count << "\n";
}

}  // namespace
}  // namespace muster
