#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/rect.h"

namespace muster {

class Army_Manager;
class Camera;
class GameObject;
class DragTroop_Manager;
class Grid_Manager;

/// What the player works with on the field, as a camera shows it, in pixels from the bottom left: what floats over the
/// screen must leave it uncovered.
struct FieldOnScreen {
    /// A camp, a grid or a troop, and what it takes of the screen.
    struct Thing {
        const GameObject* object = nullptr;
        Rect area;
    };

    /// The camps that are up, the grids that are laid, and the troops on them.
    std::vector<Thing> things;
    /// The troop in hand.
    std::optional<Rect> held;
};

/// What a box in an object's space takes of the screen: the bounds of its corners; nothing where one lies behind the
/// camera.
std::optional<Rect> ProjectedBox(const Camera& camera, const Mat4& toWorld, const Bounds& box);

/// Each thing is the box around it projected onto the screen, so it costs a few points for each camp and troop.
FieldOnScreen FieldSeenBy(const Camera& camera, const Army_Manager& army, const Grid_Manager& grids,
                          const DragTroop_Manager& drag);

}  // namespace muster
