#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/facade.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"

namespace muster {

class Mixer;

/// A sound that the build made from its recipe in data/sounds.
struct AudioClip {
    std::string name;
    float length = 0;
};

/// The game's ears and its sounds. It stays silent, and loads no samples, until it is given a device.
class Audio : public Facade<Audio> {
public:
    Audio();
    ~Audio();

    /// Opens the sound device; where there is none, the game plays on in silence.
    void OpenDevice();

    /// Holds or resumes everything that plays.
    void SetPaused(bool paused);

    /// The sound of that name. Throws DataError when the build made none.
    static const AudioClip& Clip(const std::string& name);

    /// Whether the build made a sound of that name.
    static bool HasClip(const std::string& name);

    /// The volume, 0 to 1, that every source follows unless it ignores the listener.
    static float ListenerVolume() { return Current().listenerVolume; }
    static void SetListenerVolume(float volume);

    /// The object from which positional sounds are heard; without one they play in the middle, at full volume.
    static void SetListener(GameObject* listener) { Current().listener = listener; }

    /// Raised with the name of each sound that starts and can be heard.
    Signal<const std::string&> soundPlayed;

private:
    friend class AudioSource;

    static const std::map<std::string, AudioClip>& Clips();

    std::map<std::string, AudioClip> clips;
    std::unique_ptr<Mixer> mixer;
    Signal<> listenerVolumeChanged;
    Handle<GameObject> listener;
    float listenerVolume = 1;
};

}  // namespace muster
