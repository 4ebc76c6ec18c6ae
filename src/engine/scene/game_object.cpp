/*
 * Keeps the tree of objects: who owns whom, where each one stands and whether it is active. Poses
 * are stored relative to the parent and worked out by climbing the tree, while activity is cached
 * and pushed down to components and children when it changes. Deletion has two stages: Destroy
 * queues the object with the world, which later calls Retire for the last callbacks and then drops
 * what Detach returns. Detach leaves `parent` set, and both the sibling moves and the destructor
 * rely on that.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

namespace muster {

namespace {

/// Divides axis by axis; an axis that is scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

GameObject::~GameObject() {
    // Last made, first deleted: a destructor may still use whatever was there when its owner was made.
    while (!children.empty()) children.pop_back();
    while (!components.empty()) components.pop_back();
    // The root has no parent and did not pass through Adopt, so it was not counted.
    if (parent) --world->objectCount;
}

void GameObject::Destroy() {
    if (!std::exchange(isDestroyed, true)) world->doomed.emplace_back(this);
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    // The world pose must be read while `parent` is still the old one, because these getters climb
    // through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::unique_ptr<GameObject> self = Detach();
    parent = newParent ? newParent : &world->Root();
    parent->children.push_back(std::move(self));
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        localScale = Unscale(scale, parent->WorldScale());
    }
    // The hook sees the new parent and pose, but activity is still that of the old place until the
    // next line.
    OnParentChanged();
    RefreshActive();
}

void GameObject::SetAsFirstSibling() {
    std::unique_ptr<GameObject> self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void GameObject::SetAsLastSibling() {
    parent->children.push_back(Detach());
}

Mat4 GameObject::WorldMatrix() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    return Parent() ? parent->WorldMatrix() * local : local;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec3 point = localPosition + localRotation * (localScale * local);
    return Parent() ? parent->TransformPoint(point) : point;
}

Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
    // Undoes the outermost transform first, the reverse of TransformPoint. With position 1 and
    // scale 2, local 3 goes out to 7 and comes back as (7 - 1) / 2.
    if (Parent()) point = parent->InverseTransformPoint(point);
    return Unscale(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, std::string childName) {
    GameObject& adopted = *children.emplace_back(std::move(child));
    adopted.name = std::move(childName);
    adopted.world = world;
    adopted.parent = this;
    adopted.layer = layer;
    adopted.activeInHierarchy = activeInHierarchy && adopted.activeSelf;
    ++world->objectCount;
    // Comes last because adding components and children needs `world`, and they take their layer
    // and activity from this object.
    adopted.OnCreated();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// The walks below count by index, because a callback may add components and children.
// NOLINTBEGIN(modernize-loop-convert)
void GameObject::RefreshActive() {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // Children depend on this object only through `activeInHierarchy`, so if that stays the same
    // the whole branch can be skipped.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Routines end before OnDisable runs, and StartRoutine already refuses new ones because
        // the flag above is false.
        if (!activeInHierarchy) components[i]->StopAllRoutines();
        components[i]->RefreshLive();
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

void GameObject::ForEachComponent(const std::function<void(Component&)>& visit) {
    for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachComponent(visit);
}
// NOLINTEND(modernize-loop-convert)

void GameObject::Retire() {
    // Routines end first: their locals may move things, such as pooled effects, out from under this object.
    ForEachComponent([](Component& component) { component.StopAllRoutines(); });
    ForEachComponent([](Component& component) {
        // When an object and its child are both destroyed, the child's components are reached
        // twice; the flag lets them through once.
        if (std::exchange(component.isDoomed, true)) return;
        component.RefreshLive();
        component.OnDestroy();
    });
}

}  // namespace muster
