/*
 * Takes the time from an HTTP response and counts the seconds on from there. `RunAsyncInitialize`
 * starts the request, `Update` polls it, and a date that parses goes to `TakeTime`.
 */
#include "online/internet_validator.h"

#include "engine/core/settings.h"
#include "engine/store/player_prefs.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "state/player_prefs_saves.h"

namespace muster {

void InternetValidator::RunAsyncInitialize() {
    if (fetch) return;
    if (const auto url = Url::Parse("http", Settings::Get<std::string>("time_url"))) fetch.emplace(*url);
}

bool InternetValidator::HasGlobalTime(bool retry) {
    if (!hasGlobalTime && retry) RunAsyncInitialize();
    return hasGlobalTime;
}

void InternetValidator::Update() {
    if (!fetch || !fetch->IsDone()) return;
    const auto time = ParseHttpDate(fetch->Header("date").value_or(""));
    fetch.reset();
    // A failed parse clears the flag but leaves the old time and count, and `HasGlobalTime(true)`
    // can then fetch again.
    hasGlobalTime = time.has_value();
    if (time) TakeTime(*time);
}

void InternetValidator::OnApplicationPause(bool paused) {
    if (paused) fetch.reset();
}

void InternetValidator::TakeTime(DateTime time) {
    globalTime = time;
    StoreFirstDates();
    // `GetTime` adds these seconds to `globalTime`, so 40 left from an earlier count would turn
    // 12:00:00 into 12:00:40.
    secPassed = 0;
    Restart(count, CountTime());

    siegeManager->CheckCanAttackSiege();
    level_Manager->SetCheckShouldAddFlagOnStart();
    level_Manager->SetCheckShouldAddFlag(false);
}

void InternetValidator::StoreFirstDates() const {
    // Only the minimum date, which stands for nothing stored, is replaced.
    if (PlayerPrefs_Saves::LoadQuitTime() == kMinDate) PlayerPrefs_Saves::SaveQuitTime(globalTime);
    if (PlayerPrefs_Saves::LoadLastDayResetPVP() == kMinDate) PlayerPrefs_Saves::SaveLastDayResetdPVP(globalTime);
    PlayerPrefs::Save();
}

Routine InternetValidator::CountTime() {
    for (;;) {
        co_await Seconds(1);
        ++secPassed;
    }
}

}  // namespace muster
