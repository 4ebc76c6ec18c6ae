/*
 * Decides when a battle is over and passes its result to the current game mode. CheckBattleEnd
 * runs at the start and after a death, and starts one of two routines: one breaks a stalemate by
 * hurting all troops, whose deaths lead back to CheckBattleEnd, the other waits and then calls
 * GameOver. A siege wave that is won with enemies still to come leads to StartNextWave; the other
 * results in the three modes go through ShowResults, which resets the battle.
 */
#include <algorithm>

#include "battle/audio_manager.h"
#include "battle/bot_controller.h"
#include "battle/game_controller.h"

// How a battle comes to its end, and what follows in each mode.
namespace muster {
namespace {

constexpr float kEndDelay = 2;
// Waited twice, before the hit and again before health is set to zero, so the second step comes 4
// seconds after the stalemate is found.
constexpr float kStalemateDelay = 2;
constexpr float kStripSlideSeconds = 0.5f;

// The longer reach of the two decides, compared in squares: with reaches of 4 and 25, troops 4
// apart give 16 <= 25 and can fight.
bool EitherReachesTheOther(const BotController& one, const BotController& other) {
    const float reach = std::max(one.botInfo.attackDist_sqrd, other.botInfo.attackDist_sqrd);
    return !one.IsDead() && !other.IsDead() && SqrMagnitude(one.GetPos() - other.GetPos()) <= reach;
}

}  // namespace

void GameController::CheckBattleEnd() {
    if (!gameIsPlaying) return;
    // Tried once per battle or wave. It is false when a side is empty, so it never holds back the
    // ordinary ending below.
    if (!stationaryDestroyed && CheckStationaryUnreachable()) {
        stationaryDestroyed = true;
        Restart(destroyStationary, DestroyStationary_CR());
    } else if (useArmyManager && HasWipedOutSide()) {
        for (BotController* bot : AllBots()) bot->StopPlayingBattle();
        // Another death during the delay comes through here again and restarts it, which leaves
        // time for a win to turn into a draw.
        Restart(delayGameOver, DelayGameOver());
    }
}

bool GameController::CheckStationaryUnreachable() const {
    // The empty case has to go first, since all_of is true for an empty list.
    if (HasWipedOutSide() || !std::ranges::all_of(player_bots, &BotController::IsStationary) ||
        !std::ranges::all_of(enemy_bots, &BotController::IsStationary)) {
        return false;
    }
    return std::ranges::none_of(player_bots, [this](const BotController* own) {
        return std::ranges::any_of(enemy_bots, [own](const auto* foe) { return EitherReachesTheOther(*own, *foe); });
    });
}

Routine GameController::DestroyStationary_CR() {
    co_await Seconds(kStalemateDelay);
    for (BotController* bot : AllBots()) bot->ReceiveDamage({.damage = bot->botInfo.health, .isUnscaled = true});

    // An ability may have softened that hit on both sides.
    co_await Seconds(kStalemateDelay);
    if (HasWipedOutSide()) co_return;
    for (BotController* bot : AllBots()) {
        // Sets health directly, past the damage rules that may have softened the first hit.
        // Tutorial troops are spared.
        if (!bot->botInfo.is_tutorial_bot) bot->botInfo.health = 0;
    }
}

Routine GameController::DelayGameOver() {
    co_await Seconds(kEndDelay);
    // The result is read from the lists after the wait, not when the delay began. If both sides
    // have troops by then, nothing happens.
    if (enemy_bots.empty()) {
        GameOver(player_bots.empty() ? BattleResult::Draw : BattleResult::Win);
    } else if (player_bots.empty()) {
        GameOver(BattleResult::Defeat);
    }
}

void GameController::GameOver(BattleResult result) {
    switch (ui_Manager->GetGameMode()) {
        case GameMode::Arena_Mode: return EndArenaMatch(result);
        case GameMode::Levels_Mode: return ShowResults(result);
        case GameMode::Siege_Mode: return EndSiegeWave(result);
        case GameMode::None: return;
    }
}

void GameController::EndArenaMatch(BattleResult result) {
    ShowResults(result);
    switch (result) {
        case BattleResult::Win: return multiplayerController->Send_Won();
        case BattleResult::Draw: return multiplayerController->Send_Draw();
        case BattleResult::Defeat: return multiplayerController->Send_Lost();
    }
}

void GameController::EndSiegeWave(BattleResult result) {
    siege_Manager->SetSiegeProgress();
    const int siege = siege_Manager->GetTargetSiege();
    // Counts the deaths of the whole siege, not of this wave: with 40 troops in total, 39 dead
    // leave it standing and 40 take it, even if the last fight was a draw.
    const bool isTaken = siege_Manager->TotalSiegeArmyCount(siege) <= siege_Manager->DeadSiegeArmyCount(siege);
    if (isTaken && result != BattleResult::Defeat) {
        if (siege_Manager->CountSiegesCompleted() == 0) ui_Manager->OpenRate();
        ShowResults(result);
    } else if (result == BattleResult::Win) {
        StartNextWave();
    } else {
        // A drawn wave leaves nobody to face the next one.
        ShowResults(BattleResult::Defeat);
    }
}

void GameController::StartNextWave() {
    ui_Manager->CloseArmyInfoAnimation(kStripSlideSeconds, kStripSlideSeconds);
    siege_Manager->IncreaseWaveIndex();
    // Zeroes the march counters before the next wave is set up, so that its arrivals are matched
    // against its own departures.
    SiegeResetEverything();
    for (BotController* bot : player_bots) bot->botSiege.GoToDestination(bot->StartPos());
    siege_Manager->InitProgress();
    siege_Manager->SetSiegeWaveBattle();
}

void GameController::ShowResults(BattleResult result) {
    const bool isArenaDraw = result == BattleResult::Draw && ui_Manager->GetGameMode() == GameMode::Arena_Mode;
    ResetEverything();
    ui_Manager->SetResults(result);
    if (result == BattleResult::Defeat) {
        audio_Manager->Defeat();
    } else if (isArenaDraw) {
        audio_Manager->Draw();
    } else {
        audio_Manager->Victory();
    }
}

}  // namespace muster
