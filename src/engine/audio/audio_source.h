#pragma once

#include <string>

#include "engine/scene/component.h"

namespace muster {

struct AudioClip;

/// Plays one sound, from its object's place if it is positional. It falls silent when its object is hidden or
/// destroyed.
class AudioSource : public Component {
public:
    struct Options {
        float volume = 1;
        bool loop = false;
        bool positional = false;
        bool ignoreListenerVolume = false;
    };

    explicit AudioSource(const std::string& sound);
    AudioSource(const std::string& sound, Options options);
    ~AudioSource() override;

    /// Plays from the start, cutting off its own earlier playing.
    void Play();
    void Stop();

    /// Judged by game time, so that it is the same with and without a sound device.
    bool IsPlaying() const;

    /// The sound's length in seconds.
    float Length() const;

    float Volume() const { return options.volume; }
    void SetVolume(float volume);
    void SetIgnoreListenerVolume(bool ignore);

    void OnDisable() override { Stop(); }

private:
    float AudibleVolume() const;
    void Remix() const;

    const AudioClip& clip;
    Options options;
    double endTime = 0;
    int voice = 0;
};

}  // namespace muster
