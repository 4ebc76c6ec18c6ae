/*
 * Runs the camp screen: it wires the buttons and the field to the managers, and shows or hides the
 * menus by the saved progress. Init does the wiring and sets the first state, and ResultsPanel
 * calls SetButtonsBasedOnProgress again after a battle. Two methods share the levels button:
 * SetModeButtons resets it by completed levels, then SetLevelsButtonBasedOnArmy has the last word
 * while no level has been won. The latter keeps the step last shown in stepIndexLevelsButton, so
 * that a change of step is animated once.
 */
#include "ui/camp/camp_panel.h"

#include <fmt/core.h>

#include "army/army_manager.h"
#include "army/drag_troop_manager.h"
#include "engine/gui/pointer_area.h"
#include "engine/store/player_prefs.h"
#include "engine/tween/tween.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/profile_texts.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

/// The completed levels from which each menu is shown.
constexpr int kCollectionLevels = 1;
constexpr int kExtrasLevels = 3;
constexpr int kShopLevels = 4;
/// The completed levels at which the hints to upgrade a troop end.
constexpr int kUpgradeHintLevels = 2;
/// Up to this power the levels button keeps its bar hidden.
constexpr int kFirstStepPower = 3;
constexpr float kModeSpacing = 200;

// The click handlers keep these IDs as string views, so the text behind them has to last as long
// as the buttons.
std::array<std::pair<SlotButton*, std::string_view>, 3> Slots(const Camp_Gui& camp_Gui) {
    return {{{camp_Gui.loadGrid1_Btn, PlayerPrefs_Saves::LoadGrid1},
             {camp_Gui.loadGrid2_Btn, PlayerPrefs_Saves::LoadGrid2},
             {camp_Gui.loadGrid3_Btn, PlayerPrefs_Saves::LoadGrid3}}};
}

void ShowLocked(MenuButton& button, const Sprite& sprite, int done, int needed) {
    button.sprite = sprite;
    button.progress->SetActive(true);
    button.progress->SetRatio(done, needed);
}

}  // namespace

CampPanel::CampPanel(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Camp), camp_Gui(ui.Hold(ui.camp_Gui)) {
    LayOut(camp_Gui);
}

void CampPanel::Init() {
    InitTroopCanvasVisibility();
    SetLoadButtons(PlayerPrefs_Saves::LoadGridID());
    SetUpgradeIndicator_Txt();
    BindField();
    BindArmyTools();
    OnClick(camp_Gui.closeNewTroop_Btn, [this] { CloseNewTroopCard(); });
    SetButtonsBasedOnProgress();
    // The progress call above may have started an animation of the bar on the levels button.
    // Passing false kills it and sets the final scale at once, so the camp opens without it.
    SetLevelsButtonBasedOnArmy(false);
    camp_Gui.menus->SetActive(!ui.army_Manager->levelEditing.setLevels);
    ui.profile->Show(*camp_Gui.profile);
    ui.profile->Show(*camp_Gui.gold_Btn, *camp_Gui.gems_Btn);
}

void CampPanel::BindField() {
    DragTroop_Manager* drag = ui.dragTroop_Manager;
    // The handlers copy the pointer when Init runs, so the manager has to be set by then and to
    // outlive the surface.
    camp_Gui.fieldSurface->onDown.Add([drag](const PointerEvent& event) { drag->OnPointerDown(event); });
    camp_Gui.fieldSurface->onDrag.Add([drag](const PointerEvent& event) { drag->OnDrag(event); });
    camp_Gui.fieldSurface->onUp.Add([drag](const PointerEvent& event) { drag->OnPointerUp(event); });
}

void CampPanel::BindArmyTools() {
    for (const auto& slot : Slots(camp_Gui)) {
        OnClick(slot.first, [this, gridID = slot.second] {
            // The selection is dropped first, before the grid it was made on is replaced by that
            // of the other army.
            ui.dragTroop_Manager->ResetSelected(false, true);
            ui.grid_Manager->ResetAndLoadGridBasedOnID(gridID);
            SetLoadButtons(gridID);
        });
    }
    OnClick(camp_Gui.troopCanvasVisibility_Btn, [this] { SetTroopCanvasVisibility(); });
    OnClick(camp_Gui.resetGrid_Btn, [this] { OpenResetConfirm(); });
    OnClick(camp_Gui.resetGridConfirm_Btn, [this] {
        ui.grid_Manager->ResetGrid(true);
        CloseResetConfirm();
    });
    OnClose(
        camp_Gui.closeResetGridConfirm_Btn, WhichGuiIsOpen::ResetConfirm, [this] { CloseResetConfirm(); },
        PressSound::Click);
}

