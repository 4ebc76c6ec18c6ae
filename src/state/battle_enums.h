#pragma once

#include <boost/describe/enum.hpp>

namespace muster {

BOOST_DEFINE_ENUM_CLASS(BotState, IDLE, WALK, RUN, ATTACK, DEAD)

/// Which attack parts a troop carries.
BOOST_DEFINE_ENUM_CLASS(AttackLogic, MELEE, RANGED, RANGED_AND_MELEE)

/// Whom an attack hits: its target alone, every enemy in a sphere, or every enemy in a cone.
BOOST_DEFINE_ENUM_CLASS(AttackType, DEFAULT, SHPERE, CONE)

/// What a troop is, or what it seeks. `NON_TANK` is only ever sought: it matches every troop but a tank.
enum class TroopType { DEFAULT, TANK, RANGED, BEAST, NON_TANK, DRAGON = 10, CERBERUS };
BOOST_DESCRIBE_ENUM(TroopType, DEFAULT, TANK, RANGED, BEAST, NON_TANK, DRAGON, CERBERUS)

enum class SpecialAbility {
    NONE,
    DAMAGE_INCREASE,
    DAMAGE_REFLECT,
    FIRST_BOOST_ATTACK_MOVEMENT = 4,
    LIFE_STEAL,
    ATTACK_LOGIC,
    DAMAGE_BLOCK,
    DAMAGE_REDUCE,
    MOBILITY,
    FRENZY,
    COUNTER_TROOP,
    COUNTER_HEALTH,
    HEALTH_INCREASE,
};
BOOST_DESCRIBE_ENUM(SpecialAbility, NONE, DAMAGE_INCREASE, DAMAGE_REFLECT, FIRST_BOOST_ATTACK_MOVEMENT, LIFE_STEAL,
                    ATTACK_LOGIC, DAMAGE_BLOCK, DAMAGE_REDUCE, MOBILITY, FRENZY, COUNTER_TROOP, COUNTER_HEALTH,
                    HEALTH_INCREASE)

BOOST_DEFINE_ENUM_CLASS(ProjectileType, ARCHER_ARROW, CATAPULT_ROCK, GRENADIER_BOMB, MEGA_CANNON_BULLET, CANNON_BULLET,
                        MUSKETEER_BULLET, BALLISTA_SPEAR, ARCHER_ARROW_FLAME, CANNON_BULLET_FLAME,
                        MEGA_CANNON_BULLET_FLAME)

/// The pooled effects. `NONE` stands for an effect that the troop carries itself.
BOOST_DEFINE_ENUM_CLASS(ParticleType, NONE, LIGHT_EXPLOSION, HEAVY_EXPLOSION, CATAPULT_ROCK, MUZZLE_FLASH, BLOCK,
                        CANNON_MUZZLE_FLASH, GIANT_SMASH, MEGA_CANNON_MUZZLE_FLASH, REFLECT, REDUCE)

/// The battle's sounds. Clip events name them by number.
BOOST_DEFINE_ENUM_CLASS(AudioType, NONE, METAL_CLANG, FLESH_CLANG, LIGHT_EXPLOSION, HEAVY_EXPLOSION,
                        LIGHT_GUNPOWDER_SHOT, HEAVY_GUNPOWDER_SHOT, BITE, FIREBREATH, ARROW_SHOT, HEAVY_PROJECTILE_SHOT,
                        HEAVY_ROCK_IMPACT, CATAPULT_FIRING, MACHINE_DESTROY, BEAST_DIE)

}  // namespace muster
