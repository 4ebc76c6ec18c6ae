#pragma once

#include <optional>

#include "army/troop_object.h"
#include "battle/animation_event_listener.h"
#include "battle/battle_content.h"
#include "battle/bot_animation.h"
#include "battle/bot_attack.h"
#include "battle/bot_audio.h"
#include "battle/bot_info.h"
#include "battle/bot_movement.h"
#include "battle/bot_particles.h"
#include "battle/bot_siege.h"
#include "battle/bot_special_ability.h"
#include "engine/core/signal.h"

namespace muster {

class GameController;

/// One hit on a troop, whatever deals it.
struct Hit {
    float damage = 0;
    bool isBigHit = false;
    BotController* fromWhom = nullptr;
    bool isReflectable = false;
    Vec3 damageCenter{0};  ///< Where a big hit comes from.
    bool hasDoT = false;
    float DoTAmount = 0;
    int DoTSeconds = 0;
    bool isUnscaled = false;  ///< Taken at its full value, without the battle's damage multiplier.
};

/// Makes a figure into a troop that fights on its own. It holds the troop's parts, its target and its state, and takes
/// one step with each physics step. Blows and shots are not its doing: the clips' events fire them.
class BotController : public Component {
public:
    BotController(TroopObject& troop, GameController& gameController);

    /// Readies the troop for its battle under a new name. `BotInfo::SetupStats` comes first.
    void Setup(std::string name);
    void StartPlayingBattle();
    void StopPlayingBattle();

    Vec3 GetPos() const { return botMovement.agent.Position(); }
    /// Where it stood when the battle began.
    Vec3 StartPos() const { return startPos; }
    BotState State() const { return botState; }
    bool IsFighting() const;
    bool IsStationary() const { return botInfo.speed == 0; }
    bool IsBot1() const { return botInfo.isBot1; }
    bool IsDead() const { return botInfo.isDead; }
    bool IsTroopType(TroopType type) const;
    AttackLogic GetAttackLogic() const;
    bool HasSpecialSearchTargetType() const { return botInfo.GetSearchTroopType() != TroopType::DEFAULT; }
    int GetLowPriority() const { return botInfo.clientStats->agentLowPriority; }
    int GetHighPriority() const { return botInfo.clientStats->agentHighPriority; }
    int GetBotLayer() const;
    unsigned GetEnemyLayerMask() const;
    float GetRemainingHealthPercent() const { return GetRemainingHealth() / botInfo.GetStartingHealth(); }
    float GetRemainingHealth() const { return botInfo.health; }

    /// The troop it is after, if that one lives.
    BotController* Target() const;
    bool HasClosestEnemy() const { return Target() != nullptr; }
    /// Whether the target is near enough for a blow, or else for a shot.
    bool IsTargetInAttackRange(bool isMelee);
    /// The animator's id for the attack that comes next.
    int GetSpecialAttackID() const;
    /// How fast its clips play, with the ability's boosts as they stand.
    float GetAttackSpeedMultiplier() const;
    float GetMovementSpeedMultiplier() const;

    /// Returns the damage taken. It never kills: the troop dies at its next `CheckShouldDie`.
    float ReceiveDamage(const Hit& hit);
    void CheckShouldDie();
    /// Where the hit that it took last came from, if that was a big one.
    std::optional<Vec3> RagdollDeathDir() const { return ragdollDeathDir; }

    void AttackMelee(AudioType audio);
    void AttackRanged(AudioType audio);
    /// Plays `audio` where the troop stands, or for `NONE` the kind's own attack sound.
    void PlayAttackAudio(AudioType audio);
    /// While set, an attack clip pins the troop in place.
    void SetIsPlayingStationaryAttack(bool pinned);
    bool IsPlayingStationaryAttack() const { return isPlayingStationaryAttack; }

    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Step();
    void Halt();
    bool HoldsAttack() const;
    void CalculateDistFromEnemy();
    void RefreshTarget();
    void FindTarget();
    void SetTarget(BotController* target);
    BotState FindBotState() const;
    BotState FindGuardState() const;
    BotState PaceFor(float squaredDistance) const;
    void Move();
    Vec3 Destination() const;
    bool EnemyInArea() const;
    float CalculateDistFromArea() const { return SqrMagnitude(botInfo.areaPos - GetPos()); }

    void FollowDebugSwitches();
    float DamageToTake(const Hit& hit);
    void DieLogic();
    void TargetDied();
    Routine Bury();

    Handle<BotController> closestEnemy;
    BotState botState = BotState::IDLE;
    BotState lastBotState = BotState::IDLE;  ///< The state of the last step that did more than hold an attack.
    float distFromEnemy = 0;                 ///< Squared.
    float nextTimeFindTarget = 0;
    float offsetTimeFindTarget;  ///< Spreads the troops' searches over time.
    bool isPlayingBattle = false;
    bool isPlayingStationaryAttack = false;

public:
    DebugSwitches debug;
    TroopObject& troop;
    GameController& gameController;
    BotInfo botInfo;
    BotMovement botMovement;
    BotAnimation botAnimation;
    BotSiege botSiege;
    std::optional<BotAttack_Melee> botAttack_melee;
    std::optional<BotAttack_Ranged> botAttack_ranged;
    BotSpecialAbility botSpecialAbility;
    BotParticles botParticles;
    BotAudio botAudio;

private:
    AnimationEventListener animationEventListener;
    Signal<> OnDieEvent;  ///< Heard by the troops whose target this is.
    std::optional<Vec3> ragdollDeathDir;
    Vec3 startPos{0};
};

}  // namespace muster
