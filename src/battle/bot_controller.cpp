/*
 * Puts a troop together from its parts and answers their questions about its side, type and
 * attacks. The kind's attack lists settle at construction which attack parts exist, and their
 * presence later decides the attack logic. After the stats are set, `Setup` readies the troop and
 * `StartPlayingBattle` lets its steps act. `AttackMelee` and `AttackRanged` then carry out
 * attacks, and do nothing for a dead troop or a missing attack part.
 */
#include "battle/bot_controller.h"

#include <algorithm>

#include "battle/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "state/layers.h"

namespace muster {
namespace {

// The first row whose limit lies above the completed count applies, so the order of the rows
// matters. With limits of 3 and 10, a player with 2 levels gets the first row and one with 3 gets
// the second. Past the last limit nothing is changed.
void EaseEarlyBattle(BotInfo& info, const GameController& controller) {
    if (!info.isBot1 || controller.ui_Manager->SkipsTutorial()) return;
    const int completed = controller.level_Manager->CountLevelsCompleted();
    const auto& rows = controller.Rules().easing;
    const auto row = std::ranges::find_if(rows, [&](const auto& easing) { return completed < easing.belowLevels; });
    if (row == rows.end()) return;
    info.damageBoost = row->damageBoost;
    info.is_tutorial_bot = row->takesNoDamage;
}

}  // namespace

BotController::BotController(TroopObject& troop, GameController& gameController)
    : offsetTimeFindTarget(Random::Range(0.0f, gameController.Rules().timeBetweenFindTarget)),
      troop(troop),
      gameController(gameController),
      botInfo(*this),
      botMovement(*this),
      botAnimation(*this),
      botSiege(*this),
      botSpecialAbility(*this),
      botParticles(*this),
      botAudio(troop, *gameController.audioBattleManager),
      animationEventListener(*this) {
    const ClientStats& client = troop.kind.stats.clientStats;
    if (!client.attackInfo_Melee.empty()) botAttack_melee.emplace(*this);
    if (!client.attackInfo_Ranged.empty()) botAttack_ranged.emplace(*this);
    troop.animator->SetListener(&animationEventListener);
}

// Easing and the layer both depend on `isBot1`, which `SetupStats` sets; called earlier, this
// would work with the default side.
void BotController::Setup(std::string name) {
    EaseEarlyBattle(botInfo, gameController);
    troop.name = std::move(name);
    troop.layer = GetBotLayer();
    botSpecialAbility.InitSpecialAbilities();
    botAnimation.InitializeSpeedMutlipliers();
}

void BotController::StartPlayingBattle() {
    startPos = GetPos();
    botMovement.EnableAgent(true);
    botMovement.SetSpeed();
    isPlayingBattle = true;
}

void BotController::StopPlayingBattle() {
    botMovement.StopAgent();
    isPlayingBattle = false;
}

bool BotController::IsFighting() const {
    return isPlayingBattle && gameController.GameIsPlaying();
}

// `NON_TANK` is a test on the broad type alone. Any other value matches if either the broad or the
// specific type equals it.
bool BotController::IsTroopType(TroopType type) const {
    const ClientStats& client = *botInfo.clientStats;
    if (type == TroopType::NON_TANK) return client.troopType != TroopType::TANK;
    return client.troopType == type || client.specificTroopType == type;
}

AttackLogic BotController::GetAttackLogic() const {
    if (!botAttack_ranged) return AttackLogic::MELEE;
    return botAttack_melee ? AttackLogic::RANGED_AND_MELEE : AttackLogic::RANGED;
}

int BotController::GetBotLayer() const {
    return IsBot1() ? Layers::Bot1 : Layers::Bot2;
}

unsigned BotController::GetEnemyLayerMask() const {
    return Layers::Mask(IsBot1() ? Layers::Bot2 : Layers::Bot1);
}

// With both kinds of attack, the squared distance decides: for a close range of 2 the limit is 4,
// so an enemy at 3 or 4 gets the blow and one at 5 the shot.
int BotController::GetSpecialAttackID() const {
    const bool strikes = botAttack_melee && (!botAttack_ranged || distFromEnemy <= botInfo.closeAttackDist_sqrd);
    return strikes ? botAttack_melee->NextAttack().specialAnimID : botAttack_ranged->NextAttack().specialAnimID;
}

float BotController::GetAttackSpeedMultiplier() const {
    return botInfo.clientStats->attackSpeedMultiplier + botSpecialAbility.AttackAnimBoost();
}

float BotController::GetMovementSpeedMultiplier() const {
    return botInfo.clientStats->movementSpeedMultiplier + botSpecialAbility.MovementAnimBoost();
}

void BotController::AttackMelee(AudioType audio) {
    if (IsDead() || !botAttack_melee) return;
    botAttack_melee->Attack();
    // Such a troop may die here with health left, so `isDead`, and not health, tells whether a
    // troop is gone. `Halt` later finds the state already `DEAD` and returns before it animates.
    if (botInfo.clientStats->isAutoDie) {
        DieLogic();
        // The blow's own clip shows this end, so no death is played after it.
        botState = BotState::DEAD;
    }
    PlayAttackAudio(audio);
    botParticles.PlayParticles_OnAttack();
}

void BotController::AttackRanged(AudioType audio) {
    if (IsDead() || !botAttack_ranged) return;
    botAttack_ranged->Attack();
    PlayAttackAudio(audio);
    botParticles.PlayParticles_OnAttack();
}

void BotController::PlayAttackAudio(AudioType audio) {
    botAudio.PlayAudio(audio == AudioType::NONE ? botInfo.clientStats->audioType : audio, GetPos());
}

void BotController::SetIsPlayingStationaryAttack(bool pinned) {
    isPlayingStationaryAttack = pinned;
    botMovement.SetSpeed();
}

void BotController::OnDisable() {
    botMovement.EnableAgent(false);
    botSiege.DisableObstacle();
}

void BotController::OnDestroy() {
    gameController.BotRemoved(*this);
}

}  // namespace muster
