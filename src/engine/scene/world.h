#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/facade.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/time.h"

namespace muster {

/// Work done for many components at once, such as steering or animation. World::System makes it on first use, passing
/// the world if the constructor takes one; it outlives every object. Each hook runs in the order of first use.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    /// Every physics step, after the components' FixedUpdate.
    virtual void FixedUpdate() {}

    /// Every frame, after the components' Update and the routines.
    virtual void Update() {}
};

/// Owns every object, with the clock and the routines, and calls the components back. It never draws.
class World : public Facade<World> {
public:
    World();
    ~World();

    /// The parent of every object that has no other.
    GameObject& Root() { return *root; }

    /// Makes an empty object at the origin, without parent.
    GameObject& Create(std::string name);

    /// Runs `build` with every Awake held back, so that it can wire components to each other, then wakes them in the
    /// order of adding.
    void Build(const std::function<void()>& build);

    /// Lets `seconds` pass. In order: Start; the physics steps that are due; Update; routines; systems (tweens first);
    /// LateUpdate; destruction. Within each, components run in the order of adding.
    void Frame(float seconds);

    void NotifyPause(bool paused);
    void NotifyQuit();

    /// The live components of a class derived from Listed<T>, in the order of adding, as references.
    /// Add no component of that class while walking them.
    template <class T>
    auto All() {
        return ListOf(TypeIndex<T>()) | std::views::filter([](Component* listed) { return listed->IsLive(); }) |
               std::views::transform([](Component* listed) -> T& { return static_cast<T&>(*listed); });
    }

    template <class T>
    T& System() {
        const std::size_t index = TypeIndex<T>();
        if (index >= systemsByType.size() || !systemsByType[index]) {
            if constexpr (std::is_constructible_v<T, World&>) {
                AddSystem(index, std::make_unique<T>(*this));
            } else {
                AddSystem(index, std::make_unique<T>());
            }
        }
        return static_cast<T&>(*systemsByType[index]);
    }

    int ObjectCount() const { return objectCount; }
    int RoutineCount() const { return routines.Count(); }

private:
    friend class Component;
    friend class GameObject;
    using Components = std::vector<Component*>;

    template <class T>
    static std::size_t TypeIndex() {
        static const std::size_t index = typeCount++;
        return index;
    }

    /// Enters a new component in the lists that its class asks for, so that no frame visits one that has no work.
    template <class T>
    void Enlist(T& component) {
        using Inherited = void (Component::*)();
        if constexpr (!requires(Inherited call) { call = &T::FixedUpdate; }) fixedUpdated.push_back(&component);
        if constexpr (!requires(Inherited call) { call = &T::Update; }) updated.push_back(&component);
        if constexpr (!requires(Inherited call) { call = &T::LateUpdate; }) lateUpdated.push_back(&component);
        if constexpr (requires { typename T::ListedAs; })
            ListOf(TypeIndex<typename T::ListedAs>()).push_back(&component);
        Wake(component);
    }

    Components& ListOf(std::size_t typeIndex);
    void AddSystem(std::size_t typeIndex, std::unique_ptr<WorldSystem> system);
    void Wake(Component& component);
    void StartNewcomers();
    void RunPhysicsSteps(double frameTime);
    void Call(const Components& components, void (Component::*callback)());
    void Call(void (WorldSystem::*hook)());
    void DestroyDoomed();
    void ForEachLive(const std::function<void(Component&)>& visit);

    static inline std::size_t typeCount = 0;

    Time time;
    RoutineRunner routines;
    std::vector<std::unique_ptr<WorldSystem>> systems;
    std::vector<WorldSystem*> systemsByType;
    Components fixedUpdated;
    Components updated;
    Components lateUpdated;
    std::vector<std::unique_ptr<Components>> listsByType;
    std::vector<Handle<Component>> asleep;
    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<GameObject>> doomed;
    bool isBuilding = false;
    int objectCount = 0;
    std::unique_ptr<GameObject> root;
};

}  // namespace muster
