#pragma once

#include <optional>

#include "army/gesture.h"
#include "army/grid_manager.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/collider.h"

namespace muster {

class ArmyInspector;
class CameraManager;
class CampObject;
class CampSounds;
class SelectionEffect;

/// Edits the army with one finger. A press on a camp takes a copy of its troop, a press held on a placed troop picks
/// it up, and the drop places, moves, swaps, replaces or removes it. Every other gesture goes to the camp camera.
class DragTroop_Manager : public Component {
public:
    DragTroop_Manager(Army_Manager& army_Manager, CameraManager& cameraManager, SelectionEffect& selectedCampEffect,
                      SelectionEffect& selectedTroopEffect);

    /// Null in a program without sound.
    CampSounds* audio_Manager = nullptr;

    /// The pointer events of the camp's input surface.
    void OnPointerDown(const PointerEvent& eventData);
    void OnDrag(const PointerEvent& eventData);
    void OnPointerUp(const PointerEvent& eventData);

    /// Clears the selection of a camp, of a troop, or both.
    void ResetSelected(bool camp, bool troop);
    const CampObject* SelectedCamp() const { return selectedCampTrans; }
    const TroopObject* SelectedTroop() const { return selectedTroopTrans.Get(); }
    /// The troop in hand, while one is dragged.
    const TroopObject* HeldTroop() const { return grab.troop_TR.Get(); }

    /// Counts the time of a held press.
    void FixedUpdate() override;

private:
    /// What lies under a screen point: a camp, a placed troop, or neither.
    struct Target {
        CampObject* camp = nullptr;
        TroopObject* troop = nullptr;
        Vec3 point{0};
    };

    /// A press on a troop that is not selected, which picks it up if it lasts.
    struct Hold {
        int delayEventPointerID = 0;
        Vec2 delayEventPosition{0};
        float delayEventTimePassed = 0;
        /// The troop that was drawn under the finger at the press: figures move, and may have moved off that point by
        /// the time the hold ends.
        Handle<TroopObject> troop;
        Vec3 point{0};

        Target Pressed() const { return {nullptr, troop.Get(), point}; }
    };

    /// The troop in hand.
    struct Grab {
        Handle<TroopObject> troop_TR;
        ArmySelection armySelection = ArmySelection::CampSelected;
        Vec3 offSet{0};  ///< From its centre to the cell under the finger, which may lie beyond its footprint.
        /// From its centre to the cell of its own that is nearest the finger: where that cell lies decides whether the
        /// troop stands on the grid. The same as `offSet` while the finger is on the footprint.
        Vec3 heldCell{0};
        Vec3 currentPos{0};  ///< Where it was picked up.
    };

    std::optional<RaycastHit> Cast(Vec2 screenPoint, unsigned layers) const;
    std::optional<RaycastHit> GroundAt(Vec2 screenPoint) const;
    std::optional<Target> TargetAt(Vec2 screenPoint) const;
    void FirstPress(const PointerEvent& eventData);
    void HandHoldToCamera(Vec2 position);
    bool HasStrayed(Vec2 position) const;
    void RealOnPointerDown(int pointerID, Vec2 position, const Target& target);
    void TakeCopy(const CampObject& camp, Vec3 point);
    void PickUp(TroopObject& troop, Vec3 point);
    /// Moves the troop in hand to where a finger on that point of the ground puts it: snapped to the cells while the
    /// cell that it is held by lies on the grid, and freely beside it. Whether it stands on the grid.
    bool SetTroopPosition(Vec3 ground);

    void EndTroopDrag(Vec2 position);
    void OnPointerUpGrid();
    void OnPointerUpArea();
    void DropCopy(TroopObject& troop);
    void DropMoved(TroopObject& troop);
    /// Puts the troop in hand back where it was picked up.
    void SetTroopCurrentPosition();

    void Select(const Target& target);
    void SelectedCampEffect(CampObject& camp);
    void SelectedTroopEffect(TroopObject& troop);
    void Play(void (CampSounds::*sound)()) const;
    void UpdateInputOrder();

    Army_Manager& army_Manager;
    Grid_Manager& grid_Manager;
    CameraManager& cameraManager;
    Gesture& gesture;
    SelectionEffect& selectedCampEffect;
    SelectionEffect& selectedTroopEffect;

    CampObject* selectedCampTrans = nullptr;
    Handle<TroopObject> selectedTroopTrans;
    Army selectedTroopKind = Army::None;
    std::optional<Hold> hold;
    Grab grab;
    bool dragged = false;  ///< The finger has moved since the press.
};

}  // namespace muster
