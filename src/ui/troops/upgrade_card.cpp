// One kind's card on the upgrade screen, the upgrade itself, and the panels that celebrate it.

#include <fmt/core.h>

#include "army/army_manager.h"
#include "battle/audio_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "progression/player_level_manager.h"
#include "progression/troop_upgrade.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/troops/collection_gui.h"
#include "ui/troops/stat_gains.h"
#include "ui/troops/troop_stage.h"
#include "ui/troops/upgrade_gui.h"
#include "ui/troops/upgrade_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

// Expects a refused result. A kind at its top level is only logged, before the fail sound is
// reached; too few cards adds the sound; what remains is treated as missing gold and shown to the
// player with the amount.
void ReportRefusal(Ui_Manager& ui, Army army, const UpgradeResult& result) {
    if (result.outcome == UpgradeResult::AtTop) return LogInfo("{} - Max Level", EnumName(army));
    ui.audio_Manager->MenuFail();
    if (result.outcome == UpgradeResult::TooFewCards) return LogInfo("Not Enough Cards");
    ui.ShowInfo(fmt::format("Not Enough Gold - Missing x{}", result.missingGold), "Gold");
}

}  // namespace

void UpgradePanel::BindCard() {
    // The press itself is silent because `Upgrade` plays the success sound and `ReportRefusal` the
    // fail sound, which would otherwise overlap with it.
    OnClick(upgrade_Gui.upgradeCard_Btn, [this] { CheckCanUpgrade(); }, PressSound::None);
    OnClick(upgrade_Gui.abillityInfo_Btn, [this] { OpenAbillityInfo(); });
    OnClick(upgrade_Gui.backAbillityInfo_Btn, [this] { CloseAbillityInfo(); }, PressSound::Back);
    OnClose(upgrade_Gui.backUpgradeCard_Btn, WhichGuiIsOpen::UpgradeCard_Gui, [this] { CloseUpgradeCard(); });
    OnClose(upgrade_Gui.closeLevelUpCard_Btn, WhichGuiIsOpen::LevelUpCard, [this] { CloseLevelUpCard(); });
    OnClose(upgrade_Gui.closePowerUp_Btn, WhichGuiIsOpen::PowerUp, [this] { ClosePowerUpPanel(); });
}

// Swaps the grid and the card in both directions from one flag, so exactly one of the two panels,
// with its own back button, is active afterwards. The stage object follows the card.
void UpgradePanel::ShowCardView(bool shown) {
    upgrade_Gui.upgradeViewPanel->SetActive(!shown);
    upgrade_Gui.back_Btn->SetActive(!shown);
    upgrade_Gui.upgradeCardPanel->SetActive(shown);
    upgrade_Gui.backUpgradeCard_Btn->SetActive(shown);
    upgrade_Gui.upgradeSetUp->SetActive(shown);
    // Done on opening as well as on closing, so that the info pop-up of one kind is never left
    // standing over the next one's card.
    CloseAbillityInfo();
    ui.SetWhichGuiIsOpen(shown ? WhichGuiIsOpen::UpgradeCard_Gui : WhichGuiIsOpen::Upgrade_Gui);
}

void UpgradePanel::OpenUpgradeCard() {
    // The view is switched first, so the stage object is already active when the troop is
    // presented on it.
    ShowCardView(true);
    SetUpgradeCardPanel();
}

void UpgradePanel::CloseUpgradeCard() {
    ShowCardView(false);
    // With no target, later calls of `SetUpgradeCardPanel` return at once instead of drawing a
    // card that is closed.
    targetArmy = Army::None;
}

void UpgradePanel::OpenAbillityInfo() {
    upgrade_Gui.abillityInfoPanel->SetActive(true);
}

void UpgradePanel::CloseAbillityInfo() {
    upgrade_Gui.abillityInfoPanel->SetActive(false);
}

void UpgradePanel::ShowTroop(const TroopView_Gui& view, Army army) {
    view.ShowTroop(*ui.army_Manager, displaySA_Manager, army);
    stage->Present(army, *view.stageWindow);
}

void UpgradePanel::SetUpgradeCardPanel() {
    // While the collection is in front, the stage is its own.
    if (targetArmy == Army::None || ui.collection_Gui->IsShown()) return;
    ShowTroop(upgrade_Gui, targetArmy);
    upgrade_Gui.army_Img->sprite = ArmySp(targetArmy);
    const bool unlocked = HasAbillity(ui.army_Manager->GetArmyLevel(targetArmy));
    upgrade_Gui.abillityInfo_Btn->interactable = unlocked;
    upgrade_Gui.abillityInfo_Btn->grey = !unlocked;
    // The pop-up mirrors the card's own ability section, so these copies must come after
    // `ShowTroop` has filled the view for this kind.
    upgrade_Gui.abillityInfo_Img->sprite = upgrade_Gui.abillity_Img->sprite;
    upgrade_Gui.abillityInfo_Txt->text = upgrade_Gui.abillity_Txt->text;
    upgrade_Gui.abillityInfoDescription_Txt->text = upgrade_Gui.abillityDescription_Txt->text;
}

