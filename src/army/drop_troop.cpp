// What becomes of the troop in hand when the finger lifts.
#include "army/army_manager.h"
#include "army/camp_view.h"
#include "army/drag_troop_manager.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"

namespace muster {

// Settles the drop, then refreshes the camp and saves the grid. The kind is read first because the
// drop may destroy the troop.
void DragTroop_Manager::EndTroopDrag(Vec2 position) {
    const Army army = grab.troop_TR->kind.army;
    grid_Manager.SetLocalGridState(false);
    const std::optional<RaycastHit> ground = GroundAt(position);
    // A troop picked up and released without moving goes back exactly, whatever ground lies under
    // the finger.
    if (grab.armySelection == ArmySelection::TroopSelected && !dragged) {
        SetTroopCurrentPosition();
    } else if (ground && SetTroopPosition(ground->point)) {
        OnPointerUpGrid();
    } else {
        OnPointerUpArea();
    }
    grab = {};

    army_Manager.GetValuesBasedOnID(army).CheckCampTroopOnEndDrag();
    // A camp stays selected after its copy is dropped, and so does its canvas. For a troop that
    // was picked up, ResetSelected below hides it again.
    army_Manager.SetTroopSelectedCanvasVisibility(army, true);
    // Editing a level must not overwrite the player's saved grid.
    if (!army_Manager.levelEditing.setLevels) {
        PlayerPrefs_Saves::SaveGrid(grid_Manager.SetGrid());
        PlayerPrefs::Save();
    }
    ResetSelected(false, true);
}

void DragTroop_Manager::OnPointerUpGrid() {
    // SetTroopPosition tested just the held cell, so the troop as a whole is tested here.
    if (grid_Manager.IsOutSideGrid(*grab.troop_TR)) return OnPointerUpArea();
    grab.armySelection == ArmySelection::TroopSelected ? DropMoved(*grab.troop_TR) : DropCopy(*grab.troop_TR);
}

void DragTroop_Manager::OnPointerUpArea() {
    // A copy from a camp was never counted, so there is nothing to give back for it.
    army_Manager.DestroyTroop(*grab.troop_TR, grab.armySelection == ArmySelection::TroopSelected);
}

void DragTroop_Manager::DropCopy(TroopObject& troop) {
    const bool available = grid_Manager.CheckCellsAvailability(troop);
    const bool fits = available || grid_Manager.CheckCellsSwap(troop);
    // Only the difference in cost has to fit: an `armyCost` of 5 with a `SwapCost` of 3 asks for
    // 2.
    if (fits && army_Manager.CheckCanAddArmy(troop.kind.armyCost - grid_Manager.SwapCost(troop))) {
        grid_Manager.SwapCamp(troop);
        army_Manager.EnlistTroop(troop);
        return Play(&CampSounds::TroopPlace);
    }
    army_Manager.DestroyTroop(troop, false);
    // The cells were free, so the cost alone refused the troop.
    if (available && army_Manager.campView)
        army_Manager.campView->ShowInfo("Not Enough Power", Vec3(0), true, "Info_Power");
    Play(&CampSounds::TroopPlaceFail);
}

// No cost is checked, since the troop already belongs to the army.
void DragTroop_Manager::DropMoved(TroopObject& troop) {
    if (grid_Manager.CheckCellsAvailability(troop)) {
        grid_Manager.Place(troop);
    } else if (grid_Manager.CheckCellsSwap(troop)) {
        grid_Manager.Swap(troop, grab.currentPos);
    } else {
        // Returns early because that method plays the sound itself.
        return SetTroopCurrentPosition();
    }
    Play(&CampSounds::TroopPlace);
}

void DragTroop_Manager::SetTroopCurrentPosition() {
    // The position comes first, as Place is given nothing but the troop.
    grab.troop_TR->SetPosition(grab.currentPos);
    grid_Manager.Place(*grab.troop_TR);
    Play(&CampSounds::TroopPlace);
}

}  // namespace muster
