#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace muster {

/// The sound device. A playing sound is a voice, named by a number that is never 0 and never used again.
class Mixer {
public:
    /// The device, or null with a log line when none opens.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// Starts the file silently; 0 when every channel is busy or the file cannot be read.
    int Start(const std::string& file, bool loop);

    /// Sets a voice's volume (0 to 1) and its place between the left (-1) and the right (1) speaker.
    void SetLevel(int voice, float volume, float pan);
    void Stop(int voice);
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 48;

    Mixer() = default;

    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> samples;
    std::array<int, kChannels> voices{};
    int lastVoice = 0;
};

}  // namespace muster
