#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "state/army.h"
#include "state/battle_enums.h"

namespace muster {

struct TroopRoster;

/// The help that the player's troops get while fewer than `belowLevels` levels are completed.
struct EarlyBattleEasing {
    int belowLevels = 0;
    float damageBoost = 0;
    bool takesNoDamage = false;
};
BOOST_DESCRIBE_STRUCT(EarlyBattleEasing, (), (belowLevels, damageBoost, takesNoDamage))

/// What holds for every troop.
struct BattleRules {
    float damagesMultiplier = 0.5f;         ///< Scales all damage received.
    float timeBetweenFindTarget = 1;        ///< Each troop adds up to as much again.
    Vec2 fieldHalfSize{0};                  ///< How far from the middle, along x and z, a troop may go.
    std::vector<EarlyBattleEasing> easing;  ///< The first row that applies counts.
};
BOOST_DESCRIBE_STRUCT(BattleRules, (), (damagesMultiplier, timeBetweenFindTarget, fieldHalfSize, easing))

/// How the projectiles of one type look, sound and are put away.
struct ProjectileTemplate {
    int startNumber = 0;
    float smooth = 20;                      ///< How fast it turns along its path.
    AudioType audioType = AudioType::NONE;  ///< The landing sound.
    bool delayDisable = false;              ///< It lingers after landing, so that its trail can fade.
    float delayTime = 1;
    std::vector<std::string> particleToDisable;   ///< Effects that vanish when it lands.
    std::vector<std::string> particleToStopEmit;  ///< Effects that fade out when it lands.
};
BOOST_DESCRIBE_STRUCT(ProjectileTemplate, (),
                      (startNumber, smooth, audioType, delayDisable, delayTime, particleToDisable, particleToStopEmit))

struct PoolContent {
    std::map<ProjectileType, ProjectileTemplate> projectiles;
    std::map<ParticleType, int> particles;  ///< The start size of each pool.
    int bleed = 0;
};
BOOST_DESCRIBE_STRUCT(PoolContent, (), (projectiles, particles, bleed))

struct BattleSound {
    int sources = 1;  ///< How many can sound at once.
    float volume = 1;
};
BOOST_DESCRIBE_STRUCT(BattleSound, (), (sources, volume))

struct SoundContent {
    float musicVolume = 1;
    float musicBattleVolume = 1;
    float timeBetween = 0.1f;  ///< The shortest gap between two plays of one battle sound.
    std::map<AudioType, BattleSound> battle;
};
BOOST_DESCRIBE_STRUCT(SoundContent, (), (musicVolume, musicBattleVolume, timeBetween, battle))

/// How the start pose takes in both armies: the camera stands as near as lets it see every troop and all their ground.
struct CameraFraming {
    Vec3 focus{0};  ///< What it looks at while the field is empty.
    Vec3 rotation{0};
    float fieldOfView = 60;
    float minDistance = 0;  ///< From the ground straight ahead.
    float margin = 0;       ///< Ground kept in view around each troop and grid.
    /// The part of the screen that the panels leave free, as shares of its width and height from the bottom left.
    Vec2 freeFrom{0};
    Vec2 freeTo{1};
};
BOOST_DESCRIBE_STRUCT(CameraFraming, (), (focus, rotation, fieldOfView, minDistance, margin, freeFrom, freeTo))

struct BattleCameraSettings {
    CameraFraming framing;
    Vec3 minPos{0};  ///< The box that the camera stays in. Its z runs from `maxPos` up to `minPos`.
    Vec3 maxPos{0};
    float smoothOutSpeed_Movement = 0.8f;
    float minSpeed_MovementSmoothOut = 0.01f;
    float zoomSpeed = 0.02f;
    float offset = 0;  ///< A camera this near to the middle starts a battle without flying back.
    float cinematicMoveDuration = 0;
    Ease cinematicMoveEase = Ease::Linear;
    float cinematicMoveDelay = 0;
    Vec3 siegeStartPos{0};
    Vec3 siegeStartRot{0};
    float siegeStartDuration = 0;
    Ease siegeStartEase = Ease::Linear;
    Ease siegeRotStartEase = Ease::Linear;
    float siegeStartDelay = 0;
};
BOOST_DESCRIBE_STRUCT(BattleCameraSettings, (),
                      (framing, minPos, maxPos, smoothOutSpeed_Movement, minSpeed_MovementSmoothOut, zoomSpeed, offset,
                       cinematicMoveDuration, cinematicMoveEase, cinematicMoveDelay, siegeStartPos, siegeStartRot,
                       siegeStartDuration, siegeStartEase, siegeRotStartEase, siegeStartDelay))

/// Switches for trying a troop out in the test scene.
struct DebugSwitches {
    bool die = false;
    bool ragdoll_die = false;
    bool no_damage = false;
    bool big_damage = false;
    bool un_beatable = false;
    bool low_health = false;
};
BOOST_DESCRIBE_STRUCT(DebugSwitches, (), (die, ragdoll_die, no_damage, big_damage, un_beatable, low_health))

/// A troop that stands ready in the test scene.
struct TestTroop {
    Army army = Army::None;
    bool isBot1 = true;
    int customLevel = 1;
    Vec3 position{0};
    DebugSwitches debug;
};
BOOST_DESCRIBE_STRUCT(TestTroop, (), (army, isBot1, customLevel, position, debug))

/// The files of data/battle.
struct BattleContent {
    BattleRules rules;
    PoolContent pools;
    SoundContent sounds;
    BattleCameraSettings camera;
    std::vector<TestTroop> testScene;
};

/// Throws `DataError`.
BattleContent LoadBattleContent();

/// The name of the sound, effect or model that belongs to an `AudioType`, `ParticleType` or `ProjectileType`.
std::string AssetName(AudioType type);
std::string AssetName(ParticleType type);
std::string AssetName(ProjectileType type);

/// Every effect that a battle between the roster's kinds can play.
std::vector<std::string> BattleEffectNames(const BattleContent& content, const TroopRoster& roster);

inline constexpr char kBleedEffect[] = "bleed";

}  // namespace muster
