/*
 * Carries out one troop's attacks, in melee and at range. A sequence of indices decides which
 * attack is next, and it moves on when an attack has been carried out. A `Landing` describes the
 * hit and goes either to a single target or to the enemies found in a sphere; `GiveDamage` turns
 * it into the request that the victim receives. A shot comes in two parts: `Attack` launches the
 * projectile, and `RangedAttackLanded` deals the damage at the landing point.
 */
#include "battle/bot_attack.h"

#include "battle/bot_controller.h"
#include "battle/game_controller.h"
#include "battle/pools.h"
#include "battle/projectile_movement.h"
#include "engine/render/model_renderer.h"

namespace muster {
namespace {

constexpr int kMostAreaHits = 50;
constexpr float kDebugBigDamage = 1e12f;
/// How far toward the attacker a hit's centre lies, so that a victim right at the centre is thrown away from it.
constexpr float kBlowCenterShift = 0.1f;
constexpr float kShotCenterShift = 0.2f;
/// The joint that holds the projectile about to be fired.
constexpr char kHeldProjectile[] = "ammo";

/// A cone covers all that is near and in front, and beyond that whatever lies close enough to `forward`.
bool IsInsideCone(const AttackInfo_Melee& attack, Vec3 forward, Vec3 offset) {
    const float cosine = glm::dot(forward, Normalized(offset));
    const bool isNear = SqrMagnitude(offset) <= attack.hemisphereRadius * attack.hemisphereRadius;
    // With a hemisphere radius of 1 and a threshold of 0.8, an enemy 0.5 away at a cosine of 0.3
    // is inside, but one 3 away at the same angle is not. The far end is bounded by the radius of
    // the sphere search in `StrikeCone`.
    return (isNear && cosine >= 0) || cosine > attack.ConeAngleToDot();
}

}  // namespace

int BotAttack::AttackIndex() const {
    // The sequence holds indices, not attacks: 0, 0, 1 uses the first attack twice and then the
    // second. The same index picks the attack's damage in the level's numbers.
    return (*botController.botInfo.attackSequence)[sequenceIndex];
}

void BotAttack::NextAttackSequence() {
    if (++sequenceIndex == std::ssize(*botController.botInfo.attackSequence)) sequenceIndex = 0;
}

void BotAttack::HitTarget(BotController* target, const Landing& landing) {
    if (!target) return;
    if (botController.debug.big_damage) target->ReceiveDamage({.damage = kDebugBigDamage, .fromWhom = &botController});
    // The ability is told before the damage falls, and again afterwards if any was dealt. Area
    // hits go straight to `GiveDamage` and reach neither call.
    botController.botSpecialAbility.AttackPreLanded(*target);
    const float dealt = GiveDamage(*target, landing);
    if (dealt > 0) botController.botSpecialAbility.DealtDamage(dealt, *target);
}

void BotAttack::HitArea(Vec3 point, float radius, const Landing& landing, const std::function<bool(Vec3)>& isInside) {
    std::array<GameObject*, kMostAreaHits> buffer;
    Navigation& navigation = botController.GetWorld().System<Navigation>();
    for (const GameObject* found : navigation.OverlapSphere(point, radius, botController.GetEnemyLayerMask(), buffer)) {
        BotController* enemy = botController.gameController.GetBotController(found->name);
        // Without a filter the whole sphere counts. With one, an enemy is judged by its position
        // alone.
        if (enemy && (!isInside || isInside(enemy->GetPos()))) GiveDamage(*enemy, landing);
    }
}

Vec3 BotAttack::WorldPoint(Vec3 local) const {
    // Scale comes first, then rotation, then the troop's position. At scale 2 and without
    // rotation, a local (0, 1, 1) lies at (0, 2, 2) from the troop.
    return botController.GetPos() + botController.troop.Rotation() * (botController.troop.WorldScale() * local);
}

Vec3 BotAttack::TowardAttacker(Vec3 point, float distance) const {
    return point + Normalized(botController.GetPos() - point) * distance;
}

float BotAttack::GiveDamage(BotController& target, const Landing& landing) {
    const ServerLevelStats& level = *botController.botInfo.serverLevelStats;
    // The boost is a flat addition: 10 for the level and a boost of 3 make 13.
    const float damage = level.damage[landing.attackIndex] + botController.botInfo.damageBoost;
    return target.ReceiveDamage({.damage = botController.debug.no_damage ? 0 : damage,
                                 .isBigHit = landing.attack.isBigHit,
                                 .fromWhom = &botController,
                                 .isReflectable = landing.attack.isReflectable,
                                 .damageCenter = landing.damageCenter,
                                 .hasDoT = landing.attack.hasDOT,
                                 .DoTAmount = landing.attack.hasDOT ? level.DOTAmount[landing.attackIndex] : 0,
                                 .DoTSeconds = landing.attack.DOTSeconds});
}

const AttackInfo_Melee& BotAttack_Melee::NextAttack() const {
    return botController.botInfo.clientStats->attackInfo_Melee[AttackIndex()];
}

void BotAttack_Melee::StartAttackMelee() {
    // Remembers whom the swing was aimed at, so that the blow in `Strike` goes to that enemy even
    // if the troop picks another target in between.
    lastTargetedEnemy = botController.Target();
}

void BotAttack_Melee::Attack() {
    const AttackInfo_Melee& attack = NextAttack();
    // `attack` still refers to the blow just made after the sequence moves on, so the sound below
    // matches it. A single blow out of range keeps its place in the sequence but is still heard.
    if (Strike(attack)) NextAttackSequence();
    if (!attack.hasLocalAudio) botController.PlayAttackAudio(attack.specialAudio);
}

bool BotAttack_Melee::Strike(const AttackInfo_Melee& attack) {
    if (attack.botAttackType == AttackType::SHPERE) {
        const Vec3 point = WorldPoint(attack.sphereCenterOffset);
        // An area blow counts as made even if it hits nobody, so the sequence moves on.
        HitArea(point, attack.sphereRadius, {attack, AttackIndex(), TowardAttacker(point, kBlowCenterShift)});
    } else if (attack.botAttackType == AttackType::CONE) {
        StrikeCone(attack);
    } else {
        if (!botController.IsTargetInAttackRange(true)) return false;
        HitTarget(lastTargetedEnemy.Get(), {attack, AttackIndex(), botController.GetPos()});
    }
    return true;
}

void BotAttack_Melee::StrikeCone(const AttackInfo_Melee& attack) {
    const Vec3 point = WorldPoint(attack.coneCenterOffset);
    const Vec3 forward = botController.troop.Forward();
    const auto isInsideCone = [&](Vec3 position) { return IsInsideCone(attack, forward, position - point); };
    const Landing landing{attack, AttackIndex(), TowardAttacker(point, kBlowCenterShift)};
    // `cref` passes the lambda by reference instead of copying it, which holds because `HitArea`
    // uses it just during the call.
    HitArea(point, attack.coneRadius, landing, std::cref(isInsideCone));
}

const AttackInfo_Ranged& BotAttack_Ranged::NextAttack() const {
    return botController.botInfo.clientStats->attackInfo_Ranged[AttackIndex()];
}

void BotAttack_Ranged::Attack() {
    // Out of range nothing is fired, and the same attack stays next.
    if (!botController.IsTargetInAttackRange(false)) return;
    const AttackInfo_Ranged& attack = NextAttack();
    BasicPoolManager& pool = botController.gameController.Pools().projectiles.at(attack.projectileType);
    pool.Trigger(WorldPoint(attack.projectileStartPos), botController.troop.Rotation())
        .Init({.attackIndex = AttackIndex(),
               .maxY = attack.maxY,
               .speed = attack.speed,
               .attackDist = botController.botInfo.attackDist,
               .targetEnemy = botController.Target(),
               .shooter = &botController});
    // The projectile has left the hand, so the held one is hidden until `Reload` shows it again.
    botController.troop.model->SetJointVisible(kHeldProjectile, false);
    NextAttackSequence();
    if (!attack.hasLocalAudio) botController.botAudio.PlayAudio(attack.specialAudio, botController.GetPos());
}

void BotAttack_Ranged::Reload() {
    botController.troop.model->SetJointVisible(kHeldProjectile, true);
}

void BotAttack_Ranged::RangedAttackLanded(int attackIndex, BotController* target, Vec3 landingPoint) {
    // The index comes with the landing, because the sequence has already moved past this attack
    // since the launch.
    const AttackInfo_Ranged& attack = botController.botInfo.clientStats->attackInfo_Ranged[attackIndex];
    const Landing landing{attack, attackIndex, TowardAttacker(landingPoint, kShotCenterShift)};
    // A null target is ignored by `HitTarget`, while the landing effect below plays whether or not
    // anyone was hit.
    if (attack.attackType == AttackType::DEFAULT) HitTarget(target, landing);
    if (attack.attackType == AttackType::SHPERE) HitArea(landingPoint, attack.sphereRadius, landing);
    botController.botParticles.PlayParticles_OnLanded(landingPoint);
}

void BotAttack_Ranged::ProjectilePlayAudio(AudioType type, Vec3 position) {
    botController.botAudio.PlayAudio(type, position);
}

}  // namespace muster
