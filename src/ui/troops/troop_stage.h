#pragma once

#include <optional>

#include "army/field_on_screen.h"
#include "engine/scene/component.h"
#include "state/army.h"

namespace muster {

class Army_Manager;
class Camera;
class ModelRenderer;
class TroopObject;
class Widget;

/// The hall in which one troop kind stands on a dais. While its object is active, its camera takes over the screen
/// and holds the troop in a window that the panel in front leaves open.
class TroopStage : public Component {
public:
    explicit TroopStage(Army_Manager& army_Manager) : army_Manager(army_Manager) {}

    void Present(Army army, const Widget& newWindow);
    /// What the troop on its dais takes of the screen while the stage shows it, whichever way it turns: the room that
    /// every figure is scaled to.
    std::optional<FieldOnScreen::Thing> TroopOnScreen() const;
    /// The troop lights up and swells, for a level gained.
    void Celebrate();

    void Awake() override;
    void LateUpdate() override;

private:
    void AimCamera();

    Army_Manager& army_Manager;
    ModelRenderer* hall = nullptr;
    Camera* camera = nullptr;
    /// Turns and scales the figures.
    GameObject* turntable = nullptr;
    TroopObject* figure = nullptr;
    const Widget* window = nullptr;
};

}  // namespace muster
