#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "army/army_inspector.h"
#include "army/camp_content.h"
#include "army/camp_object.h"
#include "army/level_editing.h"
#include "army/troop_object.h"
#include "engine/scene/component.h"

namespace muster {

class CampView;
class CellGrid;
class FixCameraSizeManager;
class Grid_Manager;
class TroopAgents;
class WaveView;
struct SavedArmyValues;

/// Owns the troop kinds on this device: their saved levels and cards, their camps, and the power on the camp grid.
/// It also makes every troop object, and keeps the two sides' troops and the tally of the enemy for a battle.
class Army_Manager : public Component {
public:
    /// Builds a camp for each kind under `camps`, and a hidden figure under `troopUpgrades`.
    Army_Manager(const TroopRoster& roster, const CampContent& content, GameObject& camps, GameObject& troopUpgrades);

    const TroopRoster& roster;
    const CampContent& content;
    GameObject& camps;
    /// The stage of the kinds' `TroopUpgrade` figures, for the upgrade and collection views to place and film.
    GameObject& troopUpgrades;
    Grid_Manager* grid_Manager = nullptr;
    FixCameraSizeManager* fixCameraSizeManager = nullptr;
    /// These three stay null in a program that has no screens or fights no battles.
    CampView* campView = nullptr;
    WaveView* waveView = nullptr;
    TroopAgents* agents = nullptr;

    LevelEditing levelEditing;
    /// Every kind counts as available, whatever is saved.
    bool allAvailable = false;
    /// The x at which a siege wave's troops come out.
    float spawnWavePosX = 0;

    int currentArmy = 0;  ///< The power on the camp grid.
    int maxArmy = 0;      ///< The power cap.

    /// Mirrors the saves in the records, so that they are right before anything starts.
    void Awake() override;
    void Start() override;

    // The kinds. `Army::None` has no record.

    std::vector<ArmyInspector>& GetArmyInspectorValues() { return ArmyInspectorValues; }
    const std::vector<ArmyInspector>& GetArmyInspectorValues() const { return ArmyInspectorValues; }
    ArmyInspector& GetValuesBasedOnID(Army army);
    const ArmyInspector& GetValuesBasedOnID(Army army) const;
    /// Null when the text is not exactly a kind's name.
    ArmyInspector* GetValuesBasedOnID(std::string_view nameID);
    std::vector<Army> GetArmyAvailable() const;
    int CountRarityAvailableArmy(Rarity targetRarity) const;
    int GetStartLevelBasedOnRarity(Rarity rarity) const;
    /// How many kinds, locked ones too, have the cards for their next level.
    int GetArmyCardsCanBeUpgradedCount() const;
    /// Whether any kind is above its start level.
    bool GetArmyUpgraded() const;

    // Their saved values. One that is malformed reads as the kind's starting value. The saves flush the store.

    void ArmyValues_Creation();
    int GetArmyLevel(Army army) const;
    int GetArmyCards(Army army) const;
    bool GetArmyIsAvailable(Army army) const;
    /// Adds to the saved level; the record follows by `ArmyInspector::SetLevel`.
    void SaveArmyLevel(Army army, int levelNumber);
    /// Adds to the saved cards.
    void SaveArmyCards(Army army, int cardNumber);
    /// Unlocking also raises the kind's camp; locking only shows at the next start.
    void SaveArmyAvailability(Army army, bool isAvailable);

    // Power and copies.

    void MaxArmyInitialize(int tempMaxArmy);
    /// Adds `armyCost`, negative to give it back, to the power.
    void SetCurrentArmy(int armyCost);
    bool CheckCanAddArmy(int armyCost) const;
    /// Counts one copy more or less on the camp grid.
    void SetAddRemoveTroop(ArmyInspector& armyValues, bool add);

    // The camps and their labels.

    /// Moves the camps to their places around a grid of `gridSize` cells a side.
    void SetupCampLocations(int gridSize);
    void SetCampsState(bool state) { camps.SetActive(state); }
    void SetCampsBasedOnLevel();
    void SetCampTroopsStart();
    void SetTroopsCanvasAndTexts();
    void SetTroopsColorTexts();
    void SetTroopsCanvasScale(float scale);
    /// `visibilityID` is one of the three choices in `PlayerPrefs_Settings`; another changes nothing.
    void SetTroopsCanvasVisibility(std::string_view visibilityID);
    /// Opens or closes the kind's tooltip.
    void SetTroopSelectedCanvasVisibility(Army army, bool isSelected);
    /// Shows this kind's `TroopUpgrade` figure and hides the others; `None` hides all.
    void SetTroopUpgrade(Army army);

