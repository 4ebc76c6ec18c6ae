#pragma once

#include "engine/scene/component.h"

namespace muster {

class Analytics;
class Level_Manager;

/// Sends the game's analytics events. At quit it tells, once per installation, whether the player has completed a
/// level, and once more if one who had not did so later.
class CustomEventsManager : public Component {
public:
    enum class PlayState { NONE, PLAYED, NOT_PLAYED, LATE_PLAYED };

    CustomEventsManager(Analytics& analytics, const Level_Manager& level_Manager)
        : analytics(analytics), level_Manager(level_Manager) {}

    void Send_LevelStart(int levelID);
    void Send_LevelWon(int levelID);
    void Send_LevelFailed(int levelID);
    void Send_SiegeWon(int siegeID);
    void Send_SiegeFailed(int siegeID);
    void Send_PlayedAd_Flags() { SendPlayedAd("PlayedAd_Flags"); }
    void Send_PlayedAd_Sieges() { SendPlayedAd("PlayedAd_Sieges"); }
    void Send_PlayedAd_Spinner() { SendPlayedAd("PlayedAd_Spinner"); }

    void Awake() override;
    void OnApplicationQuit() override;

private:
    static constexpr char key_sentPlayState[] = "sentPlayState";

    void SendPlayedAd(const char* event);
    void StorePlayState(PlayState state);
    void Send_Played();
    void Send_Not_Played();
    void Send_Late_Played();

    Analytics& analytics;
    const Level_Manager& level_Manager;
    PlayState sentPlayState = PlayState::NONE;
};

}  // namespace muster
