/*
 * Carries a finished battle from its result to the saves, the results screen and the way back to
 * the camp. SetResults picks a path by game mode, which sets the title, hands its rewards to
 * SetRewards and writes the progress. BringIn then animates the panel in, and the continue button
 * leads through Continue to Leave, with the reward steps in between if something was granted. The
 * flag willGetReward links the two halves: SetRewards sets it, and Continue reads it after the
 * player's press.
 */
#include "ui/battle/results_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "army/army_manager.h"
#include "battle/audio_manager.h"
#include "battle/game_controller.h"
#include "engine/core/enum_names.h"
#include "engine/gui/widget_tweens.h"
#include "engine/store/player_prefs.h"
#include "online/game_server/network_utils.h"
#include "progression/arena_manager.h"
#include "progression/chest_manager.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "ui/battle/battle_hud.h"
#include "ui/battle/battlefield.h"
#include "ui/battle/game_gui.h"
#include "ui/battle/results_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/custom_events_manager.h"
#include "ui/levels/levels_panel.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr float kHudSeconds = 0.5f;
constexpr float kEntryDelay = 1;
constexpr float kEntrySeconds = 1.25f;

int TrophyChange(BattleResult result) {
    const NetworkUtils& match = NetworkUtils::Current();
    if (result == BattleResult::Win) return match.winTrophies;
    return result == BattleResult::Draw ? match.drawTrophies : match.loseTrophies;
}

}  // namespace

ResultsPanel::ResultsPanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Battle), results_Gui(Ui_Manager::Hold(ui.results_Gui)) {
    LayOut(results_Gui);
}

void ResultsPanel::Init() {
    OnClick(results_Gui.continue_Btn, [this] { Continue(); });
}

void ResultsPanel::SetResults(BattleResult battleResult) {
    const GameMode mode = ui.GetGameMode();
    ui.hud->ArenaGamePanelAnimation(kHudSeconds, 0);
    ui.hud->CloseArmyInfoAnimation(kHudSeconds, 0);
    results_Gui.arenaPanel->SetActive(mode == GameMode::Arena_Mode);
    results_Gui.tutorialStones->SetActive(ui.level_Manager->CountLevelsCompleted() == 0);
    results_Gui.resultsBackground_Img->sprite = battleResult == BattleResult::Win ? "results_win" : "results_defeat";

    // SetRewards runs only for the three modes below, so without this reset another mode would
    // keep the flag of the battle before.
    willGetReward = false;
    if (mode == GameMode::Levels_Mode) SetResultsLevels(battleResult);
    if (mode == GameMode::Siege_Mode) SetResultsSiege();
    if (mode == GameMode::Arena_Mode) SetResultsArena(battleResult);
    PlayerPrefs::Save();
    recorded(mode, willGetReward);

    BringIn();
    ui.audio_Manager->PlayMenuMusic();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Results_Gui);
}

void ResultsPanel::BringIn() {
    Widget& panel = *results_Gui.thisPanel;
    Tween::Kill(panel);
    Node(panel).Scale(1.2f).Alpha(0)->SetActive(true);
    Tween::Scale(panel, 1, kEntrySeconds).SetEase(Ease::OutCirc).SetDelay(kEntryDelay);
    Fade(panel, 1, kEntrySeconds).SetEase(Ease::OutCirc).SetDelay(kEntryDelay);

    // The delay grows before each use, so the tiles spring up at 1.35, 1.5 and 1.65 seconds and so
    // on.
    for (float delay = kEntryDelay + 0.2f; RewardTile * tile : results_Gui.ResultsRewardsTRs)
        SpringUp(*tile, delay += 0.15f);
    if (results_Gui.rays->ActiveSelf()) {
        Delay(kEntryDelay + 0.2f, [this] { results_Gui.sparkles->Burst(theme::kGold, 760); });
    }
}

void ResultsPanel::SetResultsLevels(BattleResult battleResult) {
    const int level = ui.levels->SelectedLevel();
    const bool isWon = battleResult == BattleResult::Win;
    // A draw counts as a defeat here, in the title as well as in the event sent.
    results_Gui.SetTitle(isWon ? BattleResult::Win : BattleResult::Defeat);
    // Whether the level was completed already is read before the win is saved below. In the other
    // order a first win could look like a repeat and grant nothing.
    SetLevelRewards(battleResult, level, ui.level_Manager->IsLevelCompleted(level));

    if (!isWon) return ui.customEventsManager->Send_LevelFailed(level);
    ui.customEventsManager->Send_LevelWon(level);
    PlayerPrefs_Saves::SaveLevelsCompleted(level + 1);
}

void ResultsPanel::SetLevelRewards(BattleResult battleResult, int selectedLevel, bool isLevelCompleted) {
    const bool isFirstWin = battleResult == BattleResult::Win && !isLevelCompleted;
    SetRewards(isFirstWin, ui.level_Manager->GetValuesLevelRewards(selectedLevel));
}

void ResultsPanel::SetResultsSiege() {
    Siege_Manager& sieges = *ui.siege_Manager;
    const int siege = sieges.GetTargetSiege();
    // The outcome comes from the siege itself and not from the battle's result, which SetResults
    // does not pass on.
    const bool isCompleted = sieges.IsSiegeCompleted(siege);
    results_Gui.SetTitle(isCompleted ? BattleResult::Win : BattleResult::Defeat);
    // SetSiegeRewards asks for the target siege again, so it runs before the new count is saved,
    // while the saves are still those from which the siege was read above.
    SetSiegeRewards(isCompleted);

    if (!isCompleted) return ui.customEventsManager->Send_SiegeFailed(siege);
    ui.customEventsManager->Send_SiegeWon(siege);
    PlayerPrefs_Saves::SaveSiegesCompleted(siege + 1);
    sieges.SkipAttackTime();
}

