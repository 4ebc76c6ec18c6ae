/*
 * Drives the tree of objects through time. Frame is the heartbeat: physics steps catch up with the
 * new time, then come updates, routines, systems and late updates, and last the deletion of what
 * was destroyed on the way. Components enter through Wake, become live, and wait in `unstarted`
 * until StartNewcomers runs ahead of the next round of callbacks. The callback lists hold plain
 * pointers, so components must leave them before they are deleted, which DestroyDoomed sees to.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace muster {

World::World() : root(std::make_unique<GameObject>()) {
    root->world = this;
    System<Tween>();
}

World::~World() {
    // All are doomed before any routine stops, so that a local destroyed with its routine cannot
    // start a new one. The tree then goes before the systems, which component destructors may
    // still use.
    root->ForEachComponent([](Component& component) { component.isDoomed = true; });
    root->ForEachComponent([](Component& component) { component.StopAllRoutines(); });
    root.reset();
    while (!systems.empty()) systems.pop_back();
}

GameObject& World::Create(std::string name) {
    return root->CreateChild(std::move(name));
}

void World::Build(const std::function<void()>& build) {
    const bool wasBuilding = std::exchange(isBuilding, true);
    build();
    isBuilding = wasBuilding;
    // In nested builds only the outermost one wakes the components, so each Awake finds everything
    // built. The list is swapped out first because an Awake may build more.
    if (isBuilding) return;
    for (const Handle<Component>& component : std::exchange(asleep, {})) {
        if (component) Wake(*component);
    }
}

void World::Frame(float seconds) {
    // The limit applies before the scale: a frame of 0.5 s counts as 0.1 s, which at scale 2 moves
    // the game by 0.2 s.
    const float delta = std::clamp(seconds, 0.0f, Time::kLongestFrame) * time.scale;
    const double frameTime = time.now + delta;
    // Counted before any callback, so a routine that starts to wait during this frame is not
    // resumed until the next.
    ++time.frameCount;
    RunPhysicsSteps(frameTime);
    // The physics steps have set the clock to their own times, so it is put right here for the
    // rest of the frame.
    time.now = frameTime;
    time.delta = delta;
    Call(updated, &Component::Update);
    routines.ResumeDue();
    Call(&WorldSystem::Update);
    Call(lateUpdated, &Component::LateUpdate);
    DestroyDoomed();
}

void World::NotifyPause(bool paused) {
    ForEachLive([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

World::Components& World::ListOf(std::size_t typeIndex) {
    while (listsByType.size() <= typeIndex) listsByType.push_back(std::make_unique<Components>());
    // The lists sit behind pointers, so a reference to one stays valid when `listsByType` grows.
    return *listsByType[typeIndex];
}

void World::AddSystem(std::size_t typeIndex, std::unique_ptr<WorldSystem> system) {
    // `systemsByType` is for lookup and may have null gaps; `systems` owns them and fixes the
    // order of their hooks.
    if (systemsByType.size() <= typeIndex) systemsByType.resize(typeIndex + 1);
    systemsByType[typeIndex] = system.get();
    systems.push_back(std::move(system));
}

void World::Wake(Component& component) {
    if (isBuilding) {
        asleep.emplace_back(&component);
        return;
    }
    component.Awake();
    // Set after Awake, so a component that disables itself there gets neither OnEnable nor
    // OnDisable.
    component.isAwake = true;
    component.RefreshLive();
}

void World::StartNewcomers() {
    // A Start may add components, which join the end of the list.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = unstarted[i].Get();
        // One that is not live now is dropped from the queue unstarted; RefreshLive queues it
        // again when it comes back.
        if (component && component->isLive && !std::exchange(component->isStarted, true)) component->Start();
    }
    unstarted.clear();
}

void World::RunPhysicsSteps(double frameTime) {
    StartNewcomers();
    // With the last step at 0.10 and a frame time of 0.15, steps run at 0.12 and 0.14, and the
    // remaining 0.01 carries over to the next frame.
    while (time.stepTime + Time::kPhysicsStep <= frameTime) {
        time.now = time.stepTime += Time::kPhysicsStep;
        time.delta = Time::kPhysicsStep;
        Call(fixedUpdated, &Component::FixedUpdate);
        Call(&WorldSystem::FixedUpdate);
    }
}

void World::Call(const Components& components, void (Component::*callback)()) {
    StartNewcomers();
    // A callback may add components, which join the end of the list and are called from the next frame.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
        Component& component = *components[i];
        // A component enabled during this walk is live but not started, so it is passed over until
        // StartNewcomers has reached it.
        if (component.isLive && component.isStarted) (component.*callback)();
    }
}

void World::Call(void (WorldSystem::*hook)()) {
    // A hook may ask for a system that is not there yet, which joins the end of the list.
    for (std::size_t i = 0, count = systems.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
        (*systems[i].*hook)();
    }
}

void World::DestroyDoomed() {
    // An OnDestroy may destroy more objects; they form another batch within the same frame.
    while (!doomed.empty()) {
        const auto batch = std::exchange(doomed, {});
        for (const Handle<GameObject>& object : batch) {
            if (object) object->Retire();
        }
        const auto isDoomed = [](const Component* component) { return component->isDoomed; };
        // Must come between the callbacks and the deletion, because the test reads each component
        // through its pointer.
        for (Components* list : {&fixedUpdated, &updated, &lateUpdated}) std::erase_if(*list, isDoomed);
        for (const auto& list : listsByType) std::erase_if(*list, isDoomed);
        for (const Handle<GameObject>& object : batch) {
            // Dropping the returned pointer deletes the object and its children. The handle is
            // checked again because an earlier object in the batch may have been its ancestor.
            if (object) object->Detach();
        }
    }
}

void World::ForEachLive(const std::function<void(Component&)>& visit) {
    root->ForEachComponent([&](Component& component) {
        if (component.isLive) visit(component);
    });
}

}  // namespace muster
