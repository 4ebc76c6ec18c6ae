#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace muster {

/// A named place in the world's tree that carries components. A parent owns its children.
class GameObject : public Tracked {
public:
    virtual ~GameObject();

    World& GetWorld() const { return *world; }

    /// Makes an object of class T, from `args`, as the last child, at this one's origin.
    template <class T = GameObject, class... Args>
    T& CreateChild(std::string childName, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *child;
        Adopt(std::move(child), std::move(childName));
        return made;
    }

    /// Adds a component of class T, made from `args`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        static_cast<Component&>(added).object = this;
        components.push_back(std::move(component));
        world->Enlist(added);
        return added;
    }

    /// The first component that is a T, or null. It searches, so keep the answer where speed matters.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Deletes it, with its children, at the end of the frame. Until then it works as before.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }

    /// A hidden object and its children are not drawn or called back, and their routines end.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    /// Null for an object at the top of the scene.
    GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }

    /// Makes it the last child of `newParent` (null: of none), keeping its pose in the world or else its local one.
    void SetParent(GameObject* newParent, bool keepWorldPose = true);

    /// The children in order, as references. Do not add or move any while walking them.
    auto Children() const {
        return children | std::views::transform([](const auto& child) -> GameObject& { return *child; });
    }

    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vec3 Position() const { return Parent() ? parent->TransformPoint(localPosition) : localPosition; }
    Quat Rotation() const { return Parent() ? parent->Rotation() * localRotation : localRotation; }
    Vec3 WorldScale() const { return Parent() ? parent->WorldScale() * localScale : localScale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Mat4 WorldMatrix() const;

    void SetPosition(Vec3 position) { localPosition = Parent() ? parent->InverseTransformPoint(position) : position; }

    void SetRotation(Quat rotation) {
        localRotation = Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation;
    }

    /// From this object's space to the world's, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 point) const;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    /// From 0 to 31; cameras and rays choose layers with a mask of `1 << layer`. A new object takes its parent's.
    int layer = 0;
    std::string name;

protected:
    /// Called once it is in the tree, which is where a subclass may add components and children.
    virtual void OnCreated() {}

    /// Called after SetParent.
    virtual void OnParentChanged() {}

private:
    friend class World;

    void Adopt(std::unique_ptr<GameObject> child, std::string childName);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive();
    void Retire();
    void ForEachComponent(const std::function<void(Component&)>& visit);

    GameObject* parent = nullptr;
    World* world = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isDestroyed = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

}  // namespace muster
