// The army manager's kinds, camps and counts. Its troop objects and battle armies are in battle_armies.cpp.
#include "army/army_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "army/camp_label.h"
#include "army/camp_view.h"
#include "army/fix_camera_size_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "state/army_stats_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"

namespace muster {

namespace {

// Stands in for the level's copy limit while levelEditing.setLevels is on.
constexpr int kCopiesWhileEditing = 9999;

void Store(Army army, const SavedArmyValues& values) {
    PlayerPrefs_Saves::SaveArmyValues(army, values.Text());
    PlayerPrefs::Save();
}

// A position in AllKinds, used to index the records, so the roster must list its kinds in that
// same order. A value that is not found, such as Army::None, gives the size of AllKinds, and the
// at() in the lookups then throws instead of reading past the end.
size_t IndexOf(Army army) {
    return std::ranges::find(AllKinds(), army) - AllKinds().begin();
}

}  // namespace

Army_Manager::Army_Manager(const TroopRoster& roster, const CampContent& content, GameObject& camps,
                           GameObject& troopUpgrades)
    : roster(roster), content(content), camps(camps), troopUpgrades(troopUpgrades) {
    for (const TroopKind& kind : roster.kinds) {
        // The reference holds only within this pass, since the next emplace_back may move the
        // records.
        ArmyInspector& record = ArmyInspectorValues.emplace_back(kind, content);
        const std::string campID = fmt::format("Camp_{}_{}", EnumName(kind.camp), EnumName(kind.army));
        record.Camp = &camps.CreateChild<CampObject>(campID, kind, content.blueArmy);
        record.TroopUpgrade = &troopUpgrades.CreateChild<TroopObject>(std::string(EnumName(kind.army)), kind);
        SetArmyBlue(*record.TroopUpgrade);
    }
    // No record matches None, so every figure starts hidden.
    SetTroopUpgrade(Army::None);
}

void Army_Manager::Awake() {
    // Goes first: the texts, idle figures and models below are all drawn from the availability,
    // level and limit that it loads.
    SetArmyValues();
    SetTroopsCanvasAndTexts();
    SetCampTroopsStart();
    SetCampsBasedOnLevel();
}

void Army_Manager::Start() {
    SetTroopsColorTexts();
    // Needs fixCameraSizeManager, which is linked after construction and has to be there before
    // the start.
    fixCameraSizeManager->FixSize();
    if (campView) campView->SetDragTroopAnim();
}

void Army_Manager::SetArmyValues() {
    const bool setLevels = levelEditing.setLevels;
    for (ArmyInspector& record : ArmyInspectorValues) {
        const SavedArmyValues saved = SavedValues(record.army);
        record.isAvailable = allAvailable || saved.available;
        // While levels are edited, the saved level is ignored and the copies are practically
        // unlimited, but availability still comes from the save or allAvailable.
        record.level = setLevels ? GetStartLevelBasedOnRarity(record.rarity) : saved.level;
        record.maxCount = setLevels ? kCopiesWhileEditing : record.CopiesAtLevel();
        record.SetTroopAvailable();
    }
}

ArmyInspector& Army_Manager::GetValuesBasedOnID(Army army) {
    return ArmyInspectorValues.at(IndexOf(army));
}

const ArmyInspector& Army_Manager::GetValuesBasedOnID(Army army) const {
    return ArmyInspectorValues.at(IndexOf(army));
}

ArmyInspector* Army_Manager::GetValuesBasedOnID(std::string_view nameID) {
    const std::optional<Army> army = KindFromName(nameID);
    return army ? &GetValuesBasedOnID(*army) : nullptr;
}

std::vector<Army> Army_Manager::GetArmyAvailable() const {
    std::vector<Army> available;
    for (const ArmyInspector& record : ArmyInspectorValues) {
        if (record.isAvailable) available.push_back(record.army);
    }
    return available;
}

int Army_Manager::CountRarityAvailableArmy(Rarity targetRarity) const {
    return std::ranges::count(GetArmyAvailable(), targetRarity, RarityOf);
}

int Army_Manager::GetStartLevelBasedOnRarity(Rarity rarity) const {
    // None is answered here because startLevels.at throws for a rarity that it does not list.
    return rarity == Rarity::None ? 0 : content.startLevels.at(rarity);
}

int Army_Manager::GetArmyCardsCanBeUpgradedCount() const {
    return std::ranges::count_if(ArmyInspectorValues, [this](const ArmyInspector& record) {
        // A kind at the top level has no next one, and testing that first keeps GetCardsNeeded
        // from being asked about it. The level comes from the record, the cards from the save.
        return record.level < kMaxTroopLevel &&
               GetArmyCards(record.army) >= ArmyStats_Manager::GetCardsNeeded(record.rarity, record.level);
    });
}

// Compares the records, not the saves. When SetArmyValues loads them with setLevels on, each sits
// at its start level and the answer is false.
bool Army_Manager::GetArmyUpgraded() const {
    return std::ranges::any_of(ArmyInspectorValues, [this](const ArmyInspector& record) {
        return record.level > GetStartLevelBasedOnRarity(record.rarity);
    });
}

SavedArmyValues Army_Manager::StartingValues(Army army) const {
    const bool available = std::ranges::count(content.ArmyAvailableInspector, army) > 0;
    // In order: the level, the cards and the availability. A kind that is available from the start
    // also begins with one card, a locked one with none.
    return {GetStartLevelBasedOnRarity(RarityOf(army)), available ? 1 : 0, available};
}

SavedArmyValues Army_Manager::SavedValues(Army army) const {
    return SavedArmyValues::Parse(PlayerPrefs_Saves::LoadArmyValues(army)).value_or(StartingValues(army));
}

void Army_Manager::ArmyValues_Creation() {
    // Goes through the enum's values and not the records, so it needs nothing loaded.
    for (const Army army : EnumValues<Army>()) {
        const auto [level, cards, available] = StartingValues(army);
        PlayerPrefs_Saves::InitArmyValues(army, level, cards, available);
    }
}

int Army_Manager::GetArmyLevel(Army army) const {
    return SavedValues(army).level;
}

int Army_Manager::GetArmyCards(Army army) const {
    return SavedValues(army).cards;
}

bool Army_Manager::GetArmyIsAvailable(Army army) const {
    return SavedValues(army).available;
}

void Army_Manager::SaveArmyLevel(Army army, int levelNumber) {
    SavedArmyValues values = SavedValues(army);
    // The number is a step and not a target: level 3 and 2 more give 5, if the maximum allows it,
    // and level 1 less 3 stays at 1. The saturating sum comes before the clamp because a plain int
    // overflow would be undefined.
    values.level = std::clamp(SaturatingAdd(values.level, levelNumber), 1, kMaxTroopLevel);
    Store(army, values);
}

void Army_Manager::SaveArmyCards(Army army, int cardNumber) {
    SavedArmyValues values = SavedValues(army);
    // A negative number takes cards away: 10 and -4 store 6.
    values.cards = SaturatingAdd(values.cards, cardNumber);
    Store(army, values);
}

void Army_Manager::SaveArmyAvailability(Army army, bool isAvailable) {
    SavedArmyValues values = SavedValues(army);
    values.available = isAvailable;
    Store(army, values);
    // Locking stops at the save, and the record keeps its state until SetArmyValues reads it
    // again. Unlocking goes on to update the record before the refresh, whose steps test
    // isAvailable.
    if (!isAvailable) return;
    ArmyInspector& record = GetValuesBasedOnID(army);
    record.isAvailable = true;
    record.RefreshCamp();
}

void Army_Manager::MaxArmyInitialize(int tempMaxArmy) {
    maxArmy = tempMaxArmy;
    RefreshPower();
}

void Army_Manager::SetCurrentArmy(int armyCost) {
    currentArmy += armyCost;
    RefreshPower();
}

// Every change of the power or its cap ends here, because each kind's cost colour depends on both,
// whichever troop caused the change.
void Army_Manager::RefreshPower() {
    SetTroopsColorTexts();
    if (!campView) return;
    campView->SetResetGridButton();
    campView->SetCampArmyText();
}

bool Army_Manager::CheckCanAddArmy(int armyCost) const {
    // The same limit as the red cost label: with 90 of 100 used, a cost of 10 fits and 11 does
    // not. Editing levels lifts it.
    return levelEditing.setLevels || maxArmy >= currentArmy + armyCost;
}

// Changes the copy count alone; the power is kept apart, by SetCurrentArmy. A caller that places
// or removes a troop has to keep the two in step.
void Army_Manager::SetAddRemoveTroop(ArmyInspector& armyValues, bool add) {
    add ? armyValues.AddTroop() : armyValues.RemoveTroop();
    armyValues.SetCountText();
    SetTroopsColorTexts();
    if (campView) campView->SetDragTroopAnim();
}

void Army_Manager::SetupCampLocations(int gridSize) {
    const CampLocation& layout = content.LayoutFor(gridSize);
    for (size_t i = 0; i < layout.names.size(); ++i) {
        // Names and positions are parallel lists, so there must be a position for each name. Each
        // name must be exactly a kind's name, because the lookup gives null for others and the
        // result is followed at once.
        GetValuesBasedOnID(layout.names[i])->Camp->SetPosition(layout.positions[i]);
    }
}

void Army_Manager::SetCampsBasedOnLevel() {
    for (ArmyInspector& record : ArmyInspectorValues) record.SetCampBasedOnLevel();
}

void Army_Manager::SetCampTroopsStart() {
    for (ArmyInspector& record : ArmyInspectorValues) record.CheckCampTroopStart();
}

void Army_Manager::SetTroopsCanvasAndTexts() {
    for (ArmyInspector& record : ArmyInspectorValues) record.InitTexts();
}

void Army_Manager::SetTroopsColorTexts() {
    for (ArmyInspector& record : ArmyInspectorValues) {
        record.SetColorTexts(currentArmy, maxArmy, content.whiteColor, content.redColor);
    }
}

void Army_Manager::SetTroopsCanvasScale(float scale) {
    for (ArmyInspector& record : ArmyInspectorValues) record.Camp->worldCanvas->localScale = {scale, scale, 1};
}

void Army_Manager::SetTroopsCanvasVisibility(std::string_view visibilityID) {
    for (ArmyInspector& record : ArmyInspectorValues) record.Camp->worldCanvas->SetVisibility(visibilityID);
}

void Army_Manager::SetTroopSelectedCanvasVisibility(Army army, bool isSelected) {
    // Closing the tooltip puts the label back to the visibility that the player has saved. Opening
    // it leaves the label's visibility alone here.
    if (!isSelected) {
        GetValuesBasedOnID(army).Camp->worldCanvas->SetVisibility(PlayerPrefs_Settings::LoadTroopCanvasVisibility());
    }
    if (campView) campView->SetTroopInfo(army, isSelected, content.yellowColor, content.redColor);
}

void Army_Manager::SetTroopUpgrade(Army army) {
    // Visits every record, so the figure shown before is hidden in the same pass and at most one
    // kind's stays on the stage.
    for (ArmyInspector& record : ArmyInspectorValues) record.TroopUpgrade->SetActive(record.army == army);
}

}  // namespace muster