    // Troop objects.

    /// Makes a complete agent, or else a resting figure for a grid. `spawnParent` may be null.
    TroopObject& InstantiateTroop(bool willBatle, Army army, Vec3 spawnPos, Quat spawnRot, GameObject* spawnParent);
    /// Adds a figure's power and copy to the counts, and places it on the camp grid where it stands.
    void EnlistTroop(TroopObject& troop);
    /// With `setCurrentArmy`, its power and its copy are given back.
    void DestroyTroop(TroopObject& troop, bool setCurrentArmy);
    void SetArmyBlue(TroopObject& troop) const;
    void SetArmyRed(TroopObject& troop) const;

    // The battle armies. The layouts skip records that cannot be read, and return whether there were none such.

    /// Each side's troops in the order of making.
    std::vector<Handle<TroopObject>> ArmyPlayer;
    std::vector<Handle<TroopObject>> ArmyEnemy;

    /// Lays the player's troops out on the battle grid, or without `willBattle` on the camp grid.
    bool SetGridArmyPlayer(std::string_view gridPlayer, bool willBattle);
    /// A kind that `armyValues` does not list fights at level 1.
    bool SetGridArmyEnemy(std::string_view gridEnemy, const std::vector<ArmyValues>& armyValues, bool willBattle);
    /// Shows another player's army as figures, which `ResetArmyPlayer` removes.
    bool SetGridArmySpectate(std::string_view gridSpectate);
    /// Places a wave, one element a troop, on a square of cells and sends its troops there from the gate one by one.
    void SetSiegeArmyWave(const std::vector<ArmyValues>& siegeWave);
    /// The ground of the square that such a wave is placed on: (least x, least z, greatest x, greatest z).
    Vec4 WavePlot(const std::vector<ArmyValues>& siegeWave) const;
    /// The ground of the wave on the field, until the enemy's troops are reset.
    const std::optional<Vec4>& PlacedWavePlot() const { return wavePlot; }
    void ResetArmyPlayer();
    void ResetArmyEnemy();
    /// Moves both sides under `parent`, or under none, where they stand.
    void SetArmyParent(GameObject* parent);

    /// The army summary of the selected saved grid.
    std::string ReturnGridArmyValuesInString() const;
    /// The entries of an army summary; nothing if it is malformed.
    std::optional<std::vector<ArmyValues>> ConvertGridArmyValuesFromString(std::string_view str) const;

    // The tally of the enemy, over all the waves of an attack.

    /// One rarity for each enemy entry added.
    std::vector<Rarity> RaritiesEnemyArmy;

    void SetRaritiesEnemyArmy(const std::vector<ArmyValues>& armyLevel);
    void DeadArmyCountBasedOnRarity(Army army);
    int GetDead(Rarity rarity) const;
    int GetTotal(Rarity rarity) const;
    void ResetDeadArmyCount() { deadArmy.clear(); }
    void ResetTotalArmyCount() { totalArmy.clear(); }
    void ResetRaritiesEnemyArmy() { RaritiesEnemyArmy.clear(); }

private:
    void SetArmyValues();
    SavedArmyValues StartingValues(Army army) const;
    SavedArmyValues SavedValues(Army army) const;
    void RefreshPower();
    TroopObject& LayOut(bool willBatle, Army army, CellID primary, GameObject* parent);
    void SetupStats(TroopObject& troop, int level, bool isBot1);
    /// Makes the wave's troops, hidden, on the cells of `square`, and returns their summary.
    std::vector<ArmyValues> PlaceWave(const std::vector<ArmyValues>& siegeWave, CellGrid& square);
    Routine SetSiegeArmyWave_CR(std::vector<ArmyValues> siegeWave);

    std::vector<ArmyInspector> ArmyInspectorValues;
    std::map<Rarity, int> deadArmy;
    std::map<Rarity, int> totalArmy;
    RoutineHandle waveRelease;
    std::optional<Vec4> wavePlot;
};

}  // namespace muster
