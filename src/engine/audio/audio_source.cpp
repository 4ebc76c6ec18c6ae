/*
 * Plays a sound on two tracks: an end time on the game's clock, which is kept even without a
 * device, and a mixer voice when there is one. Play sets up both and Stop clears both, while Remix
 * pushes volume and place to the voice. A voice of 0 means that there is nothing to mix.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/paths.h"

namespace muster {

namespace {

/// A positional sound is at full volume within this distance, and at half at twice the distance.
constexpr float kFullVolumeDistance = 22;

}  // namespace

AudioSource::AudioSource(const std::string& sound) : AudioSource(sound, Options()) {}

// An unknown sound throws here, so Play can rely on the clip.
AudioSource::AudioSource(const std::string& sound, Options options) : clip(Audio::Clip(sound)), options(options) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    // Stopping first also removes the old subscription, so the Add below leaves only one.
    Stop();
    Audio& audio = Audio::Current();
    endTime = options.loop ? std::numeric_limits<double>::infinity() : Time::Precise() + clip.length;
    // Raised before the mixer is checked, so listeners hear of the sound in a silent game too.
    if (AudibleVolume() > 0) audio.soundPlayed(clip.name);
    if (!audio.mixer) return;
    voice = audio.mixer->Start(AssetPath("sounds/" + clip.name + ".wav"), options.loop);
    audio.listenerVolumeChanged.Add(*this, [this] { Remix(); });
    // The mixer starts voices at volume 0, so without this the sound would stay inaudible.
    Remix();
}

void AudioSource::Stop() {
    endTime = 0;
    Audio& audio = Audio::Current();
    if (!audio.mixer) return;
    audio.mixer->Stop(std::exchange(voice, 0));
    audio.listenerVolumeChanged.Remove(*this);
}

bool AudioSource::IsPlaying() const {
    return Time::Precise() < endTime;
}

float AudioSource::Length() const {
    return clip.length;
}

void AudioSource::SetVolume(float volume) {
    options.volume = volume;
    Remix();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    options.ignoreListenerVolume = ignore;
    Remix();
}

float AudioSource::AudibleVolume() const {
    return options.volume * (options.ignoreListenerVolume ? 1 : Audio::ListenerVolume());
}

void AudioSource::Remix() const {
    if (voice == 0) return;
    const Audio& audio = Audio::Current();
    const bool isPlaced = options.positional && audio.listener;
    const Vec3 offset = isPlaced ? audio.listener->InverseTransformPoint(Object().Position()) : Vec3(0);
    // At distance 44 this is 22 / 44, or half volume; nearer than 22 it stays at 1.
    const float falloff = kFullVolumeDistance / std::max(glm::length(offset), kFullVolumeDistance);
    audio.mixer->SetLevel(voice, AudibleVolume() * falloff, Normalized(offset).x);
}

}  // namespace muster
