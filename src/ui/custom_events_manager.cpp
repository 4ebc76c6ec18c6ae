/*
 * Turns game events into analytics calls and keeps a small saved state about whether the player
 * has completed a level. `Awake` loads that state, and quitting compares it with the completed
 * levels to decide whether an event is due.
 */
#include "ui/custom_events_manager.h"

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/store/player_prefs.h"
#include "progression/level_manager.h"

namespace muster {

void CustomEventsManager::Awake() {
    if (!PlayerPrefs::HasKey(key_sentPlayState)) StorePlayState(PlayState::NONE);
    sentPlayState = static_cast<PlayState>(PlayerPrefs::GetInt(key_sentPlayState));
}

// A first session without a completed level stores NOT_PLAYED; a later one that ends with a level
// completed stores LATE_PLAYED. Neither branch matches PLAYED or LATE_PLAYED, so those states are
// final.
void CustomEventsManager::OnApplicationQuit() {
    const bool hasPlayed = level_Manager.CountLevelsCompleted() > 0;
    if (sentPlayState == PlayState::NONE) {
        // The state is saved before the event goes out, so an interrupted quit cannot send it
        // again next time.
        StorePlayState(hasPlayed ? PlayState::PLAYED : PlayState::NOT_PLAYED);
        hasPlayed ? Send_Played() : Send_Not_Played();
    } else if (sentPlayState == PlayState::NOT_PLAYED && hasPlayed) {
        StorePlayState(PlayState::LATE_PLAYED);
        Send_Late_Played();
    }
}

void CustomEventsManager::StorePlayState(PlayState state) {
    sentPlayState = state;
    // The enumerator's number is what is saved, so reordering `PlayState` would change the meaning
    // of existing saves.
    PlayerPrefs::SetInt(key_sentPlayState, static_cast<int>(state));
    PlayerPrefs::Save();
}

void CustomEventsManager::Send_Played() {
    analytics.CustomEvent("Played");
}

void CustomEventsManager::Send_Not_Played() {
    analytics.CustomEvent("Not_Played");
}

void CustomEventsManager::Send_Late_Played() {
    analytics.CustomEvent("Late_Played");
}

void CustomEventsManager::Send_LevelStart(int levelID) {
    LogInfo("Send_LevelStart{}", levelID);
    analytics.LevelStart(levelID);
}

void CustomEventsManager::Send_LevelWon(int levelID) {
    LogInfo("Send_LevelWon{}", levelID);
    analytics.LevelComplete(levelID);
}

void CustomEventsManager::Send_LevelFailed(int levelID) {
    LogInfo("Send_LevelFailed{}", levelID);
    analytics.LevelFail(levelID);
}

void CustomEventsManager::Send_SiegeWon(int siegeID) {
    analytics.CustomEvent(fmt::format("SiegeWon_{}", siegeID));
}

void CustomEventsManager::Send_SiegeFailed(int siegeID) {
    analytics.CustomEvent(fmt::format("SiegeFailed_{}", siegeID));
}

void CustomEventsManager::SendPlayedAd(const char* event) {
    LogInfo("Send_{}", event);
    analytics.CustomEvent(event);
}

}  // namespace muster