void CampPanel::SetLoadButtons(std::string_view gridID) {
    // The question before clearing gets its number here, so it names the selected army by the time
    // the dialog opens. An ID that matches no slot leaves the three shaded and the question
    // unchanged.
    for (const auto& [button, id] : Slots(camp_Gui)) {
        const bool selected = id == gridID;
        button->shade->SetActive(!selected);
        ButtonAnim::SetRestScale(*button, selected ? 1.1f : 0.95f);
        if (selected)
            camp_Gui.infoConfirm_Txt->text = fmt::format("Are You Sure You Want To Clear Army {} ?", button->number);
    }
}

void CampPanel::SetUpgradeIndicator_Txt() {
    const int ready = ui.army_Manager->GetArmyCardsCanBeUpgradedCount();
    camp_Gui.upgradeIndicator->SetCount(ready);
    camp_Gui.upgradeIndicatorCollection->SetCount(ready);
}

void CampPanel::SetButtonsBasedOnProgress() {
    const int levels = PlayerPrefs_Saves::LoadLevelsCompleted();
    const bool named = !PlayerPrefs_Saves::LoadPvPCode().empty();
    camp_Gui.leaderboard_Btn->SetActive(named);
    camp_Gui.extras_Btn->SetActive(levels >= kExtrasLevels);
    camp_Gui.shop_Btn->SetActive(levels >= kShopLevels);
    camp_Gui.collection_Btn->SetActive(levels >= kCollectionLevels);
    camp_Gui.upgrade_Btn->SetActive(false);

    // Both buttons get the mark, but the collection button is shown only from 1 completed level.
    // Its mark can therefore be seen at exactly 1 level, and only before a first upgrade.
    const bool hintUpgrade = levels < kUpgradeHintLevels && !ui.army_Manager->GetArmyUpgraded();
    camp_Gui.upgrade_Btn->mark->SetActive(hintUpgrade);
    camp_Gui.collection_Btn->mark->SetActive(hintUpgrade);
    SetModeButtons(levels, PlayerPrefs_Saves::LoadSiegesCompleted(), named);
}

void CampPanel::SetModeButtons(int levels, int sieges, bool named) {
    // The open modes stand in a centred row from the right, followed by the next one, which is locked.
    const std::array buttons{camp_Gui.levels_Btn, camp_Gui.siege_Btn, camp_Gui.arena_Btn};
    const std::array sprites{camp_Gui.challenges, camp_Gui.siege, camp_Gui.arena};
    // The count of unlocked modes is 0 before the first win, 1 with the levels, 2 with the sieges
    // and 3 with the arena. Completed sieges are looked at only once enough levels are done, so
    // the order of the tests matters.
    const int open = levels == 0 ? 0 : levels < ui.siegeCompletedLevels ? 1 : sieges < ui.arenaCompletedSieges ? 2 : 3;
    const int shown = std::min(open + 1, 3);
    for (int i = 0; i < 3; ++i) {
        buttons[i]->SetActive(i < shown);
        // With two buttons shown the x values are 100 and -100; with three they are 200, 0 and
        // -200. A single button stands at 0.
        buttons[i]->localPosition.x = kModeSpacing * static_cast<float>(shown - 1 - 2 * i) / 2;
        buttons[i]->sprite = sprites[i];
        // Only the newest open mode is marked, and the arena loses its mark once a PvP code is
        // saved.
        buttons[i]->mark->SetActive(i == open - 1 && (open != 3 || !named));
        buttons[i]->progress->SetActive(false);
    }
    if (open == 0) camp_Gui.levels_Btn->sprite = camp_Gui.challengesLocked;
    if (open == 1) ShowLocked(*camp_Gui.siege_Btn, camp_Gui.siegeLocked, levels, ui.siegeCompletedLevels);
    if (open == 2) ShowLocked(*camp_Gui.arena_Btn, camp_Gui.arenaLocked, sieges, ui.arenaCompletedSieges);
    // A lost first battle comes back here with an army that has opened the levels already.
    SetLevelsButtonBasedOnArmy(true);
}

