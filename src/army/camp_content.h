#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "state/troop_kind.h"

namespace muster {

class DataNode;

/// How the camp and the enemy-grid cameras pan and zoom. Sizes are orthographic sizes.
struct CameraSettings {
    float zoomSpeed = 0.2f;           ///< Size per pixel of change in the fingers' distance.
    float smoothOutSpeed = 0.8f;      ///< The share of its step that a glide keeps each frame.
    float minSmoothOutSpeed = 0.01f;  ///< The step at which a glide ends.
    float minCameraSize = 7.5f;
    float maxCameraSize = 14;
    float effectCameraSize = 8;  ///< A closer view springs back to this size.
    Vec2 minBounds{0};           ///< The corners, in x and z, of the ground that may be seen.
    Vec2 maxBounds{0};
    float minCanvasSize = 1;  ///< The camp labels' scale at the smallest and at the largest size.
    float maxCanvasSize = 1;
    float focusOnTroopTargetSize = 6;
    float focusOnTroopTime = 1;
    float focusOnTroopDelay = 1;
    Ease focusOnTroopEase = Ease::InOutQuad;
    float offset = 10;  ///< The ground left in view beyond the outermost camps.
};

/// The army field as authored in data/camp.json and data/camp_layouts.json.
struct CampContent {
    std::vector<Army> ArmyAvailableInspector;  ///< The kinds that a new player has.
    std::map<Rarity, int> startLevels;
    /// How grand a camp is at each level of its kind; the last serves for all higher levels.
    std::vector<int> campStages;
    Color whiteColor, yellowColor, redColor;  ///< Of labels.
    Color blueArmy, redArmy;
    Color greenMarker, yellowMarker, redMarker;
    float offsetCenter = 0;         ///< Between each battle grid and the middle of the field.
    float timeDelay = 0;            ///< How long a press must last to pick up a troop that is not selected.
    float maxHoldDragDistance = 0;  ///< How far the finger may stray meanwhile.
    CameraSettings camera;
    std::vector<CampLocation> locations;  ///< By growing grid size.

    /// The model of a camp whose kind has reached `level`.
    std::string CampModel(CampCategory category, int level) const;
    /// The first layout that is large enough for a grid of `gridSize` cells a side, or else the last.
    const CampLocation& LayoutFor(int gridSize) const;
};

/// Reads and checks both files. Throws DataError.
CampContent LoadCampContent();

/// Reads layouts from groups named like "Camps_Grid6", whose members are camps' names with their x and z.
std::vector<CampLocation> SetupCampLocationEditor(const DataNode& groups);

/// The kind whose camp has a name like "Camp_Ranged_Hero_Archer".
std::optional<Army> GetNameIDBasedOnCampID(std::string_view campID);

}  // namespace muster
