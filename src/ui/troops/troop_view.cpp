/*
 * Writes a kind's record and saved progress into the widgets of a troop view, and the player's
 * stored experience into the gauge. ShowTroop reads the progress once and hands it to its helpers,
 * so that level, cards, price and ability agree with each other. The methods can be const because
 * they change the widgets and not the pointers to them. The layout must have set those pointers
 * before anything is shown.
 */
#include "ui/troops/troop_view.h"

#include <cctype>

#include "army/army_manager.h"
#include "army/display_sa_manager.h"
#include "engine/core/enum_names.h"
#include "progression/troop_upgrade.h"
#include "state/player_prefs_saves.h"
#include "ui/kit/general_gui.h"
#include "ui/troops/stat_gains.h"

namespace muster {
namespace {

/// "BeastSlayer" reads "Beast Slayer".
std::string SpacedWords(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // A space goes in only where a capital follows a small letter, so a run of capitals stays
        // together: "AOEDamage" is left as it is.
        if (std::isupper(letter) && !words.empty() && std::islower(words.back())) words += ' ';
        words += letter;
    }
    return words;
}

Sprite GetUpgradeSpriteBasedOnAmount(const UpgradeProgress& progress) {
    return progress.IsReady() ? general_Gui.upgrade : general_Gui.upgradeGray;
}

Color GetUpgradeColorBasedOnGold(bool canBuy) {
    return canBuy ? general_Gui.upgradeYellow : general_Gui.upgradeRed;
}

}  // namespace

bool HasAbillity(int level) {
    // The constant counts from 0 and `level` from 1. If the constant were 4, level 5 would be the
    // first with the ability.
    return level > kSpecialAbilityLevelIndex;
}

void ExpGauge::Show(int expForLevelUp, int expGained) {
    playerLevel->SetNumber(PlayerPrefs_Saves::LoadPlayerLevel());
    bar->SetRatio(PlayerPrefs_Saves::LoadExp(), expForLevelUp);
    // `info` is the bar's own label, so this text is written after SetRatio, lest the bar's text
    // replace it.
    if (expForLevelUp == 0) info->text = "Max Lvl";
    gained->text = "(+" + std::to_string(expGained) + ")";
    gained->SetActive(expGained != 0);
}

void TroopView_Gui::ShowTroop(const Army_Manager& army_Manager, const DisplaySA_Manager& displaySA_Manager,
                              Army army) const {
    const TroopKind& kind = army_Manager.roster[army];
    const UpgradeProgress progress = UpgradeProgress::Of(army_Manager, army);
    ShowSummary(kind, progress.level);
    cardProgress_Img->Show(kind.rarity, progress.level, progress.cards);
    ShowUpgradeButton(progress);
    stats->Show(kind, progress.level);
    // The gains replace the plain values that Show has just written, so the two calls can't change
    // places.
    if (progress.IsReady()) ShowNextLevelGains(*stats, kind, progress.level);
    ShowAbillity(kind, progress, displaySA_Manager);
}

void TroopView_Gui::ShowSummary(const TroopKind& kind, int level) const {
    name_Txt->text = kind.name;
    background_Img->sprite = GetBackGroundUpgradeBasedOnRarity(kind.rarity);
    rarity_Img->sprite = GetRaritySpriteBasedOnID(kind.rarity);
    rarity_Txt->text = EnumName(kind.rarity);
    rarity_Txt->color = general_Gui.ColorOf(kind.rarity);
    level_Txt->text = LevelText(level);
    type_Txt->text = EnumName(kind.troopType);
    description_Txt->text = kind.troopDescription;
}

void TroopView_Gui::ShowUpgradeButton(const UpgradeProgress& progress) const {
    // The button's picture depends on the cards and the price's colour on the gold, so a ready
    // kind can still show a red price.
    upgradeCard_Btn->sprite = GetUpgradeSpriteBasedOnAmount(progress);
    upgradeCard_Btn->icon->sprite = progress.AtTop() ? "icon_star" : general_Gui.goldSR;
    upgradeCard_Btn->price->text = progress.AtTop() ? "Max Lvl" : std::to_string(progress.GoldNeeded());
    upgradeCard_Btn->price->color = GetUpgradeColorBasedOnGold(PlayerPrefs_Saves::LoadGold() >= progress.GoldNeeded());
}

void TroopView_Gui::ResetAbillitiesRects() const {
    for (StatTile* line : AbillitiesRects) line->SetActive(false);
}

void TroopView_Gui::ShowAbillity(const TroopKind& kind, const UpgradeProgress& progress,
                                 const DisplaySA_Manager& display) const {
    abillity_Img->sprite = DisplaySA_Manager::GetDisplaySASprite(kind.abillityDisplay);
    abillity_Txt->text = SpacedWords(EnumName(kind.abillityDisplay));
    abillityDescription_Txt->text = kind.abillityDescription;
    abillityUnlockedMark->SetActive(HasAbillity(progress.level));
    lockedPanel->SetActive(!HasAbillity(progress.level));

    // Lines are switched on one by one below, so without this reset a kind with fewer numbers
    // would keep lines of the kind shown before.
    ResetAbillitiesRects();
    // A kind with no entry falls back to a default DisplaySA instead of failing.
    const DisplaySA ability = display.GetDisplaySABasedOnID(kind.army).value_or(DisplaySA{});
    for (std::size_t i = 0; const DisplaySAVar& number : ability.variables) {
        // `value` throws for a variable id that has no info, and `at` below throws if an ability
        // has more numbers than the layout has lines.
        const DisplaySAVarInfo info = DisplaySA_Manager::GetDisplaySAVarInfo(number.variableID).value();
        StatTile& line = *AbillitiesRects.at(i++);
        line.SetActive(true);
        line.icon->sprite = info.sprite;
        line.title->text = info.title;
        // The increase is joined on as plain text, so any sign or space between the two must be
        // part of the stored strings.
        line.value->text = number.variableValue + (progress.IsReady() ? number.increaseVariableValue : "");
    }
}

}  // namespace muster
