#pragma once

#include <vector>

#include "battle/battle_content.h"
#include "engine/scene/component.h"

namespace muster {

class BotController;
class ModelRenderer;
class ParticleSystem;

/// Flies a projectile in an arc toward wherever its target is now. It hits nothing on the way: only the landing counts.
class ProjectileMovement : public Component {
public:
    /// One shot of a troop.
    struct Flight {
        int attackIndex;
        float maxY;
        float speed;
        float attackDist;
        Handle<BotController> targetEnemy;
        Handle<BotController> shooter;
    };

    ProjectileMovement(ProjectileType type, const ProjectileTemplate& item) : type(type), item(item) {}

    /// Starts the flight from where the object is.
    void Init(const Flight& flight);
    /// Makes a reused projectile whole again.
    void ResetEverything();

    void Awake() override;

private:
    Routine Move(Flight flight);
    void Land(const Flight& flight, Vec3 targetPos);
    void ShowBody(bool shown);

    ProjectileType type;
    const ProjectileTemplate& item;
    ModelRenderer* meshRenderer = nullptr;
    std::vector<ParticleSystem*> particleToDisable;
    std::vector<ParticleSystem*> particleToStopEmit;
    RoutineHandle move;
};

}  // namespace muster
