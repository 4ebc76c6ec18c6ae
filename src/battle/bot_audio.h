#pragma once

#include "engine/core/math.h"
#include "state/battle_enums.h"

namespace muster {

class AudioBattleManager;
class AudioSource;
class TroopObject;

/// Makes a troop's sounds: the battle's shared ones, and the looped one that its kind may carry.
class BotAudio {
public:
    BotAudio(TroopObject& troop, AudioBattleManager& audioBattleManager);

    void PlayAudio(AudioType type, Vec3 position);
    void PlayLocalAudio();
    void StopLocalAudio();

private:
    AudioBattleManager& audioBattleManager;
    AudioSource* localAudio = nullptr;
};

}  // namespace muster
