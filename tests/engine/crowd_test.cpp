/*
 * Steps round bodies over flat ground and checks that they reach their goals, go round what stands
 * in the way and settle without jitter. Bodies are known by the number `Add` returns, counted from
 * 0 in the order of adding. `Walk` steers the first ones, so a test adds its walkers before
 * anything that stands still. The last test asks the navigation system of a world which bodies lie
 * within a sphere.
 */
#include "engine/nav/crowd.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_agent.h"

namespace muster {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kStep = 0.02f;

// With a reach of 0 a walker stops only when it stands exactly on its destination.
Crowd::Orders WalkTo(Vec2 destination, float reach = 0, int priority = 0) {
    return {.destination = destination, .speed = 3, .reach = reach, .priority = priority, .stopped = false};
}

/// Steps the crowd, stopping each of its first `walkers` bodies once it is within its reach.
void Walk(Crowd& crowd, int walkers, float seconds) {
    for (float time = 0; time < seconds; time += kStep) {
        for (int id = 0; id < walkers; ++id) {
            Crowd::Orders& orders = crowd.OrdersOf(id);
            // Decided anew before each step, so a body that is pushed out of its reach sets off
            // again.
            orders.stopped = glm::distance(crowd.Position(id), orders.destination) <= orders.reach;
        }
        crowd.Step(kStep);
    }
}

TEST(Crowd, AWalkerGoesRoundAWallWithoutMovingItAndEndsOnItsDestination) {
    Crowd crowd;
    const int walker = crowd.Add({-3, 0.2f}, kRadius, WalkTo({3, 0}, 0, 100));
    // The gaps are 0.2 wide and the walker 0.8, so it has to go round the end of the wall.
    for (int z = -3; z <= 3; ++z) crowd.Add({0, z}, kRadius, {});
    Walk(crowd, 1, 6);
    EXPECT_EQ(crowd.Position(walker), Vec2(3, 0));
    // The walker is body 0, so the wall at z from -3 to 3 has the numbers 1 to 7.
    for (int z = -3; z <= 3; ++z) EXPECT_EQ(crowd.Position(z + 4), Vec2(0, z));
}

TEST(Crowd, AColumnSurroundsItsGoalWithoutOverlapping) {
    Crowd crowd;
    constexpr int kWalkers = 8;
    // Touching the goal means a distance of 1.4, so a reach of 1.6 leaves 0.2 to spare.
    for (int index = 0; index < kWalkers; ++index) crowd.Add({-4 - index, 0}, kRadius, WalkTo({0, 0}, 1.6f));
    crowd.Add({0, 0}, 1, {});
    Walk(crowd, kWalkers, 10);
    for (int id = 0; id < kWalkers; ++id) {
        EXPECT_TRUE(crowd.OrdersOf(id).stopped) << id;
        for (int other = 0; other < id; ++other) {
            // Bodies that just touch are 2 radii apart; this allows an overlap of a twentieth.
            EXPECT_GT(glm::distance(crowd.Position(id), crowd.Position(other)), 1.9f * kRadius);
        }
    }
}

TEST(Crowd, WalkersThatFindNoRoomAtTheirGoalDoNotDither) {
    Crowd crowd;
    constexpr int kWalkers = 25;
    // A ring at the reach of 1.4 is about 8.8 round and holds some ten bodies 0.8 wide, so many of
    // the 25 cannot arrive.
    for (int index = 0; index < kWalkers; ++index) {
        crowd.Add({-4 - index / 5, index % 5 - 2}, kRadius, WalkTo({0, 0}, 1.4f));
    }
    crowd.Add({0, 0}, 0.75f, {});
    int reversals = 0;
    std::array<Vec2, kWalkers> before{};
    for (int look = 0; look < 100; ++look) {
        Walk(crowd, kWalkers, 0.1f);
        for (int id = 0; id < kWalkers; ++id) {
            // Compares the velocity with that of 0.1 seconds ago and keeps the new one. From (0.5,
            // 0) to (-0.5, 0) gives -0.25 and counts; slight wavering does not.
            reversals += glm::dot(std::exchange(before[id], crowd.Velocity(id)), crowd.Velocity(id)) < -0.2f ? 1 : 0;
        }
    }
    EXPECT_LT(reversals, kWalkers);
}

TEST(Crowd, OfTwoOverlappingWalkersTheLowerPriorityGivesWay) {
    Crowd crowd;
    const int low = crowd.Add({0, 0.3f}, kRadius, WalkTo({100, 0.3f}, 0, 1));
    const int high = crowd.Add({0, 0}, kRadius, WalkTo({100, 0}, 0, 2));
    Walk(crowd, 2, 0.5f);
    EXPECT_EQ(crowd.Position(high).y, 0);
    EXPECT_GT(glm::distance(crowd.Position(low), crowd.Position(high)), 1.9f * kRadius);
}

TEST(Crowd, AWalkerWalledInByFixturesGetsOutInTheEnd) {
    Crowd crowd;
    const int walker = crowd.Add({0, 0}, kRadius, WalkTo({8, 0}));
    // Neighbouring fixtures leave a gap of about 0.12, too narrow for a body 0.8 wide, so the
    // walker has to squeeze through.
    for (const Vec2& place : {Vec2(1.5f, 0), Vec2(-1.5f, 0), Vec2(0, 1.5f), Vec2(0, -1.5f)}) {
        crowd.Add(place, 1, {.isFixture = true});
    }
    Walk(crowd, 1, 12);
    EXPECT_EQ(crowd.Position(walker), Vec2(8, 0));
}

TEST(Navigation, OverlapFindsEnabledBodiesOnTheLayersUpToTheBuffersSize) {
    World world;
    const auto place = [&](float x, int layer) {
        GameObject& object = world.Create("body");
        object.SetPosition({x, 0, 0});
        object.layer = layer;
        auto agent = std::make_unique<NavAgent>(object, 0.5f);
        agent->SetEnabled(true);
        return agent;
    };
    // The bodies' radius of 0.5 counts: the one at 2.4 begins at 1.9, inside the sphere of 2, and
    // the one at 2.6 begins at 2.1. The fourth is on another layer and the fifth gets disabled,
    // which leaves two.
    const std::array agents{place(0, 1), place(2.4f, 1), place(2.6f, 1), place(1, 2), place(-1, 1)};
    agents.back()->SetEnabled(false);

    std::array<GameObject*, 4> buffer{};
    Navigation& navigation = world.System<Navigation>();
    EXPECT_EQ(navigation.OverlapSphere(Vec3(0), 2, 1 << 1, buffer).size(), 2u);
    EXPECT_EQ(navigation.OverlapSphere(Vec3(0), 2, 1 << 1, std::span(buffer).first(1)).size(), 1u);
}

}  // namespace
}  // namespace muster
