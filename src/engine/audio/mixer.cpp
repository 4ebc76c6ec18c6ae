/*
 * Wraps SDL_mixer's channels behind voice numbers, so that a caller holding an old number cannot
 * disturb the sound that has since taken over its channel. Samples are loaded on first use and
 * kept until the mixer is destroyed.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/log.h"

namespace muster {

std::unique_ptr<Mixer> Mixer::Open() {
    constexpr int kSampleRate = 44100;
    constexpr int kBufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Chunks are freed while the device is still open; a failed load left a null, which
    // Mix_FreeChunk accepts.
    for (const auto& [file, chunk] : samples) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Start(const std::string& file, bool loop) {
    Mix_Chunk*& chunk = samples[file];
    // A file that failed to load stays null here, so the next start tries it again.
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return 0;
    Mix_Volume(channel, 0);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Overwriting the entry retires the channel's previous voice: if 12 replaces 7, Stop(7) finds
    // no channel.
    return voices[channel] = ++lastVoice;
}

void Mixer::SetLevel(int voice, float volume, float pan) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    const auto speaker = [](float away) { return static_cast<Uint8>(255 * std::clamp(1 - away, 0.0f, 1.0f)); };
    // A pan of 0.5 gives left 127 and right 255: the far speaker fades and the near one stays
    // full.
    Mix_SetPanning(channel, speaker(pan), speaker(-pan));
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * std::clamp(volume, 0.0f, 1.0f)));
}

void Mixer::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

int Mixer::ChannelOf(int voice) const {
    const auto found = std::ranges::find(voices, voice);
    // Channels that were never used hold 0, so voice 0 would otherwise match one of them.
    return voice == 0 || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

}  // namespace muster
