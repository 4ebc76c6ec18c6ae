#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "army/cell.h"
#include "engine/scene/component.h"
#include "state/army_text.h"

namespace muster {

class Army_Manager;
class BoxCollider;
class Decal;

/// Where a dragged troop came from.
enum class ArmySelection { CampSelected, TroopSelected };

/// A grid's chequered ground and the holder of the troops on it.
class GridParent : public GameObject {
public:
    GameObject* ground = nullptr;
    GameObject* troops = nullptr;

    /// Lays the ground over these cells of the world.
    void Cover(const CellRect& corners);
    /// Puts packed earth under the cells, in place of whatever the land has there.
    void LayFloor();
    /// The ground that it covers: (least x, least z, greatest x, greatest z).
    Vec4 Plot() const;

private:
    void OnCreated() override;

    static constexpr float kFloorRim = 0.2f;

    Decal* tiles = nullptr;
    GameObject* floor = nullptr;
    BoxCollider* surface = nullptr;
};

/// The ground that one side's army stands on in a battle.
struct BattleGround {
    std::string_view name;  ///< Such as "the player's grid".
    Vec4 plot;              ///< (least x, least z, greatest x, greatest z).
};

/// The four corners of a plot of ground, on the ground.
std::array<Vec3, 4> PlotCorners(Vec4 plot);

/// Owns the camp grid's cells with the rules for placing and swapping troops on them, the marker under a dragged
/// troop, and the grounds of the camp and of the two sides of a battle.
class Grid_Manager : public Component {
public:
    /// Builds the three grid parents and the marker under `root`.
    Grid_Manager(Army_Manager& army_Manager, GameObject& root);

    GridParent* const gridCamp_Parent;
    GridParent* const gridPlayer_Parent;
    GridParent* const gridEnemy_Parent;

    CellGrid Grid;
    /// The camp grid's corners.
    CellID bottomLeftCell;
    CellID topRightCell;

    /// Loads the selected slot onto the camp grid.
    void Start() override;

    // The camp grid.

    void GridCornersInitialize(const CellRect& corners);
    /// Adds the cells between the corners that are missing; troops stay where they are.
    void GridInitialize() { Grid.Grow(Corners()); }
    CellRect Corners() const { return {bottomLeftCell, topRightCell}; }
    int GetGridSizeCamp() const { return Corners().Width(); }

    /// The grid text of the camp grid.
    std::string SetGrid() const;
    /// The camp's troops that `SetGrid` leaves out, since they stand off the grid.
    std::vector<GridRecord> TroopsLeftOut() const;
    /// The rectangle around the troops of a grid text and the cell (0, 0).
    CellRect SetGridCorners(std::string_view grid) const;

    /// Removes every troop, giving its power and copy back; with `saveGrid`, from the selected slot too.
    void ResetGrid(bool saveGrid);
    void ResetGridWithoutSave() { ResetGrid(false); }
    /// Switches to the slot `PlayerPrefs_Saves::LoadGrid1`, 2 or 3.
    void ResetAndLoadGridBasedOnID(std::string_view gridID);
    void ResetTroopsAnimators();

    // Dropping a troop, whose own cells were emptied when it was picked up, where it stands now.

    bool IsOutSideGrid(const TroopObject& troop) const;
    bool CheckCellsAvailability(const TroopObject& troop) const;
    /// Whether whole troops, and nothing else, fill its footprint.
    bool CheckCellsSwap(const TroopObject& troop) const;
    /// Marks its cells as covered by it.
    void Place(TroopObject& troop) { Grid.SetCellsAreEmpty(troop, troop.Position(), false); }
    /// Places it, and moves the troops under it to where it came from.
    void Swap(TroopObject& troop, Vec3 currentPos);
    /// The power of the troops under it.
    int SwapCost(const TroopObject& troop) const;
    /// Removes the troops under it, giving their power and copies back.
    void SwapCamp(const TroopObject& troop);

    /// Puts the marker under the troop: green where it can be dropped, yellow where it would swap, red elsewhere.
    void SetLocalGrid(const TroopObject& troop, ArmySelection armySelection);
    void SetLocalGridState(bool state);
    const Decal& Marker() const { return *localGrid_SR; }

    // The grid parents.

    void SetGridState(GridParent* gridParent, bool state) { gridParent->SetActive(state); }
    void SetGridTransform(GridParent* gridParent, const CellRect& corners) { gridParent->Cover(corners); }
    /// Builds and shows the player's side of the field, removing any troops that were still listed on it.
    void SetGridFinalPlayer(std::string_view grid, const CellRect& corners, bool willBattle);
    /// Likewise for the enemy, whose grid is turned to face the player's.
    void SetGridFinalEnemy(std::string_view grid, const std::vector<ArmyValues>& armyValues, const CellRect& corners,
                           bool willBattle);
    /// Where the armies of the battle being prepared or fought stand, hidden grids too: the player's grid, and the
    /// enemy's grid or the square of a siege wave. Empty once both armies are gone.
    std::vector<BattleGround> BattleGrounds() const;

private:
    void LoadSelectedGrid();
    std::vector<TroopObject*> CampTroops() const;
    std::vector<TroopObject*> TroopsUnder(const TroopObject& troop) const;
    Color SetLocalGridMaterial(const TroopObject& troop, ArmySelection armySelection) const;
    void SetGridBattle(GridParent& gridParent, const CellRect& corners, bool isPlayer, bool willBattle) const;
    static void ResetGridBattle(GridParent& gridBattle);

    Army_Manager& army_Manager;
    Decal* localGrid_SR;
};

}  // namespace muster