void ResultsPanel::SetSiegeRewards(bool isSiegeCompleted) {
    SetRewards(isSiegeCompleted, ui.siege_Manager->GetValuesSiegeRewards(ui.siege_Manager->GetTargetSiege()));
}

void ResultsPanel::SetResultsArena(BattleResult battleResult) {
    results_Gui.SetTitle(battleResult);
    // The rewards come before the new trophies are saved, so the chest tier is asked for while the
    // saves still hold the count from before this battle.
    SetArenaRewards(battleResult);
    ShowArenaPlayers(battleResult);

    const int change = TrophyChange(battleResult);
    const int trophies = SaturatingAdd(PlayerPrefs_Saves::LoadTrophies(), change);
    // The format writes the sign in any case: 30 gives "+30", -20 gives "-20" and 0 gives "+0",
    // which takes the good colour.
    results_Gui.trophiesReward_Txt->text = fmt::format("{:+}", change);
    results_Gui.trophiesReward_Txt->color = change < 0 ? theme::kBad : theme::kGood;
    PlayerPrefs_Saves::SaveTrophies(trophies);
    PlayerPrefs_Saves::SaveTrophiesMax(trophies);
    ui.profile->SetTrophiesTexts();
}

void ResultsPanel::SetArenaRewards(BattleResult battleResult) {
    // A negative saved count is raised to 0, so the index below cannot fall before the start of
    // the table. With 2 received, entry 2, the third, comes next.
    const int received = std::max(PlayerPrefs_Saves::LoadRewardsReceived(), 0);
    if (battleResult != BattleResult::Win || received >= PlayerPrefs_Saves::RewardsReceivedMax)
        return SetRewards(false, {});

    // This is a copy, so the drawn chest name goes into this reward and leaves the manager's table
    // as it was.
    std::vector rewards{ui.arena_Manager->Rewards.at(received)};
    if (rewards[0].isRandom) rewards[0].rewardID = EnumName(ui.chestManager->GetNextChestType());
    SetChestsTier(rewards, Ui_Manager::GetChestTierBasedOnCurrentTrophies());
    SetRewards(true, rewards);
    PlayerPrefs_Saves::SaveRewardsReceived(1);
}

void ResultsPanel::ShowArenaPlayers(BattleResult battleResult) {
    results_Gui.victoryPlayer_Img->SetActive(battleResult == BattleResult::Win);
    results_Gui.victoryEnemy_Img->SetActive(battleResult == BattleResult::Defeat);
    results_Gui.arenaNamePlayer_Txt_Txt->text = PlayerPrefs_Settings::LoadName();
    results_Gui.arenaPlayerLevel_Txt->SetNumber(PlayerPrefs_Saves::LoadPlayerLevel());
    // The enemy's name and level are taken from the texts of the battle screen, so those must
    // still show this opponent when the results are set.
    results_Gui.arenaNameEnemy_Txt_Txt->text = ui.game_Gui->gameNameEnemy_Txt->text;
    results_Gui.arenaEnemyLevel_Txt->text = ui.game_Gui->gameEnemyLevel_Txt->text;
}

void ResultsPanel::SetRewards(bool completedFirstTime, const std::vector<Reward>& rewards) {
    willGetReward = completedFirstTime;
    results_Gui.SetRewardsPanels(completedFirstTime);
    if (completedFirstTime) {
        results_Gui.SetRewardTiles(rewards);
        ui.rewards->GetRewards(rewards);
    }
    SetRewardsStones();
}

void ResultsPanel::SetRewardsStones() {
    const Army_Manager& army = *ui.army_Manager;
    std::vector<StoneItem*> shown;
    for (const auto& [rarity, item] : results_Gui.stones) {
        item->SetActive(std::ranges::count(army.RaritiesEnemyArmy, rarity) > 0);
        item->label->text = RatioText(army.GetDead(rarity), army.GetTotal(rarity));
        if (item->ActiveSelf()) shown.push_back(item);
    }
    const int count = static_cast<int>(shown.size());
    // Only the items shown take a place in the row, so a hidden rarity leaves no gap. With common
    // and epic alone, epic takes the second place of two.
    for (int i = 0; i < count; ++i) shown[i]->PlaceAt({CenteredX(i, count, 150), 20});
    ui.rewards->GetRewardsStones();
}

void ResultsPanel::Continue() {
    results_Gui.SetPanel(false);
    // Without a reward no step can unlock a troop, so the way out is taken at once. Otherwise
    // Leave waits as the callback of the reward steps, which tell it the troop.
    if (!willGetReward) return Leave(Army::None);
    ui.rewards->OpenSteps([this](Army troopUnlocked) { Leave(troopUnlocked); });
}

void ResultsPanel::Leave(Army troopUnlocked) {
    ui.gameController->ResetPools();
    ui.siege_Manager->castles->SetActive(false);
    ui.hud->CloseGamePanel();
    CloseBattlefield(ui);

    // The camp opens first, so that it is what shows should the mode's own panel refuse to open.
    OpenCamp(ui);
    ui.camp->SetButtonsBasedOnProgress();
    // A new troop clears the flag, and its card is opened after the signal, so that it follows
    // whatever the listeners do.
    left(ui.GetGameMode(), troopUnlocked == Army::None);
    if (troopUnlocked != Army::None) ui.camp->SetNewTroopPanel(troopUnlocked);
}

}  // namespace muster
