/*
 * Makes sure that the camps around the grid never cover the grid or each other in the camp
 * camera's view. CheckCamps loads every camp model, then takes the grid of each player level and
 * has CheckLayout turn the grid and the camps into flat rectangles and compare them.
 */
#include <fmt/core.h>

#include "app/game_content.h"
#include "army/camera_rig.h"
#include "army/camp_label.h"
#include "army/camp_object.h"
#include "content/checks.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/render/model.h"

namespace muster::content {

namespace {

/// Something that needs room of its own in the camp camera's view, measured in world units across that view.
struct Patch {
    std::string name;
    Rect rect;
};

// Only x and z count, so the height of a point is lost. The mapping is linear, which lets
// CheckLayout use it for sizes as well as for points.
Vec2 InView(Vec3 groundPoint) {
    return {groundPoint.x, groundPoint.z / CameraRig::sin_40};
}

/// A camp with its label, as large as it ever gets.
Rect CampPatch(Vec3 position, float labelScale) {
    // The label's width and drop scale with this unit, so the largest scale gives the largest
    // patch.
    const float unit = WorldCanvas().unitLength * labelScale;
    const Vec2 label = InView(position + CampObject::kLabelPlace);
    const Vec2 half(CampLabel::kWidth / 2 * unit, 0);
    return {label - half - Vec2(0, CampLabel::kDrop * unit), InView(position) + half + Vec2(0, CampObject::kSkyline)};
}

void CheckLayout(const CampContent& camp, const CellRect& grid) {
    const CampLocation& layout = camp.LayoutFor(grid.Depth());
    // The grid goes in first, so that even the first camp has something to be compared with.
    std::vector<Patch> patches{
        {"the grid", Rect::Around(InView(grid.Center()), InView({grid.Width(), 0, grid.Depth()}))}};
    for (size_t i = 0; i < layout.names.size(); ++i) {
        const Rect rect = CampPatch(layout.positions[i], camp.camera.maxCanvasSize);
        // Each camp is held against the grid and the camps before it, and joins the list
        // afterwards. Every pair is thus compared once and no camp meets itself.
        for (const Patch& other : patches) {
            if (rect.Overlap(other.rect).IsEmpty()) continue;
            throw DataError(fmt::format("camp_layouts.json: Camps_Grid{}: {} overlaps {} when the grid is {} deep",
                                        layout.gridSize, layout.names[i], other.name, grid.Depth()));
        }
        patches.push_back({layout.names[i], rect});
    }
}

}  // namespace

void CheckCamps(const GameContent& content) {
    for (const CampCategory category : EnumValues<CampCategory>()) {
        for (int level = 1; level <= kMaxTroopLevel; ++level)
            ModelLibrary::Get(content.camp.CampModel(category, level));
    }
    for (const PlayerLevelValues& level : content.playerLevels) {
        CheckLayout(content.camp, {level.bottomLeftCell, level.topRightCell});
    }
}

void ListCamps(const GameContent& content) {
    for (const CampLocation& layout : content.camp.locations) {
        LogInfo("Grids of up to {} cells a side", layout.gridSize);
        for (size_t i = 0; i < layout.names.size(); ++i) {
            const Vec3 position = layout.positions[i];
            LogInfo("Putting {} at pos ({}, {}, {})", layout.names[i], position.x, position.y, position.z);
        }
    }
    CheckCamps(content);
}

}  // namespace muster::content
