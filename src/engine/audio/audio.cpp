/*
 * Keeps the table of built sounds, the optional mixer and the listener's volume, which audio
 * sources read through the current Audio.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
    mixer = Mixer::Open();
}

void Audio::SetPaused(bool paused) {
    if (mixer) mixer->SetPaused(paused);
}

const std::map<std::string, AudioClip>& Audio::Clips() {
    auto& clips = Current().clips;
    // The table is filled on first use. Audio sources keep references into it, so entries must
    // stay put while sources live.
    if (clips.empty()) {
        for (const auto& [sound, length] : DataNode::Load(AssetPath("sounds/lengths.json")).Members()) {
            clips[sound] = {sound, length.As<float>()};
        }
    }
    return clips;
}

bool Audio::HasClip(const std::string& name) {
    return Clips().contains(name);
}

const AudioClip& Audio::Clip(const std::string& name) {
    const auto& clips = Clips();
    const auto clip = clips.find(name);
    if (clip == clips.end()) throw DataError(DataPath("sounds") + ": has no sound \"" + name + "\"");
    return clip->second;
}

void Audio::SetListenerVolume(float volume) {
    // The volume is stored before the signal is raised, because the sources read it back while
    // they handle the signal.
    Current().listenerVolume = volume;
    Current().listenerVolumeChanged();
}

}  // namespace muster
