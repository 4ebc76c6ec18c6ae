/*
 * Reads the camp's settings and layouts from two data files and checks them before they are used.
 * LoadCampContent fills the described fields, runs the checks, then adds the layouts. The lookups
 * by level and by grid size rely on those checks: they need at least one stage, and at least one
 * layout in sorted order.
 */
#include "army/camp_content.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"

namespace muster {

// Boost.Describe exposes just the members listed, so a new setting must be added here too.
// CampContent's locations are left out because they come from the second file.
BOOST_DESCRIBE_STRUCT(CameraSettings, (),
                      (zoomSpeed, smoothOutSpeed, minSmoothOutSpeed, minCameraSize, maxCameraSize, effectCameraSize,
                       minBounds, maxBounds, minCanvasSize, maxCanvasSize, focusOnTroopTargetSize, focusOnTroopTime,
                       focusOnTroopDelay, focusOnTroopEase, offset))
BOOST_DESCRIBE_STRUCT(CampContent, (),
                      (ArmyAvailableInspector, startLevels, campStages, whiteColor, yellowColor, redColor, blueArmy,
                       redArmy, greenMarker, yellowMarker, redMarker, offsetCenter, timeDelay, maxHoldDragDistance,
                       camera))

namespace {

constexpr std::string_view kLayoutPrefix = "Camps_Grid";

CampLocation ReadLayout(std::string_view name, const DataNode& group) {
    const auto gridSize = name.starts_with(kLayoutPrefix) ? ParseInt(name.substr(kLayoutPrefix.size())) : std::nullopt;
    // Must stand before the next line, which reads the number without checking that there is one.
    group.Require(gridSize.has_value(), "must be named Camps_Grid followed by a grid size");
    CampLocation layout{*gridSize};
    for (const auto& [campID, place] : group.Members()) {
        const std::optional<Army> army = GetNameIDBasedOnCampID(campID);
        place.Require(army.has_value(), "is not the name of a camp");
        const auto point = place.As<Vec2>();
        layout.names.emplace_back(EnumName(*army));
        // The authored pair is x and z, so its second number becomes z and the height is 0.
        layout.positions.emplace_back(point.x, 0, point.y);
    }
    for (const Army army : AllKinds()) {
        // A count of exactly 1 rejects a kind left out as well as one placed twice, which can
        // happen when two camp names differ only in their category.
        group.Require(std::ranges::count(layout.names, EnumName(army)) == 1, "must place each kind's camp once");
    }
    return layout;
}

void CheckCamera(const CameraSettings& camera, const DataNode& node) {
    node.Require(0 < camera.minCameraSize && camera.minCameraSize <= camera.effectCameraSize &&
                     camera.effectCameraSize < camera.maxCameraSize,
                 "minCameraSize, effectCameraSize and maxCameraSize must be positive and rise in this order");
    // At 1 or more a glide would keep its full step or grow, and so never fall to the step that
    // ends it.
    node.Require(0 <= camera.smoothOutSpeed && camera.smoothOutSpeed < 1, "smoothOutSpeed must be from 0 to below 1");
    node.Require(camera.minBounds.x < camera.maxBounds.x && camera.minBounds.y < camera.maxBounds.y,
                 "minBounds must lie below maxBounds");
}

void CheckKinds(const CampContent& content, const DataNode& file) {
    file["ArmyAvailableInspector"].Require(std::ranges::count(content.ArmyAvailableInspector, Army::None) == 0,
                                           "must hold troop kinds only");
    for (const Army army : AllKinds()) {
        const int level = file["startLevels"][EnumName(RarityOf(army))].As<int>();
        file["startLevels"].Require(1 <= level && level <= kMaxTroopLevel, "must hold levels from 1 to 13");
    }
    // CampModel falls back on the last stage, so an empty list would send its index out of range.
    file["campStages"].Require(!content.campStages.empty(), "needs a stage");
}

}  // namespace

std::string CampContent::CampModel(CampCategory category, int level) const {
    // Levels count from 1. With three stages, level 1 takes index 0 and level 5 takes min(5, 3) -
    // 1 = 2, the last. A level of 0 would wrap round to a huge index.
    const int stage = campStages[std::min<size_t>(level, campStages.size()) - 1];
    return fmt::format("camps/{}_{}", EnumName(category), stage);
}

const CampLocation& CampContent::LayoutFor(int gridSize) const {
    // The binary search needs layouts sorted by size. With sizes 6, 8 and 10, a grid of 7 gets the
    // layout for 8, and one of 12 gets the layout for 10.
    const auto layout = std::ranges::lower_bound(locations, gridSize, {}, &CampLocation::gridSize);
    return layout == locations.end() ? locations.back() : *layout;
}

CampContent LoadCampContent() {
    const DataNode file = DataNode::Load(DataPath("camp.json"));
    auto content = file.As<CampContent>();
    CheckKinds(content, file);
    CheckCamera(content.camera, file["camera"]);
    content.locations = SetupCampLocationEditor(DataNode::Load(DataPath("camp_layouts.json")));
    return content;
}

std::vector<CampLocation> SetupCampLocationEditor(const DataNode& groups) {
    std::vector<CampLocation> layouts;
    for (const auto& [name, group] : groups.Members()) layouts.push_back(ReadLayout(name, group));
    groups.Require(!layouts.empty() && std::ranges::is_sorted(layouts, {}, &CampLocation::gridSize),
                   "must hold layouts in the order of growing grid size");
    return layouts;
}

std::optional<Army> GetNameIDBasedOnCampID(std::string_view campID) {
    for (const std::string_view category : EnumNames<CampCategory>()) {
        const std::string prefix = fmt::format("Camp_{}_", category);
        // The first category whose prefix fits decides; the rest of the name is then looked up as
        // a kind, and an unknown kind gives no result.
        if (campID.starts_with(prefix)) return KindFromName(campID.substr(prefix.size()));
    }
    return std::nullopt;
}

}  // namespace muster
