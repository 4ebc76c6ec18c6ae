#pragma once

#include <map>
#include <string>

#include "army/camp_view.h"
#include "engine/scene/component.h"

namespace muster {

class AudioSource;
struct SoundContent;

/// Plays the sounds of the menus, the camp and the results, and switches between the two music tracks.
class Audio_Manager : public Component, public CampSounds {
public:
    explicit Audio_Manager(const SoundContent& content);
    ~Audio_Manager() override;

    static inline Audio_Manager* Instance = nullptr;

    /// The volumes of the two tracks while music is on.
    const float musicVolume;
    const float musicBattleVolume;

    void MenuClick() { Play("menu_click"); }
    void MenuClickBack() { Play("menu_click_back"); }
    void MenuFail() { Play("menu_fail"); }
    void InApp() { Play("in_app"); }
    void ChestReward() { Play("chest_reward"); }
    void FinalChestReward() { Play("final_chest_reward"); }
    void Upgrade() { Play("upgrade"); }
    void TapOnTroop() override { Play("tap_on_troop"); }
    void TapOnCamp() override { Play("tap_on_camp"); }
    void TroopPlace() override { Play("troop_place"); }
    void TroopPlaceFail() override { TroopPlace(); }
    void TroopDrag() override { Play("tap_drag"); }
    void Defeat() { Play("defeat"); }
    void Victory() { Play("victory"); }
    void Draw() { Play("draw"); }

    /// The volume of every sound but the music.
    static void SetAudioListernerVolume(float volume);
    void SetMusicVolume(float backgroundMusicValue, float battleMusicValue);
    void PlayMenuMusic();
    void PlayBattleMusic();

    /// Applies the stored sound and music settings, and starts the menu music.
    void Awake() override;

private:
    void Play(const std::string& sound);

    std::map<std::string, AudioSource*> sources;
    AudioSource* music_Audio = nullptr;
    AudioSource* musicBattle_Audio = nullptr;
};

}  // namespace muster
