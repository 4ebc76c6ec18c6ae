#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/neighbour_grid.h"

namespace muster {

/// Steers discs over open ground. A walker goes round whatever stands in its way and never displaces it; where
/// walkers touch, the one with the lower priority gives way. Each walker looks around only every few steps.
class Crowd {
public:
    /// What the owner of a body decides.
    struct Orders {
        Vec2 destination{0};
        float speed = 0;
        float reach = 0;  ///< How near to the destination it has to get. What lies beyond is not in its way.
        int priority = 0;
        bool stopped = true;
        bool isFixture = false;  ///< It will never walk. A walker that fixtures have walled in squeezes past them.

        bool Walks() const { return !stopped && speed > 0; }
    };

    /// Beyond this distance from the origin along an axis, no walker goes farther out.
    Vec2 halfSize{1e6f};

    /// Returns the body's id, which a later body may be given once this one is removed.
    int Add(Vec2 position, float radius, const Orders& orders);
    void Remove(int id);

    Orders& OrdersOf(int id) { return bodies[id].orders; }
    Vec2 Position(int id) const { return bodies[id].position; }
    /// How fast it really moved in the last step.
    Vec2 Velocity(int id) const { return bodies[id].travel / stepSeconds; }
    /// The way it is trying to go; zero while it waits for room.
    Vec2 Heading(int id) const { return bodies[id].velocity; }

    void Step(float seconds);
    /// The bodies that walked or were pushed in the last step.
    const std::vector<int>& Moved() const { return moved; }

    /// Calls `visit(id)` for every body that overlaps the circle.
    template <class Visitor>
    void ForEachOverlapping(Vec2 centre, float radius, Visitor visit) {
        RefreshGrid();
        grid.ForEachWithin(centre, radius, [&](const NeighbourGrid::Disc& disc, Vec2, float) { visit(disc.id); });
    }

private:
    static constexpr int kMostContacts = 14;

    struct Body {
        Vec2 position{0};
        float radius = 0;
        Orders orders;
        Vec2 intent{0};    ///< The velocity that it chose when it last looked around.
        Vec2 velocity{0};  ///< Eases toward `intent`.
        Vec2 travel{0};
        int side = 0;
        int clearLooks = 0;  ///< How many looks in a row have found the straight way open.
        int stepsToLook = 0;
        int stepsToSettle = 0;  ///< Having stopped, it still slides clear of standing bodies for this long.
        int stepsToReview = 0;
        float reviewedDistance = 0;  ///< How far it was from its destination at the last review of its progress.
        bool squeezes = false;
        bool present = false;
        bool walking = false;
        int contactCount = 0;
        std::array<int, kMostContacts> contacts{};  ///< The bodies that it may touch before it looks again.
    };

    void RefreshGrid();
    void FollowOrders(int id);
    static void ReviewProgress(Body& body);
    void LookAround(int id);
    void Walk(Body& body) const;
    void Separate(int id);

    std::vector<Body> bodies;
    std::vector<int> freeIds;
    std::vector<int> moved;
    std::vector<NeighbourGrid::Disc> discs;
    NeighbourGrid grid;
    bool gridIsStale = true;
    float stepSeconds = 1;
};

}  // namespace muster
