/*
 * Keeps two looping music tracks and a set of interface sounds as sources on its own object. The
 * sound setting acts through the listener's volume, which the tracks ignore, and the music setting
 * through the volumes of the tracks themselves. `Awake` has to run before the music methods, as it
 * creates both tracks.
 */
#include "battle/audio_manager.h"

#include "battle/battle_content.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "state/player_prefs_settings.h"

namespace muster {

Audio_Manager::Audio_Manager(const SoundContent& content)
    : musicVolume(content.musicVolume), musicBattleVolume(content.musicBattleVolume) {
    Instance = this;
}

Audio_Manager::~Audio_Manager() {
    // A newer manager may have taken over `Instance` by now, and its pointer must survive.
    if (Instance == this) Instance = nullptr;
}

void Audio_Manager::Awake() {
    const AudioSource::Options track{.loop = true, .ignoreListenerVolume = true};
    music_Audio = &Object().Add<AudioSource>("music_camp", track);
    musicBattle_Audio = &Object().Add<AudioSource>("music_battle", track);

    SetAudioListernerVolume(PlayerPrefs_Settings::LoadSoundSetUp() ? 1 : 0);
    const bool musicIsOn = PlayerPrefs_Settings::LoadMusicSetUp();
    SetMusicVolume(musicIsOn ? musicVolume : 0, musicIsOn ? musicBattleVolume : 0);
    PlayMenuMusic();
}

void Audio_Manager::SetAudioListernerVolume(float volume) {
    Audio::SetListenerVolume(volume);
}

void Audio_Manager::SetMusicVolume(float backgroundMusicValue, float battleMusicValue) {
    music_Audio->SetVolume(backgroundMusicValue);
    musicBattle_Audio->SetVolume(battleMusicValue);
}

void Audio_Manager::PlayMenuMusic() {
    music_Audio->Play();
    musicBattle_Audio->Stop();
}

void Audio_Manager::PlayBattleMusic() {
    music_Audio->Stop();
    musicBattle_Audio->Play();
}

void Audio_Manager::Play(const std::string& sound) {
    AudioSource*& source = sources[sound];
    // A new name gets a null entry, which the reference then fills, so later plays reuse the
    // source.
    if (!source) source = &Object().Add<AudioSource>(sound);
    source->Play();
}

}  // namespace muster
