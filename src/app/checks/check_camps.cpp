#include <fmt/core.h>

#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "app/game_content.h"
#include "army/camera_rig.h"
#include "army/camp_label.h"
#include "army/camp_object.h"
#include "engine/core/data.h"
#include "engine/render/model.h"

namespace muster {

namespace {

/// Something that needs room of its own in the camp camera's view, measured in world units across that view.
struct Patch {
    std::string name;
    Rect rect;
};

Vec2 InView(Vec3 groundPoint) {
    return {groundPoint.x, groundPoint.z / CameraRig::sin_40};
}

/// A camp with its label, as large as it ever gets.
Rect CampPatch(Vec3 position, float labelScale) {
    const float unit = WorldCanvas().unitLength * labelScale;
    const Vec2 label = InView(position + CampObject::kLabelPlace);
    const Vec2 half(CampLabel::kWidth / 2 * unit, 0);
    return {label - half - Vec2(0, CampLabel::kDrop * unit), InView(position) + half + Vec2(0, CampObject::kSkyline)};
}

/// The member of camp_layouts.json that places the camp of `kind`, named for its category and kind.
DataNode CampEntry(const CampLocation& layout, std::string_view kind) {
    const DataNode grid = DataFile("camp_layouts.json")[fmt::format("Camps_Grid{}", layout.gridSize)];
    for (const auto& [name, place] : grid.Members()) {
        if (name.ends_with(fmt::format("_{}", kind))) return place;
    }
    return grid;
}

void CheckLayout(const CampContent& camp, const CellRect& grid) {
    const CampLocation& layout = camp.LayoutFor(grid.Depth());
    std::vector<Patch> patches{
        {"the grid", Rect::Around(InView(grid.Center()), InView({grid.Width(), 0, grid.Depth()}))}};
    for (size_t i = 0; i < layout.names.size(); ++i) {
        const Rect rect = CampPatch(layout.positions[i], camp.camera.maxCanvasSize);
        for (const Patch& other : patches) {
            if (rect.Overlap(other.rect).IsEmpty()) continue;
            CampEntry(layout, layout.names[i])
                .Fail(fmt::format("overlaps {} when the grid is {} deep", other.name, grid.Depth()));
        }
        patches.push_back({layout.names[i], rect});
    }
}

}  // namespace

void CheckCamps(const GameContent& content) {
    for (const CampCategory category : EnumValues<CampCategory>()) {
        for (int level = 1; level <= kMaxTroopLevel; ++level)
            ModelLibrary::Check(content.camp.CampModel(category, level));
    }
    for (const PlayerLevelValues& level : content.playerLevels) {
        CheckLayout(content.camp, {level.bottomLeftCell, level.topRightCell});
    }
}

}  // namespace muster
