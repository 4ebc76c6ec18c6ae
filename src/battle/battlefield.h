#pragma once

#include "battle/audio_battle_manager.h"
#include "battle/audio_manager.h"
#include "battle/camera_battle_manager.h"
#include "battle/game_controller.h"

namespace muster {

/// The battle's managers, built and joined to each other and to the army field. Make it inside `World::Build`, then set
/// the references of `gameController` that lead out of it: the interface, the levels, the sieges and the arena.
struct Battlefield {
    Battlefield(GameObject& parent, const BattleContent& content, Army_Manager& army_Manager);

    GameObject& root;
    /// Hidden at first. While it is shown it takes the drags that no panel takes.
    GameObject& gameCamera;
    Audio_Manager& audio_Manager;
    GameController& gameController;
    CameraBattleManager& cameraBattleManager;
};

}  // namespace muster