void CampPanel::SetLevelsButtonBasedOnArmy(bool useAnimation) {
    using enum LevelsButtonStep;
    // After the first win the state set by SetModeButtons stands, and the power of the army no
    // longer matters to this button.
    if (HasWonALevel()) return;
    const int power = ui.army_Manager->currentArmy;
    // If currentArmyLevelTutorial were 10, a power of 3 would be Empty, 4 to 9 Growing and 10
    // Ready.
    const LevelsButtonStep now = power <= kFirstStepPower              ? Empty
                                 : power < ui.currentArmyLevelTutorial ? Growing
                                                                       : Ready;
    camp_Gui.canvasTutorial->SetActive(now != Ready && lastDragTroopAnimArmyInspector);
    camp_Gui.dragCaption->SetActive(now == Empty);
    camp_Gui.levels_Btn->sprite = now == Ready ? camp_Gui.challenges : camp_Gui.challengesLocked;
    camp_Gui.levels_Btn->mark->SetActive(now == Ready);

    ProgressBar& badge = *camp_Gui.levels_Btn->progress;
    badge.SetRatio(power, ui.currentArmyLevelTutorial);
    if (now != Empty) badge.SetActive(true);
    // The exchange stores the new step whether or not the method returns here. Troops added within
    // one step thus move only the ratio and do not restart the animation.
    if (std::exchange(stepIndexLevelsButton, now) == now && useAnimation) return;
    const float scale = now == Growing ? 1.15f : 0;
    Tween::Kill(badge);
    if (!useAnimation) return badge.SetScale(scale);
    // Growing starts from nothing, so that the bar springs up; the other steps shrink it to 0 from
    // the scale it has.
    if (now == Growing) badge.SetScale(0);
    Tween::Scale(badge, scale, 0.4f).SetEase(now == Growing ? Ease::OutBack : Ease::InBack);
}

void CampPanel::SetCampArmyText() {
    const Army_Manager& army = *ui.army_Manager;
    // While levels are edited the power stands alone, without the maximum.
    camp_Gui.campArmy_Txt->text =
        army.levelEditing.setLevels ? std::to_string(army.currentArmy) : RatioText(army.currentArmy, army.maxArmy);
    CampArmyTextAnimation();
    SetLevelsButtonBasedOnArmy(true);
}

void CampPanel::CampArmyTextAnimation() {
    Pulse(*camp_Gui.power, 1.1f);
}

void CampPanel::SetResetGridButton() {
    const bool hasTroops = ui.army_Manager->currentArmy != 0;
    camp_Gui.resetGrid_Btn->interactable = hasTroops;
    camp_Gui.resetGrid_Btn->sprite = hasTroops ? "button_round_wood" : "button_round_grey";
    camp_Gui.resetGrid_Btn->icon->sprite = hasTroops ? camp_Gui.resetGrid : camp_Gui.resetGridDisabled;
}

void CampPanel::OpenResetConfirm() {
    camp_Gui.resetGridConfirmPanel->SetActive(true);
    // The record of which screen is open has to change together with the panel; CloseResetConfirm
    // sets it back to the camp.
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::ResetConfirm);
}

void CampPanel::CloseResetConfirm() {
    camp_Gui.resetGridConfirmPanel->SetActive(false);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void CampPanel::SetTroopCanvasVisibility() {
    using Choice = PlayerPrefs_Settings;
    const std::string mode = Choice::LoadTroopCanvasVisibility();
    // The choice goes round from all to count to none and back to all. A saved value that is none
    // of these is kept, so a press then changes nothing.
    const std::string next = mode == Choice::AllVisible     ? Choice::CountVisible
                             : mode == Choice::CountVisible ? Choice::NoVisible
                             : mode == Choice::NoVisible    ? Choice::AllVisible
                                                            : mode;
    Choice::SaveTroopCanvasVisibility(next);
    PlayerPrefs::Save();
    // The mode is read back from the preferences there, so the new choice has to be stored first.
    InitTroopCanvasVisibility();
}

void CampPanel::InitTroopCanvasVisibility() {
    const std::string mode = PlayerPrefs_Settings::LoadTroopCanvasVisibility();
    SetTroopCanvasVisibilityButtonSpriteBasedOnID(mode);
    ui.army_Manager->SetTroopsCanvasVisibility(mode);
}

void CampPanel::SetTroopCanvasVisibilityButtonSpriteBasedOnID(std::string_view mode) {
    // A mode that matches none of the three leaves the icon as it was.
    Sprite& sprite = camp_Gui.troopCanvasVisibility_Btn->icon->sprite;
    if (mode == PlayerPrefs_Settings::AllVisible) sprite = camp_Gui.allVisible;
    if (mode == PlayerPrefs_Settings::CountVisible) sprite = camp_Gui.countVisible;
    if (mode == PlayerPrefs_Settings::NoVisible) sprite = camp_Gui.noVisible;
}

void CampPanel::ShowInfo(std::string_view info, Vec3 position, bool useIcon, std::string_view iconID) {
    ui.ShowInfo(info, position, useIcon, iconID);
}

void CampPanel::SetInputOnTop(bool onTop) {
    // As the last sibling the surface lies over the menus and takes their presses; as the first it
    // gets only those that they leave.
    onTop ? camp_Gui.fieldSurface->SetAsLastSibling() : camp_Gui.fieldSurface->SetAsFirstSibling();
}

bool CampPanel::HasWonALevel() {
    return PlayerPrefs_Saves::LoadLevelsCompleted() > 0;
}

}  // namespace muster
