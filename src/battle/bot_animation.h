#pragma once

#include "state/battle_enums.h"

namespace muster {

class Animator;
class BotController;

/// Has a troop's animator follow its state.
class BotAnimation {
public:
    explicit BotAnimation(BotController& botController);

    /// Shows the troop's present state.
    void Animate();
    /// Sets the parameters for a state that is not the troop's own, as on the walk to a siege.
    void Show(BotState state);
    /// Sets how fast the attack and movement clips play, with the ability's boosts as they stand.
    void InitializeSpeedMutlipliers();

private:
    void ShowDeath();

    BotController& botController;
    Animator& thisAnimator;
    BotState lastBotState = BotState::IDLE;
    int specialAttackID = 0;
};

}  // namespace muster
