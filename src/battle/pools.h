#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_content.h"

namespace muster {

class GameObject;
class ParticleSystem;
class ProjectileMovement;

/// Keeps the projectiles of one type for reuse, as children of `holder`. It grows whenever none is free.
class BasicPoolManager {
public:
    BasicPoolManager(GameObject& holder, ProjectileType type, const ProjectileTemplate& item);

    /// Places and shows the oldest free projectile.
    ProjectileMovement& Trigger(Vec3 position, Quat rotation);
    /// Hides every projectile and shrinks back to the start size.
    void ResetEverything();

private:
    ProjectileMovement& AddToList();

    GameObject& holder;
    ProjectileType type;
    const ProjectileTemplate& item;
    std::vector<ProjectileMovement*> list_item;
};

/// Keeps the copies of one effect for reuse, as children of `holder`. It grows whenever all of them play.
class ParticlePoolManager {
public:
    ParticlePoolManager(GameObject& holder, std::string item, int startNumber);

    /// Plays the oldest free copy.
    ParticleSystem& Trigger(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
    /// Stops every copy and shrinks back to the start size.
    void ResetEverything();

private:
    ParticleSystem& AddToList();

    GameObject& holder;
    std::string item;
    int startNumber;
    std::vector<ParticleSystem*> list_item;
};

/// Lends the bleeding effect to the troops that take damage over time. It never shrinks.
class BleedParticlePoolManager {
public:
    BleedParticlePoolManager(GameObject& holder, int startNumber);

    /// Attaches an effect to the troop and plays it. It must be given back before the troop is deleted.
    ParticleSystem& Trigger(GameObject& troop, Vec3 localPosition, Vec3 localScale);
    void ResetParticle(ParticleSystem& particle);

private:
    void InstantiateParticle();

    GameObject& holder;
    std::deque<ParticleSystem*> queue_item;
};

/// One pool for each type of projectile and of pooled effect, and the pool of bleeding effects.
struct BattlePools {
    BattlePools(GameObject& parent, const PoolContent& content);

    std::map<ProjectileType, BasicPoolManager> projectiles;
    std::map<ParticleType, ParticlePoolManager> particles;
    BleedParticlePoolManager bleed;
};

}  // namespace muster
