// The army manager's troop objects: making them, laying grid texts out, and tallying the enemy.
#include <algorithm>

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "army/troop_agents.h"
#include "engine/core/enum_names.h"
#include "engine/render/model_renderer.h"
#include "state/army_text.h"
#include "state/layers.h"
#include "state/player_prefs_saves.h"

namespace muster {

namespace {

/// Makes a troop into a figure that rests on a grid and can be pressed.
void MakeFigure(TroopObject& troop) {
    troop.Rest();
    // It is pressed where it is drawn.
    troop.layer = Layers::TroopGrid;
    // The camp is lit with shadows on, so the figure casts its own.
    troop.shadow->SetActive(false);
}

// Handles that no longer lead to a troop are skipped, and the list is emptied at the end, so a
// second call finds nothing to do.
void DestroyAll(std::vector<Handle<TroopObject>>& troops) {
    for (const Handle<TroopObject>& troop : troops) {
        if (troop) troop->Destroy();
    }
    troops.clear();
}

// Looks the rarity up with find instead of the index operator, which would insert an entry and so
// cannot work on a const map. A rarity never tallied counts as 0.
int CountOf(const std::map<Rarity, int>& tally, Rarity rarity) {
    const auto entry = tally.find(rarity);
    return entry == tally.end() ? 0 : entry->second;
}

}  // namespace

// Creates the troop under spawnParent, or under the world's root if that is null. A troop for
// battle is handed to the agents if there are any; one that is not for battle becomes a resting
// figure.
TroopObject& Army_Manager::InstantiateTroop(bool willBatle, Army army, Vec3 spawnPos, Quat spawnRot,
                                            GameObject* spawnParent) {
    GameObject& parent = spawnParent ? *spawnParent : GetWorld().Root();
    TroopObject& troop = parent.CreateChild<TroopObject>(std::string(EnumName(army)), roster[army]);
    troop.SetPosition(spawnPos);
    troop.SetRotation(spawnRot);
    // This must come before MakeFigure, which replaces the layer with that of the grid.
    troop.layer = Layers::Troop;
    if (!willBatle) {
        MakeFigure(troop);
    } else if (agents) {
        agents->AddAgent(troop);
    }
    return troop;
}

void Army_Manager::DestroyTroop(TroopObject& troop, bool setCurrentArmy) {
    // The cost and the count are taken back while the troop still exists, since both are read from
    // its kind. This mirrors the first two steps of EnlistTroop; pass false for a troop that was
    // never enlisted, or the totals drop too far.
    if (setCurrentArmy) {
        SetCurrentArmy(-troop.kind.armyCost);
        SetAddRemoveTroop(GetValuesBasedOnID(troop.kind.army), false);
    }
    troop.Destroy();
}

void Army_Manager::EnlistTroop(TroopObject& troop) {
    SetCurrentArmy(troop.kind.armyCost);
    SetAddRemoveTroop(GetValuesBasedOnID(troop.kind.army), true);
    grid_Manager->Place(troop);
}

void Army_Manager::SetArmyBlue(TroopObject& troop) const {
    troop.model->sideColor = content.blueArmy;
}

void Army_Manager::SetArmyRed(TroopObject& troop) const {
    troop.model->sideColor = content.redArmy;
}

// The record names only the primary cell. The footprint derived from it and the kind's cell type
// gives the centre to stand on, so a kind that covers several cells is placed in the middle of
// them.
TroopObject& Army_Manager::LayOut(bool willBatle, Army army, CellID primary, GameObject* parent) {
    return InstantiateTroop(willBatle, army, Footprint(primary, roster[army].cellType).Center(), Euler({0, 90, 0}),
                            parent);
}

// Without agents this does nothing, so the callers need not check for them.
void Army_Manager::SetupStats(TroopObject& troop, int level, bool isBot1) {
    if (agents) agents->SetupStats(troop, troop.kind.stats, level, isBot1);
}

// In battle the troops go into ArmyPlayer with the level the player has for the kind. In the camp
// they are enlisted instead, which adds to the current army and takes up grid cells, and
// ArmyPlayer stays as it was.
bool Army_Manager::SetGridArmyPlayer(std::string_view gridPlayer, bool willBattle) {
    const GridParent* grid = willBattle ? grid_Manager->gridPlayer_Parent : grid_Manager->gridCamp_Parent;
    const ArmyText<GridRecord> text = ReadGrid(gridPlayer);
    // Whatever records were read are laid out before the verdict on the text is returned, so a
    // result of false can still leave troops standing.
    for (const auto& [cell, army] : text.records) {
        TroopObject& troop = LayOut(willBattle, army, cell, grid->troops);
        SetArmyBlue(troop);
        if (willBattle) {
            ArmyPlayer.emplace_back(&troop);
            SetupStats(troop, GetValuesBasedOnID(army).level, true);
        } else {
            EnlistTroop(troop);
        }
    }
    return text.IsSound();
}

bool Army_Manager::SetGridArmyEnemy(std::string_view gridEnemy, const std::vector<ArmyValues>& armyValues,
                                    bool willBattle) {
    const ArmyText<GridRecord> text = ReadGrid(gridEnemy);
    for (const auto& [cell, army] : text.records) {
        TroopObject& troop = LayOut(willBattle, army, cell, grid_Manager->gridEnemy_Parent->troops);
        SetArmyRed(troop);
        // Outside battle the troop is a mere figure: it gets no stats and is not listed, so
        // ResetArmyEnemy does not reach it.
        if (!willBattle) continue;
        ArmyEnemy.emplace_back(&troop);
        // The grid text holds no levels, so they are looked up by the kind's name; a kind missing
        // from armyValues fights at level 1.
        const auto entry = std::ranges::find(armyValues, EnumName(army), &ArmyValues::nameID);
        SetupStats(troop, entry == armyValues.end() ? 1 : entry->GetArmyLevel(0), false);
    }
    return text.IsSound();
}

bool Army_Manager::SetGridArmySpectate(std::string_view gridSpectate) {
    const ArmyText<GridRecord> text = ReadGrid(gridSpectate);
    for (const auto& [cell, army] : text.records) {
        // With no parent given, the troops stand under the world's root until SetArmyParent moves
        // them.
        TroopObject& troop = LayOut(false, army, cell, nullptr);
        SetArmyBlue(troop);
        // A spectated army stands in an arena, where shadows are off.
        troop.shadow->SetActive(true);
        // Listing the figures here lets ResetArmyPlayer and SetArmyParent handle a spectated army
        // like a fighting one.
        ArmyPlayer.emplace_back(&troop);
    }
    return text.IsSound();
}

void Army_Manager::ResetArmyPlayer() {
    DestroyAll(ArmyPlayer);
}

void Army_Manager::ResetArmyEnemy() {
    // The wave is ended before its troops are destroyed, so that the release does not outlive the
    // army.
    waveRelease.Stop();
    wavePlot.reset();
    DestroyAll(ArmyEnemy);
}

void Army_Manager::SetArmyParent(GameObject* parent) {
    for (const auto* side : {&ArmyPlayer, &ArmyEnemy}) {
        for (const Handle<TroopObject>& troop : *side) {
            if (troop) troop->SetParent(parent);
        }
    }
}

// Works from the saved grid, not from the troops in the scene, and joins each record with the
// player's present level of that kind.
std::string Army_Manager::ReturnGridArmyValuesInString() const {
    std::vector<ArmyValues> entries;
    const ArmyText<GridRecord> grid = ReadGrid(PlayerPrefs_Saves::LoadGrid());
    for (const GridRecord& record : grid.records)
        CountTroop(entries, record.army, GetValuesBasedOnID(record.army).level);
    return WriteSummary(entries);
}

// All or nothing: one fault in the text and no entry is returned. The cell types are then filled
// in from the roster.
std::optional<std::vector<ArmyValues>> Army_Manager::ConvertGridArmyValuesFromString(std::string_view str) const {
    ArmyText<ArmyValues> summary = ReadSummary(str);
    if (!summary.IsSound()) return std::nullopt;
    for (ArmyValues& entry : summary.records) entry.cellType = roster[entry.army].cellType;
    // The move is needed because records is a member of a local; returned plainly, it would be
    // copied.
    return std::move(summary.records);
}

// Adds to what is already tallied. Two entries of one rarity with counts 3 and 4 list that rarity
// twice and raise its total by 7; a sum too large for the type saturates instead of overflowing.
void Army_Manager::SetRaritiesEnemyArmy(const std::vector<ArmyValues>& armyLevel) {
    for (const ArmyValues& entry : armyLevel) {
        RaritiesEnemyArmy.push_back(entry.rarity);
        totalArmy[entry.rarity] = SaturatingAdd(totalArmy[entry.rarity], entry.armyCount);
    }
}

void Army_Manager::DeadArmyCountBasedOnRarity(Army army) {
    ++deadArmy[RarityOf(army)];
}

int Army_Manager::GetDead(Rarity rarity) const {
    return CountOf(deadArmy, rarity);
}

int Army_Manager::GetTotal(Rarity rarity) const {
    return CountOf(totalArmy, rarity);
}

}  // namespace muster
