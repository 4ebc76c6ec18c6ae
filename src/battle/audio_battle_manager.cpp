/*
 * Creates a fixed set of positional sources for each battle sound and plays them in rotation,
 * dropping a request that comes too soon or finds the next source busy.
 */
#include "battle/audio_battle_manager.h"

#include "battle/battle_content.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace muster {

void AudioBattleManager::Awake() {
    for (const auto& [type, sound] : content.battle) {
        const std::string name = AssetName(type);
        const AudioSource::Options options{.volume = sound.volume, .positional = true};
        for (int count = 0; count < sound.sources; ++count) {
            sounds[type].sources.push_back(&Object().CreateChild(name).Add<AudioSource>(name, options));
        }
    }
}

void AudioBattleManager::PlayAudio(AudioType type, Vec3 position) {
    const auto found = sounds.find(type);
    // A sound set up with no sources has no entry either, so the modulo below never divides by
    // zero.
    if (found == sounds.end()) return;
    Sound& sound = found->second;
    AudioSource& source = *sound.sources[sound.next];
    // Testing the next source is enough: it started longest ago, so while it is busy the others
    // are too.
    if (static_cast<float>(Time::Precise() - sound.lastTime) < content.timeBetween || source.IsPlaying()) return;

    source.Object().SetPosition(position);
    source.Play();
    sound.next = (sound.next + 1) % sound.sources.size();
    sound.lastTime = Time::Precise();
}

}  // namespace muster
