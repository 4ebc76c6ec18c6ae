#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace muster {

class GameObject;
class World;

/// A piece of behaviour on a GameObject. Override the callbacks that it needs; World::Frame gives their order.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries it. Known from Awake on, not in the constructor.
    GameObject& Object() const { return *object; }
    World& GetWorld() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled and on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsLive() const { return isLive; }

    /// Runs the routine's first step at once. It ends early when its object is hidden or destroyed, and does not
    /// start on an object that already is.
    RoutineHandle StartRoutine(Routine routine);

    /// Stops the routine that `handle` refers to and starts this one in its place.
    void Restart(RoutineHandle& handle, Routine routine);

    /// Calls `call` after `seconds` of game time; it is a routine in every other way.
    RoutineHandle Delay(float seconds, std::function<void()> call);

    void StopAllRoutines();

    /// Once, when the component is added, even to a hidden object; in World::Build, when the building is done.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, in the first frame in which the component is live, before its first update.
    virtual void Start() {}

    /// Every physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}

    /// Every frame, after routines, tweens and systems.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// At the end of the frame in which its object was destroyed. Not called when the whole world ends.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class RoutineRunner;
    friend class World;

    /// Calls OnEnable or OnDisable if the flags no longer agree with `isLive`.
    void RefreshLive();

    GameObject* object = nullptr;
    int routineCount = 0;
    bool isEnabled = true;
    bool isLive = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isDoomed = false;
};

/// The base of a component that World::All can list, as in `class Camera : public Listed<Camera>`.
template <class T>
class Listed : public Component {
public:
    using ListedAs = T;
};

}  // namespace muster
