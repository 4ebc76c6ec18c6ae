/*
 * Keeps a troop kind's camp in step with its record: the model, the idle figure and the labels are
 * written from the level and the counts. The setters only push values out, so whoever changes a
 * field calls the matching one afterwards.
 */
#include "army/army_inspector.h"

#include <fmt/core.h>

#include "army/camp_content.h"
#include "army/camp_label.h"
#include "army/camp_object.h"
#include "army/troop_object.h"
#include "engine/gui/label.h"
#include "engine/render/model_renderer.h"

namespace muster {

std::string ArmyInspector::CountText() const {
    return fmt::format("{}/{}", currentCount, maxCount);
}

void ArmyInspector::SetLevel(int newLevel) {
    level = newLevel;
    // Level 1 reads entry 0 of the stats, and a level outside them throws. The limit is set before
    // the refresh, because the count label and the idle figure depend on it.
    maxCount = CopiesAtLevel();
    RefreshCamp();
}

void ArmyInspector::RefreshCamp() {
    SetTroopAvailable();
    InitTexts();
    SetCampBasedOnLevel();
    CheckCampTroopStart();
}

void ArmyInspector::SetTroopAvailable() {
    Camp->SetActive(isAvailable);
}

void ArmyInspector::InitTexts() {
    SetInfoText();
    SetCostText();
    SetCountText();
}

void ArmyInspector::SetInfoText() {
    if (isAvailable) Camp->worldCanvas->info_Txt->text = fmt::format("{} - Lvl {}", name, level);
}

void ArmyInspector::SetCostText() {
    if (isAvailable) Camp->worldCanvas->cost_Txt->SetNumber(armyCost);
}

void ArmyInspector::SetCountText() {
    if (isAvailable) Camp->worldCanvas->count_Txt->text = CountText();
}

void ArmyInspector::SetColorTexts(int currentArmy, int maxArmy, Color white, Color red) {
    // Filling the cap exactly is allowed: with 95 of 100 used, a cost of 5 stays white and 6 turns
    // red.
    Camp->worldCanvas->cost_Txt->color = maxArmy < currentArmy + armyCost ? red : white;
    Camp->worldCanvas->count_Txt->color = CanAddTroop() ? white : red;
}

void ArmyInspector::SetCampBasedOnLevel() {
    if (isAvailable) Camp->building->SetModel(content.CampModel(camp, level));
}

void ArmyInspector::CheckCampTroopStart() {
    if (isAvailable) Camp->figure->SetActive(CanAddTroop());
}

void ArmyInspector::CheckCampTroopOnBeginDrag() {
    // The copy in hand is not counted yet. With 2 of 3 placed, the drag takes the last one, so the
    // figure goes; CheckCampTroopOnEndDrag decides again from the count.
    if (isAvailable && currentCount >= maxCount - 1) Camp->figure->SetActive(false);
}

}  // namespace muster