// The callback runs only when the upgrade went through. It redraws the card under the level-up
// panel first, then opens that panel with the experience gained.
void UpgradePanel::CheckCanUpgrade() {
    Upgrade(targetArmy, [this](int expGained) {
        SetUpgradeCardPanel();
        SetLevelUpCardPanel(expGained);
    });
}

// `UpgradeTroop` decides and applies the upgrade, and on a refusal nothing on the screen is
// refreshed. After a success the shared displays and the grid card are redrawn here, while
// `refresh` redraws the view of whoever called, since the collection uses this method too.
void UpgradePanel::Upgrade(Army army, const std::function<void(int)>& refresh) {
    const UpgradeResult result = UpgradeTroop(*ui.army_Manager, *ui.playerLevel_Manager, army);
    if (result.outcome != UpgradeResult::Done) return ReportRefusal(ui, army, result);

    upgradeDone = true;
    ui.profile->SetExpInfos();
    ui.profile->SetGoldTexts();
    UpdateViewContent(army);
    refresh(result.expGained);
    ui.camp->SetUpgradeIndicator_Txt();
    ui.army_Manager->SetTroopsColorTexts();
    stage->Celebrate();
    // Must follow `refresh`, which may open the level-up panel: the power-up panel hides that one
    // and has to be the last to set which GUI is open.
    if (result.playerLevelRose) SetPowerUpPanel();
    ui.audio_Manager->Upgrade();
}

void UpgradePanel::SetExpInfoLevelUpCard(ExpGauge& gauge, int expGained) const {
    const int level = PlayerPrefs_Saves::LoadPlayerLevel();
    gauge.Show(ui.playerLevel_Manager->GetExpForLevelUpBasedOnPlayerLevel(level), expGained);
}

void UpgradePanel::SetLevelUpCardPanel(int expGained) {
    const ArmyInspector& record = ui.army_Manager->GetValuesBasedOnID(targetArmy);
    upgrade_Gui.cardLevelUpPanel->SetActive(true);
    SetExpInfoLevelUpCard(*upgrade_Gui.experience, expGained);
    upgrade_Gui.levelUpCard_Rect->Show(record, record.level, ui.army_Manager->GetArmyCards(targetArmy));
    // This runs after a successful upgrade, so the record's level is the one just reached, and the
    // card, text and stats all show it.
    upgrade_Gui.infoLevelUp_Txt->text = LevelText(record.level);
    upgrade_Gui.levelUpStats->Show(record, record.level);
    MarkLastLevelGains(*upgrade_Gui.levelUpStats, record, record.level);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::LevelUpCard);
}

void UpgradePanel::CloseLevelUpCard() {
    upgrade_Gui.cardLevelUpPanel->SetActive(false);
    // Can go straight back to the upgrade card, because `CheckCanUpgrade` is the only way into
    // this panel.
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::UpgradeCard_Gui);
}

// Shows what the player's new level adds to the army limit, by comparing it with the level just
// below. With limits of 50 at level 3 and 60 at level 4, reaching level 4 shows "+10  (60)". It is
// called only after the player's level rose, so there is a level below to compare with.
void UpgradePanel::SetPowerUpPanel() {
    const int level = PlayerPrefs_Saves::LoadPlayerLevel();
    const int cap = ui.playerLevel_Manager->GetMaxArmyBasedOnPlayerLevel(level);
    const int gain = cap - ui.playerLevel_Manager->GetMaxArmyBasedOnPlayerLevel(level - 1);
    // Replaces the level-up panel instead of covering it, so closing the power-up panel leads
    // directly back to the card.
    upgrade_Gui.cardLevelUpPanel->SetActive(false);
    upgrade_Gui.powerUpPanel->SetActive(true);
    upgrade_Gui.powerInfo_Txt->text = fmt::format("+{}  ({})", gain, cap);
    upgrade_Gui.powerPlayerLevel_Txt->SetNumber(level);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::PowerUp);
}

void UpgradePanel::ClosePowerUpPanel() {
    upgrade_Gui.powerUpPanel->SetActive(false);
    // An upgrade can also start in the collection, so the screen to return to depends on whether
    // that is still shown.
    ui.SetWhichGuiIsOpen(ui.collection_Gui->IsShown() ? WhichGuiIsOpen::Collection_Gui
                                                      : WhichGuiIsOpen::UpgradeCard_Gui);
}

}  // namespace muster
