/*
 * Passes typed sounds on to the battle's shared manager, and runs one looping source on the troop
 * for kinds that name such a sound.
 */
#include "battle/bot_audio.h"

#include "army/troop_object.h"
#include "battle/audio_battle_manager.h"
#include "engine/audio/audio_source.h"

namespace muster {

BotAudio::BotAudio(TroopObject& troop, AudioBattleManager& audioBattleManager)
    : audioBattleManager(audioBattleManager) {
    const std::string& sound = troop.kind.effects.localAudio;
    // With no sound named, `localAudio` stays null, so playing and stopping must test it first.
    if (!sound.empty())
        localAudio = &troop.Add<AudioSource>(sound, AudioSource::Options{.loop = true, .positional = true});
}

void BotAudio::PlayAudio(AudioType type, Vec3 position) {
    audioBattleManager.PlayAudio(type, position);
}

void BotAudio::PlayLocalAudio() {
    if (localAudio) localAudio->Play();
}

void BotAudio::StopLocalAudio() {
    if (localAudio) localAudio->Stop();
}

}  // namespace muster
