#pragma once

#include <span>
#include <vector>

#include "engine/nav/crowd.h"
#include "engine/scene/game_object.h"

namespace muster {

class NavAgent;

/// A point of the world as the crowd sees it: its x and z.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// The world's crowd. It steps with the physics, and shows each object between its last two steps.
class Navigation : public WorldSystem {
public:
    /// Keeps walkers within this distance of the origin along x and z.
    void SetBounds(Vec2 halfSize) { crowd.halfSize = halfSize; }

    /// Writes into `found` the objects on the layers of `layerMask` whose bodies, as upright cylinders, reach into the
    /// sphere. Returns the part of `found` that it filled.
    std::span<GameObject*> OverlapSphere(Vec3 centre, float radius, unsigned layerMask, std::span<GameObject*> found);

    void FixedUpdate() override;
    void Update() override;

private:
    friend class NavAgent;

    /// A point of the world as the crowd sees it: its x and z.
    inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

    Crowd crowd;
    std::vector<NavAgent*> agents;  ///< By body id.
};

/// Gives an object a body in the crowd. While the agent is enabled it decides where the object is, and turns it the
/// way it walks. One that is never sent anywhere is an obstacle. It must not outlive its object.
class NavAgent {
public:
    NavAgent(GameObject& object, float radius);
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;
    ~NavAgent();

    bool IsEnabled() const { return id != kNoBody; }
    /// The body appears where the object stands.
    void SetEnabled(bool enabled);

    /// Orders may be given at any time; they take effect while the agent is enabled.
    Crowd::Orders& Orders() { return IsEnabled() ? navigation.crowd.OrdersOf(id) : heldOrders; }
    void SetDestination(Vec3 destination) { Orders().destination = OnGround(destination); }

    /// Where it is as of the last physics step.
    Vec3 Position() const { return IsEnabled() ? position : object.Position(); }

    float turnRate = 10;  ///< The share of the remaining turn that it takes in a second.

private:
    friend class Navigation;
    static constexpr int kNoBody = -1;

    void Show(float secondsBehind, float frameSeconds);

    Vec3 position{0};
    int id = kNoBody;
    GameObject& object;
    Navigation& navigation;
    float radius;
    Crowd::Orders heldOrders;
};

}  // namespace muster
