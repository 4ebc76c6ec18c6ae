#pragma once

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/battle_enums.h"

namespace muster {

class AudioSource;
struct SoundContent;

/// Plays the battle's sounds where they happen, from a few sources for each. A sound is dropped when it follows its
/// like too closely or finds no free source, so that a crowd striking at once does not stack up.
class AudioBattleManager : public Component {
public:
    explicit AudioBattleManager(const SoundContent& content) : content(content) {}

    /// `NONE` and `FIREBREATH` play nothing.
    void PlayAudio(AudioType type, Vec3 position);

    void Awake() override;

private:
    /// The sources of one sound. They all play the same clip, so they come free in turn.
    struct Sound {
        std::vector<AudioSource*> sources;
        size_t next = 0;
        double lastTime = -9999;
    };

    const SoundContent& content;
    std::map<AudioType, Sound> sounds;
};

}  // namespace muster
