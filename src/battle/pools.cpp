/*
 * Lends out projectiles and effects and takes them back, to avoid creating an object per shot.
 * Projectile and particle pools keep all their items in one list and find a free one by its state,
 * inactive or not playing, so nobody has to return them. The bleeding pool instead queues only its
 * idle effects, and a borrower must hand them back through ResetParticle.
 */
#include "battle/pools.h"

#include <algorithm>

#include "battle/projectile_movement.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace muster {
namespace {

template <class Item>
void Shrink(std::vector<Item*>& items, int startNumber) {
    // Drops the newest items first: 12 items with a start size of 8 lose the last four. The clamp
    // to zero stops a negative start size from running the loop on an empty list.
    while (std::ssize(items) > std::max(startNumber, 0)) {
        items.back()->Object().Destroy();
        items.pop_back();
    }
}

}  // namespace

BasicPoolManager::BasicPoolManager(GameObject& holder, ProjectileType type, const ProjectileTemplate& item)
    : holder(holder), type(type), item(item) {
    for (int count = 0; count < item.startNumber; ++count) AddToList();
}

// Leaves the projectile visible but still; ProjectileMovement::Init has to follow to make it fly,
// or to hide it again if the target is gone.
ProjectileMovement& BasicPoolManager::Trigger(Vec3 position, Quat rotation) {
    const auto free = std::ranges::find_if(list_item, [](auto* entry) { return !entry->Object().ActiveSelf(); });
    ProjectileMovement& projectile = free == list_item.end() ? AddToList() : **free;
    projectile.Object().SetRotation(rotation);
    projectile.Object().SetPosition(position);
    projectile.Object().SetActive(true);
    // Needs the renderer that the projectile's Awake creates, so Awake must have run by now.
    projectile.ResetEverything();
    return projectile;
}

void BasicPoolManager::ResetEverything() {
    for (ProjectileMovement* projectile : list_item) projectile->Object().SetActive(false);
    // Destroys the surplus objects, so references handed out by Trigger must not be kept across a
    // reset.
    Shrink(list_item, item.startNumber);
}

ProjectileMovement& BasicPoolManager::AddToList() {
    GameObject& copy = holder.CreateChild("Projectile");
    // Inactive means free, so a new copy can be found by Trigger at once.
    copy.SetActive(false);
    return *list_item.emplace_back(&copy.Add<ProjectileMovement>(type, item));
}

ParticlePoolManager::ParticlePoolManager(GameObject& holder, std::string item, int startNumber)
    : holder(holder), item(std::move(item)), startNumber(startNumber) {
    for (int count = 0; count < startNumber; ++count) AddToList();
}

ParticleSystem& ParticlePoolManager::Trigger(Vec3 position, Quat rotation, Vec3 scale) {
    const auto free = std::ranges::find_if_not(list_item, &ParticleSystem::IsPlaying);
    ParticleSystem& particle = free == list_item.end() ? AddToList() : **free;
    particle.Object().SetPosition(position);
    particle.Object().SetRotation(rotation);
    particle.Object().localScale = scale;
    particle.Play();
    return particle;
}

void ParticlePoolManager::ResetEverything() {
    for (ParticleSystem* particle : list_item) particle->Stop();
    Shrink(list_item, startNumber);
}

ParticleSystem& ParticlePoolManager::AddToList() {
    return *list_item.emplace_back(&holder.CreateChild(item).Add<ParticleSystem>(item));
}

BleedParticlePoolManager::BleedParticlePoolManager(GameObject& holder, int startNumber) : holder(holder) {
    for (int count = 0; count < startNumber; ++count) InstantiateParticle();
}

ParticleSystem& BleedParticlePoolManager::Trigger(GameObject& troop, Vec3 localPosition, Vec3 localScale) {
    // Guards front(), which must not be called on an empty queue; the pool grows by one instead.
    if (queue_item.empty()) InstantiateParticle();
    ParticleSystem& particle = *queue_item.front();
    queue_item.pop_front();
    // The parent is set first, because the position and scale that follow are relative to it.
    particle.Object().SetParent(&troop);
    particle.Object().localPosition = localPosition;
    particle.Object().localScale = localScale;
    particle.Play();
    return particle;
}

// Moves the effect back under `holder`, so that it no longer depends on the troop. Call it once
// per loan: a second call would queue the same effect twice and lend it to two troops.
void BleedParticlePoolManager::ResetParticle(ParticleSystem& particle) {
    particle.Stop();
    particle.Object().SetParent(&holder);
    queue_item.push_back(&particle);
}

void BleedParticlePoolManager::InstantiateParticle() {
    queue_item.push_back(&holder.CreateChild(kBleedEffect).Add<ParticleSystem>(kBleedEffect));
}

BattlePools::BattlePools(GameObject& parent, const PoolContent& content)
    : bleed(parent.CreateChild(kBleedEffect), content.bleed) {
    for (const auto& [type, item] : content.projectiles) {
        // The pool keeps a reference to `item`, so the content must outlive the pools.
        projectiles.try_emplace(type, parent.CreateChild(AssetName(type)), type, item);
    }
    for (const auto& [type, startNumber] : content.particles) {
        particles.try_emplace(type, parent.CreateChild(AssetName(type)), AssetName(type), startNumber);
    }
}

}  // namespace muster
