// What becomes of the troop in hand when the finger lifts.
#include "army/army_manager.h"
#include "army/camp_view.h"
#include "army/drag_troop_manager.h"
#include "engine/store/player_prefs.h"
#include "state/layers.h"
#include "state/player_prefs_saves.h"

namespace muster {

void DragTroop_Manager::EndTroopDrag(Vec2 position) {
    TroopObject& troop = *grab.troop_TR;
    grid_Manager.SetLocalGridState(false);
    if (grab.armySelection == ArmySelection::CampSelected || dragged) {
        Drop(troop, position);
    } else {
        PutBack(troop);
    }
    grab = {};

    army_Manager.GetValuesBasedOnID(troop.kind.army).CheckCampTroopOnEndDrag();
    army_Manager.SetTroopSelectedCanvasVisibility(troop.kind.army, true);
    if (!army_Manager.levelEditing.setLevels) {
        PlayerPrefs_Saves::SaveGrid(grid_Manager.SetGrid());
        PlayerPrefs::Save();
    }
    ResetSelected(false, true);
}

void DragTroop_Manager::Drop(TroopObject& troop, Vec2 position) {
    const bool wasPlaced = grab.armySelection == ArmySelection::TroopSelected;
    const std::optional<RaycastHit> ground = GroundAt(position);
    const bool isOverGrid = ground && ground->object->layer == Layers::Grid;
    if (isOverGrid) SetTroopPosition(*ground);

    if (!isOverGrid || grid_Manager.IsOutSideGrid(troop)) {
        army_Manager.DestroyTroop(troop, wasPlaced);
    } else if (wasPlaced) {
        DropMoved(troop);
    } else {
        DropCopy(troop);
    }
}

void DragTroop_Manager::DropCopy(TroopObject& troop) {
    const bool available = grid_Manager.CheckCellsAvailability(troop);
    const bool fits = available || grid_Manager.CheckCellsSwap(troop);
    if (fits && army_Manager.CheckCanAddArmy(troop.kind.armyCost - grid_Manager.SwapCost(troop))) {
        grid_Manager.SwapCamp(troop);
        army_Manager.EnlistTroop(troop);
        return Play(&CampSounds::TroopPlace);
    }
    army_Manager.DestroyTroop(troop, false);
    if (available && army_Manager.campView)
        army_Manager.campView->ShowInfo("Not Enough Power", Vec3(0), true, "Info_Power");
    Play(&CampSounds::TroopPlaceFail);
}

void DragTroop_Manager::DropMoved(TroopObject& troop) {
    if (grid_Manager.CheckCellsAvailability(troop)) {
        grid_Manager.Place(troop);
    } else if (grid_Manager.CheckCellsSwap(troop)) {
        grid_Manager.Swap(troop, grab.currentPos);
    } else {
        return PutBack(troop);
    }
    Play(&CampSounds::TroopPlace);
}

void DragTroop_Manager::PutBack(TroopObject& troop) {
    troop.SetPosition(grab.currentPos);
    grid_Manager.Place(troop);
    Play(&CampSounds::TroopPlace);
}

}  // namespace muster
