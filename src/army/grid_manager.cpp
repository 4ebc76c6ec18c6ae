/*
 * Tracks which troop covers which camp cell, and lays out both sides of a battle from grid text.
 * The drop checks compare a troop's footprint where it stands with what the cells record. They
 * must come first, since Place, Swap and SwapCamp change troops or cells without repeating them.
 * Each battle grid is covered while its parent is at the origin, then moved to its side, because
 * Cover works in world positions.
 */
#include "army/grid_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "engine/core/log.h"
#include "engine/render/decal.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/collider.h"
#include "engine/store/player_prefs.h"
#include "state/army_text.h"
#include "state/layers.h"
#include "state/player_prefs_saves.h"

namespace muster {

namespace {

/// Lets the marker show around a troop's feet.
constexpr float kMarkerMargin = 0.2f;

// Works from where the troop stands now, not from the cells marked as its own, so it also answers
// for a troop in mid-drag.
CellRect CellsOf(const TroopObject& troop) {
    return FootprintAt(troop.Position(), troop.kind.cellType);
}

}  // namespace

// The corners run row by row, not around the edge: the plot (2, -6, 18, 6) gives (2, -6), (18,
// -6), (2, 6), (18, 6) as x and z.
std::array<Vec3, 4> PlotCorners(Vec4 plot) {
    return {Vec3(plot.x, 0, plot.y), Vec3(plot.z, 0, plot.y), Vec3(plot.x, 0, plot.w), Vec3(plot.z, 0, plot.w)};
}

void GridParent::OnCreated() {
    ground = &CreateChild("Ground");
    ground->layer = Layers::Grid;
    tiles = &ground->Add<Decal>(DecalShape::Tiles, Vec2(1), Color{});
    surface = &ground->Add<BoxCollider>(Vec3(0), Vec3(1, 0, 1));
    troops = &CreateChild("Troops");
}

void GridParent::Cover(const CellRect& corners) {
    ground->SetPosition(corners.Center());
    tiles->size = Vec2(corners.Width(), corners.Depth());
    surface->size = Vec3(corners.Width(), 0, corners.Depth());
    // The surface has no height, so the added 1 keeps the floor's vertical scale at 1. A grid
    // without LayFloor has no floor to stretch.
    if (floor) floor->localScale = surface->size + Vec3(kFloorRim, 1, kFloorRim);
}

void GridParent::LayFloor() {
    floor = &ground->CreateChild("Floor");
    auto& model = floor->Add<ModelRenderer>("scenery/parade_ground");
    model.isScenery = true;
    model.castsShadow = false;
}

// Follows the parent, since it reads the ground's world position. The enemy grid's half-turn
// leaves width on x and depth on z; a quarter-turn would not.
Vec4 GridParent::Plot() const {
    const Vec2 center(ground->Position().x, ground->Position().z);
    return {center - tiles->size / 2.0f, center + tiles->size / 2.0f};
}

Grid_Manager::Grid_Manager(Army_Manager& army_Manager, GameObject& root)
    : gridCamp_Parent(&root.CreateChild<GridParent>("Camp grid")),
      gridPlayer_Parent(&root.CreateChild<GridParent>("Player grid")),
      gridEnemy_Parent(&root.CreateChild<GridParent>("Enemy grid")),
      army_Manager(army_Manager),
      localGrid_SR(&root.CreateChild("Marker").Add<Decal>(DecalShape::Marker, Vec2(1), Color{})) {
    gridCamp_Parent->LayFloor();
    SetLocalGridState(false);
    SetGridState(gridPlayer_Parent, false);
    SetGridState(gridEnemy_Parent, false);
}

void Grid_Manager::Start() {
    const LevelEditing& editing = army_Manager.levelEditing;
    if (editing.setLevels && editing.editLevel) {
        army_Manager.SetGridArmyPlayer(editing.grid, false);
        if (const std::vector<GridRecord> leftOut = TroopsLeftOut(); !leftOut.empty()) {
            LogWarning("The grid from ({}, {}) to ({}, {}) cannot hold {}: the grid text leaves out what stands off it",
                       bottomLeftCell.x, bottomLeftCell.z, topRightCell.x, topRightCell.z, DescribeTroops(leftOut));
        }
    }
    LoadSelectedGrid();
}

// Mirrors SetGrid, which writes one record per primary cell: a troop is left out when its bottom
// left cell is missing, is not primary, or names another troop.
std::vector<GridRecord> Grid_Manager::TroopsLeftOut() const {
    std::vector<GridRecord> leftOut;
    for (const TroopObject* troop : CampTroops()) {
        const CellID primary = CellsOf(*troop).bottomLeftCell;
        const Cell* cell = Grid.GetCellValues(primary);
        if (!cell || !cell->IsPrimary() || cell->troop_TR.Get() != troop)
            leftOut.push_back({primary, troop->kind.army});
    }
    return leftOut;
}

void Grid_Manager::LoadSelectedGrid() {
    if (!army_Manager.levelEditing.setLevels) army_Manager.SetGridArmyPlayer(PlayerPrefs_Saves::LoadGrid(), false);
    army_Manager.SetCampTroopsStart();
}

// Changes only the recorded corners; GridInitialize must follow before new cells can be found in
// Grid.
void Grid_Manager::GridCornersInitialize(const CellRect& corners) {
    bottomLeftCell = corners.bottomLeftCell;
    topRightCell = corners.topRightCell;
}

std::string Grid_Manager::SetGrid() const {
    std::vector<GridRecord> records;
    for (const Cell& cell : Grid.cells) {
        if (cell.IsPrimary()) records.push_back({cell.cellID, cell.troop_TR->kind.army});
    }
    return WriteGrid(records);
}

CellRect Grid_Manager::SetGridCorners(std::string_view grid) const {
    CellID low;
    CellID high;
    const ArmyText<GridRecord> text = ReadGrid(grid);
    for (const auto& [cell, army] : text.records) {
        // A record names the lowest cell of a footprint, so the far corner depends on the troop's
        // size. One record at (-3, 2) whose footprint ends at (-2, 3) gives a rectangle from (-3,
        // 0) to (0, 3).
        const CellID far = Footprint(cell, army_Manager.roster[army].cellType).topRightCell;
        low = {std::min(low.x, cell.x), std::min(low.z, cell.z)};
        high = {std::max(high.x, far.x), std::max(high.z, far.z)};
    }
    return {low, high};
}

std::vector<TroopObject*> Grid_Manager::CampTroops() const {
    std::vector<TroopObject*> troops;
    for (GameObject& child : gridCamp_Parent->troops->Children()) {
        // The cast relies on the holder having only troops as children.
        if (!child.IsDestroyed()) troops.push_back(static_cast<TroopObject*>(&child));
    }
    return troops;
}

void Grid_Manager::ResetGrid(bool saveGrid) {
    for (TroopObject* troop : CampTroops()) army_Manager.DestroyTroop(*troop, true);
    for (Cell& cell : Grid.cells) cell = {cell.cellID};
    if (saveGrid) {
        PlayerPrefs_Saves::SaveGrid("");
        PlayerPrefs::Save();
    }
    army_Manager.SetCampTroopsStart();
}

void Grid_Manager::ResetAndLoadGridBasedOnID(std::string_view gridID) {
    if (gridID == PlayerPrefs_Saves::LoadGridID()) return;
    // The reset does not save, so the old slot keeps its troops. The new id must be stored before
    // the load, which reads the selected slot.
    ResetGridWithoutSave();
    PlayerPrefs_Saves::SaveGridID(gridID);
    LoadSelectedGrid();
}

void Grid_Manager::ResetTroopsAnimators() {
    for (TroopObject* troop : CampTroops()) troop->Rest();
}

bool Grid_Manager::IsOutSideGrid(const TroopObject& troop) const {
    return !Corners().Contains(CellsOf(troop));
}

bool Grid_Manager::CheckCellsAvailability(const TroopObject& troop) const {
    return Grid.CheckCellsAvailability(CellsOf(troop));
}

// A troop of 2 by 2 cells can swap with four single ones, but not with three and an empty cell,
// nor with a troop that reaches beyond its footprint.
bool Grid_Manager::CheckCellsSwap(const TroopObject& troop) const {
    const CellRect footprint = CellsOf(troop);
    return std::ranges::all_of(footprint.Cells(), [&](CellID cellID) {
        const Cell* cell = Grid.GetCellValues(cellID);
        return cell && !cell->IsEmpty() && footprint.Contains(cell->CellsCorners);
    });
}

// Looks for primary cells, so a troop that covers several is listed once. One that reaches in with
// other cells alone is missed, which is why CheckCellsSwap has to pass before a swap.
std::vector<TroopObject*> Grid_Manager::TroopsUnder(const TroopObject& troop) const {
    std::vector<TroopObject*> troops;
    for (const CellID cellID : CellsOf(troop).Cells()) {
        const Cell* cell = Grid.GetCellValues(cellID);
        if (cell && cell->IsPrimary()) troops.push_back(cell->troop_TR.Get());
    }
    return troops;
}

// A full footprint cannot include the cells that the dragged troop left, since those were emptied
// at pick-up. The others therefore fit into the old place with their arrangement kept: for a drag
// from x = 1 to x = 5, each moves by -4.
void Grid_Manager::Swap(TroopObject& troop, Vec3 currentPos) {
    const Vec3 shift = currentPos - troop.Position();
    for (TroopObject* other : TroopsUnder(troop)) {
        other->SetPosition(other->Position() + shift);
        Place(*other);
    }
    Place(troop);
}

int Grid_Manager::SwapCost(const TroopObject& troop) const {
    int cost = 0;
    for (const TroopObject* other : TroopsUnder(troop)) cost += other->kind.armyCost;
    return cost;
}

void Grid_Manager::SwapCamp(const TroopObject& troop) {
    for (TroopObject* other : TroopsUnder(troop)) army_Manager.DestroyTroop(*other, true);
    army_Manager.SetCampTroopsStart();
}

void Grid_Manager::SetLocalGrid(const TroopObject& troop, ArmySelection armySelection) {
    const CellRect cells = CellsOf(troop);
    localGrid_SR->size = Vec2(cells.Width(), cells.Depth()) + kMarkerMargin;
    localGrid_SR->color = SetLocalGridMaterial(troop, armySelection);
    localGrid_SR->Object().SetPosition(troop.Position());
}

void Grid_Manager::SetLocalGridState(bool state) {
    localGrid_SR->Object().SetActive(state);
}

// Power matters only for a troop new to the camp, since moving one adds none. What it would
// replace counts in its favour: a cost of 5 over troops worth 3 needs room for 2.
Color Grid_Manager::SetLocalGridMaterial(const TroopObject& troop, ArmySelection armySelection) const {
    const CampContent& looks = army_Manager.content;
    if (IsOutSideGrid(troop)) return looks.redMarker;
    const bool available = CheckCellsAvailability(troop);
    if (!available && !CheckCellsSwap(troop)) return looks.redMarker;
    const bool isNew = armySelection == ArmySelection::CampSelected;
    if (isNew && !army_Manager.CheckCanAddArmy(troop.kind.armyCost - SwapCost(troop))) return looks.redMarker;
    return available ? looks.greenMarker : looks.yellowMarker;
}

void Grid_Manager::SetGridFinalPlayer(std::string_view grid, const CellRect& corners, bool willBattle) {
    army_Manager.ResetArmyPlayer();
    ResetGridBattle(*gridPlayer_Parent);
    army_Manager.SetGridArmyPlayer(grid, willBattle);
    SetGridBattle(*gridPlayer_Parent, corners, true, willBattle);
}

void Grid_Manager::SetGridFinalEnemy(std::string_view grid, const std::vector<ArmyValues>& armyValues,
                                     const CellRect& corners, bool willBattle) {
    army_Manager.ResetArmyEnemy();
    ResetGridBattle(*gridEnemy_Parent);
    army_Manager.SetGridArmyEnemy(grid, armyValues, willBattle);
    SetGridBattle(*gridEnemy_Parent, corners, false, willBattle);
}

std::vector<BattleGround> Grid_Manager::BattleGrounds() const {
    std::vector<BattleGround> grounds;
    if (!army_Manager.ArmyPlayer.empty()) grounds.push_back({"the player's grid", gridPlayer_Parent->Plot()});
    // A placed wave takes precedence, so the enemy's grid is not reported beside it.
    if (const std::optional<Vec4>& wave = army_Manager.PlacedWavePlot()) {
        grounds.push_back({"the siege wave's square", *wave});
    } else if (!army_Manager.ArmyEnemy.empty()) {
        grounds.push_back({"the enemy's grid", gridEnemy_Parent->Plot()});
    }
    return grounds;
}

void Grid_Manager::SetGridBattle(GridParent& gridParent, const CellRect& corners, bool isPlayer,
                                 bool willBattle) const {
    gridParent.SetActive(true);
    gridParent.Cover(corners);
    // With corners centred on x = 0 the grids touch in the middle, or each keeps offsetCenter from
    // it before a battle: a width of 16 and an offset of 3 put the parents at -11 and 11.
    const float distance = corners.Width() * 0.5f + (willBattle ? army_Manager.content.offsetCenter : 0);
    gridParent.SetPosition({isPlayer ? -distance : distance, 0, 0});
    gridParent.SetRotation(Euler({0, isPlayer ? 0 : 180, 0}));
}

void Grid_Manager::ResetGridBattle(GridParent& gridBattle) {
    gridBattle.SetPosition(Vec3(0));
    gridBattle.SetRotation(kNoRotation);
}

}  // namespace muster
