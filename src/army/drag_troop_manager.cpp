// Telling the camp's gestures apart, and picking troops up. What a drop does is in drop_troop.cpp.
#include "army/drag_troop_manager.h"

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "army/camp_view.h"
#include "army/selection_effects.h"
#include "engine/render/camera.h"
#include "engine/render/model_pick.h"
#include "state/layers.h"

namespace muster {

namespace {

constexpr float kRayLength = 5000;
// Troops are not in this mask, because TargetAt picks them by their drawn models in a second cast.
constexpr unsigned kPressLayers = Layers::Mask(Layers::Camp) | Layers::Mask(Layers::Grid);

constexpr float kSmallArrows = 1;
constexpr float kBigArrows = 1.5f;

/// From a troop's centre to its selection arrows, to its side and to its front.
Vec2 ArrowDistance(CellType cellType) {
    // The 2x1 footprint is the one listed here whose distances to the side and to the front
    // differ. A type without its own case gets 1 both ways.
    switch (cellType) {
        case CellType::_1x1: return Vec2(0.45f);
        case CellType::_2x1: return {0.6f, 0.8f};
        case CellType::_3x3: return Vec2(1.5f);
        case CellType::_4x4: return Vec2(2);
        default: return Vec2(1);
    }
}

}  // namespace

// `grid_Manager` is taken by dereferencing the pointer in `army_Manager`, so the grid manager must
// exist before this object. `gesture` refers to the camera manager's own gesture: what is written
// to it here is what the camera reads, and the other way round.
DragTroop_Manager::DragTroop_Manager(Army_Manager& army_Manager, CameraManager& cameraManager,
                                     SelectionEffect& selectedCampEffect, SelectionEffect& selectedTroopEffect)
    : army_Manager(army_Manager),
      grid_Manager(*army_Manager.grid_Manager),
      cameraManager(cameraManager),
      gesture(cameraManager.gesture),
      selectedCampEffect(selectedCampEffect),
      selectedTroopEffect(selectedTroopEffect) {}

std::optional<RaycastHit> DragTroop_Manager::Cast(Vec2 screenPoint, unsigned layers) const {
    return Raycast(GetWorld(), cameraManager.camerasTrans.mainCamera->ScreenPointToRay(screenPoint), kRayLength,
                   layers);
}

std::optional<RaycastHit> DragTroop_Manager::GroundAt(Vec2 screenPoint) const {
    return Cast(screenPoint, Layers::Mask(Layers::Grid) | Layers::Mask(Layers::Area));
}

std::optional<DragTroop_Manager::Target> DragTroop_Manager::TargetAt(Vec2 screenPoint) const {
    const Ray ray = cameraManager.camerasTrans.mainCamera->ScreenPointToRay(screenPoint);
    std::optional<RaycastHit> hit = Raycast(GetWorld(), ray, kRayLength, kPressLayers);
    // A placed troop is pressed where its figure is drawn, and the front one where figures overlap. Figures reach
    // over the rows behind them, so no box around them could tell which one is seen at a point.
    const auto figure = RaycastModels(GetWorld(), ray, kRayLength, Layers::Mask(Layers::TroopGrid));
    // Both hits lie on the same ray, so their distances compare directly. The nearer one wins, and
    // a tie keeps the camp or the grid.
    if (figure && (!hit || figure->distance < hit->distance)) hit = figure;
    if (!hit) return std::nullopt;
    Target target{dynamic_cast<CampObject*>(hit->object), dynamic_cast<TroopObject*>(hit->object), hit->point};
    // A press on the grid itself asks the cell for its occupant, so a point of the footprint that
    // the figure leaves bare still finds the troop.
    if (hit->object->layer == Layers::Grid) {
        target.troop = grid_Manager.Grid.GetGridCellBasedOnPointer({hit->point.x, hit->point.z}).troop_TR.Get();
    }
    return target;
}

void DragTroop_Manager::OnPointerDown(const PointerEvent& eventData) {
    if (army_Manager.campView) army_Manager.campView->CloseFocusTroop();
    // Another press ends the wait for a pick-up. The waiting pointer goes to the camera first, at
    // the place where it was pressed, and the new press is dealt with after it.
    if (hold) HandHoldToCamera(hold->delayEventPosition);
    if (gesture.currentDragType == DragType::NONE && !eventData.fromWheel) {
        FirstPress(eventData);
    } else {
        cameraManager.OnPointerDown(eventData.pointerId, eventData.position, false);
    }
    UpdateInputOrder();
}

// This pointer becomes the owner, the one finger that can move or drop a troop. A troop that is
// not selected has to be held first, while the selected one, a camp or bare ground is acted on at
// once. A press that hits nothing goes on with an empty target, which clears the selection.
void DragTroop_Manager::FirstPress(const PointerEvent& eventData) {
    gesture.pointerID = eventData.pointerId;
    dragged = false;
    const Target target = TargetAt(eventData.position).value_or(Target{});
    if (target.troop && target.troop != SelectedTroop()) {
        hold = Hold{eventData.pointerId, eventData.position, 0, target.troop, target.point};
    } else {
        RealOnPointerDown(eventData.pointerId, eventData.position, target);
    }
}

// Needs a pending hold, which both callers check. Dropping the hold keeps FixedUpdate from picking
// the troop up later, when the finger is already moving the camera.
void DragTroop_Manager::HandHoldToCamera(Vec2 position) {
    cameraManager.OnPointerDown(hold->delayEventPointerID, position, false);
    hold.reset();
}

// Adds up time until the hold has lasted `timeDelay`: with a delay of 0.5 and steps of 0.25, the
// second step picks the troop up. The position used is that of the press, though the finger may
// have moved a little since. The hold is cleared last because the pick-up reads from it.
void DragTroop_Manager::FixedUpdate() {
    if (!hold) return;
    hold->delayEventTimePassed += Time::Delta();
    if (hold->delayEventTimePassed < army_Manager.content.timeDelay) return;
    RealOnPointerDown(hold->delayEventPointerID, hold->delayEventPosition, hold->Pressed());
    hold.reset();
    UpdateInputOrder();
}

// Selects the target and tries to fill `grab` from it. A camp that can give no troop leaves `grab`
// empty, and the press then goes to the camera as an ordinary one. The drag type is set before the
// camera hears of the press, and from then on OnDrag moves the troop.
void DragTroop_Manager::RealOnPointerDown(int pointerID, Vec2 position, const Target& target) {
    grab = {};
    Select(target);
    if (target.camp) TakeCopy(*target.camp, target.point);
    if (target.troop) {
        // The ground under the finger, not the front of the body that the press met first.
        const std::optional<RaycastHit> ground = GroundAt(position);
        PickUp(*target.troop, ground ? ground->point : target.point);
    }

    if (grab.troop_TR) {
        grid_Manager.SetLocalGrid(*grab.troop_TR, grab.armySelection);
        grid_Manager.SetLocalGridState(true);
        gesture.currentDragType = DragType::TROOP;
    }
    cameraManager.OnPointerDown(pointerID, position, static_cast<bool>(grab.troop_TR));
}

void DragTroop_Manager::TakeCopy(const CampObject& camp, Vec3 point) {
    ArmyInspector& record = army_Manager.GetValuesBasedOnID(camp.kind.army);
    record.CheckCampTroopOnBeginDrag();
    // Level editing ignores the limit on how many troops a camp can give.
    if (army_Manager.levelEditing.setLevels || record.CanAddTroop()) {
        TroopObject& copy = army_Manager.InstantiateTroop(false, record.army, point, Euler({0, 90, 0}),
                                                          grid_Manager.gridCamp_Parent->troops);
        army_Manager.SetArmyBlue(copy);
        const Vec3 offSet = SetGetOffSet(point, point, record.cellType);
        // The copy appears at the pressed point, so both offsets are equal. It has no earlier
        // place to return to, and `currentPos` keeps its default.
        grab = {&copy, ArmySelection::CampSelected, offSet, offSet};
        Play(&CampSounds::TroopDrag);
    }
    Play(&CampSounds::TapOnCamp);
}

void DragTroop_Manager::PickUp(TroopObject& troop, Vec3 point) {
    const Vec3 position = troop.Position();
    // The troop keeps to the finger exactly, from the cell under it. That cell may lie beyond the footprint, since
    // figures are drawn over the rows beyond their own.
    const Vec3 cell(RoundToInt(point.x), 0, RoundToInt(point.z));
    // A troop at (4, 0, 6) pressed over cell (4, 0, 8) gets an `offSet` of (0, 0, 2). Subtracting
    // it from the finger's cell later gives the centre back, along with any fraction: a centre at
    // 4.5 held by cell 4 gives -0.5, and cell 10 then puts it at 10.5.
    grab = {&troop, ArmySelection::TroopSelected, cell - position, SetGetOffSet(position, cell, troop.kind.cellType),
            position};
    // The troop must not block itself when its drop is checked for free cells. Whatever ends the
    // drag has to place it again or destroy it.
    grid_Manager.Grid.SetCellsAreEmpty(troop, position, true);
    Play(&CampSounds::TapOnTroop);
}

void DragTroop_Manager::OnDrag(const PointerEvent& eventData) {
    const bool isOwner = eventData.pointerId == gesture.pointerID;
    // Stays set until the next first press, so movement during the hold counts too.
    dragged = dragged || isOwner;
    // The camera gets the finger's present position as its press, so its drag does not begin with
    // the distance already covered.
    if (hold && isOwner && HasStrayed(eventData.position)) HandHoldToCamera(eventData.position);
    if (gesture.currentDragType != DragType::TROOP) {
        cameraManager.OnDrag(eventData);
        return UpdateInputOrder();
    }
    if (!isOwner || !grab.troop_TR) return;
    // Where the ray misses the ground, the troop stays at its last position.
    if (const std::optional<RaycastHit> ground = GroundAt(eventData.position)) {
        SetTroopPosition(ground->point);
        grid_Manager.SetLocalGrid(*grab.troop_TR, grab.armySelection);
    }
}

// Compares points on the ground, so the limit is in world units and not in pixels. A ray that
// misses the area counts as strayed.
bool DragTroop_Manager::HasStrayed(Vec2 position) const {
    const auto from = Cast(hold->delayEventPosition, Layers::Mask(Layers::Area));
    const auto to = Cast(position, Layers::Mask(Layers::Area));
    return !from || !to || glm::distance(from->point, to->point) > army_Manager.content.maxHoldDragDistance;
}

// With an `offSet` of (0, 0, 2) and a `heldCell` of zero, ground at (10.2, 0, 12.1) rounds to (10,
// 0, 12) and snaps the centre to (10, 0, 10). Cell (10, 10) is then tested, not the finger's (10,
// 12). Were it off the grid, the troop would stand at (10.2, 0, 10.1).
bool DragTroop_Manager::SetTroopPosition(Vec3 ground) {
    // The troop's own cells decide, not the ground under the finger, which may lie a row or two beyond them.
    const Vec3 snapped = Vec3(RoundToInt(ground.x), 0, RoundToInt(ground.z)) - grab.offSet;
    const Vec3 held = snapped + grab.heldCell;
    const CellID heldCell{RoundToInt(held.x), RoundToInt(held.z)};
    const bool onGrid = grid_Manager.Corners().Contains({heldCell, heldCell});
    grab.troop_TR->SetPosition(onGrid ? snapped : Vec3(ground.x, 0, ground.z) - grab.offSet);
    return onGrid;
}

// Camera gestures end in the camera manager. Otherwise only the owner's lift counts, and other
// fingers change nothing.
void DragTroop_Manager::OnPointerUp(const PointerEvent& eventData) {
    if (gesture.currentDragType == DragType::MOVE || gesture.currentDragType == DragType::ZOOM) {
        cameraManager.OnPointerUp(eventData);
    } else if (eventData.pointerId == gesture.pointerID) {
        // Clears the state shared with the camera, so the next press counts as a first one.
        gesture = {};
        if (grab.troop_TR) EndTroopDrag(eventData.position);
        // A press that ends before its hold does selects the troop pressed, without picking it up.
        if (hold) Select(hold->Pressed());
        hold.reset();
    }
    UpdateInputOrder();
}

// Both selections are cleared first, so a camp and a troop are not left selected together. An
// empty target just deselects.
void DragTroop_Manager::Select(const Target& target) {
    ResetSelected(true, true);
    if (target.camp) SelectedCampEffect(*target.camp);
    if (target.troop) SelectedTroopEffect(*target.troop);
}

void DragTroop_Manager::SelectedCampEffect(CampObject& camp) {
    selectedCampTrans = &camp;
    // From the corners, where neither the label nor the building hides an arrow.
    selectedCampEffect.Show(camp, Vec2(CampObject::kSize.x / 2), kBigArrows, 45);
    army_Manager.SetTroopSelectedCanvasVisibility(camp.kind.army, true);
}

void DragTroop_Manager::SelectedTroopEffect(TroopObject& troop) {
    selectedTroopTrans = &troop;
    // The kind is kept apart from the handle because a drop may destroy the troop, and
    // ResetSelected still has to hide the canvas of that kind.
    selectedTroopKind = troop.kind.army;
    // Relies on the larger footprints coming later in the enumeration.
    const bool isBig = troop.kind.cellType >= CellType::_3x3;
    selectedTroopEffect.Show(troop, ArrowDistance(troop.kind.cellType), isBig ? kBigArrows : kSmallArrows);
    army_Manager.SetTroopSelectedCanvasVisibility(selectedTroopKind, true);
}

// Each field is emptied by the exchange before the canvas call runs, and a second call finds
// nothing to clear.
void DragTroop_Manager::ResetSelected(bool camp, bool troop) {
    if (troop && selectedTroopKind != Army::None) {
        army_Manager.SetTroopSelectedCanvasVisibility(std::exchange(selectedTroopKind, Army::None), false);
        selectedTroopEffect.Hide();
        selectedTroopTrans = nullptr;
    }
    if (camp && selectedCampTrans) {
        army_Manager.SetTroopSelectedCanvasVisibility(std::exchange(selectedCampTrans, nullptr)->kind.army, false);
        selectedCampEffect.Hide();
    }
}

void DragTroop_Manager::Play(void (CampSounds::*sound)()) const {
    if (audio_Manager) (audio_Manager->*sound)();
}

// Reads both pointers of the gesture, so it must run after a handler has changed them.
void DragTroop_Manager::UpdateInputOrder() {
    if (army_Manager.campView)
        army_Manager.campView->SetInputOnTop(gesture.pointerID != Gesture::kNoPointer ||
                                             gesture.secondPointerID != Gesture::kNoPointer);
}

}  // namespace muster
