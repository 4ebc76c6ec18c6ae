#include "engine/nav/crowd.h"

#include <cmath>
#include <utility>

#include "engine/nav/heading_fan.h"

namespace muster {
namespace {

constexpr int kStepsBetweenLooks = 6;
/// A walker that is hemmed in waits longer, which keeps a packed crowd from shuffling.
constexpr int kStepsWhileWaiting = 20;
/// A notch in a wall is not the wall's end.
constexpr int kLooksToForgetSide = 5;
constexpr int kStepsToSettle = 8;
/// A walker that gets less than this much nearer between two reviews counts as walled in.
constexpr float kLeastProgress = 1;
constexpr int kStepsBetweenReviews = 250;
/// The gap at which a walker starts to go round a body.
constexpr float kLookAhead = 0.9f;
/// The gap below which two bodies may touch before the next look.
constexpr float kContactGap = 0.5f;
/// A body that goes the walker's way at this share of its speed is followed, not overtaken.
constexpr float kFollowSpeed = 0.7f;
/// The share of the way from its velocity to its intent that a walker covers in a second.
constexpr float kAgility = 11;
/// The most that an overlap is undone by in a second, so that bodies put on one spot glide apart.
constexpr float kSeparationSpeed = 9;
constexpr float kTiny = 1e-4f;

Vec2 DirectionOf(Vec2 offset, float length) {
    return length > kTiny ? offset / length : Vec2(0);
}

/// How much of an overlap with `other` the body with the orders `own` undoes.
float ShareOfGivingWay(const Crowd::Orders& own, const Crowd::Orders& other) {
    if (own.Walks() != other.Walks()) return own.Walks() ? 1 : 0;
    if (own.priority == other.priority) return 0.5f;
    return own.priority < other.priority ? 1 : 0;
}

}  // namespace

int Crowd::Add(Vec2 position, float radius, const Orders& orders) {
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<int>(bodies.size()));
        bodies.emplace_back();
    }
    const int id = freeIds.back();
    freeIds.pop_back();
    bodies[id] = {.position = position, .radius = radius, .orders = orders, .present = true};
    gridIsStale = true;
    return id;
}

void Crowd::Remove(int id) {
    bodies[id] = {};
    freeIds.push_back(id);
    gridIsStale = true;
    // Ids then start from 0 again, so a crowd does not depend on the crowds before it.
    if (freeIds.size() == bodies.size()) {
        bodies.clear();
        freeIds.clear();
    }
}

void Crowd::Step(float seconds) {
    stepSeconds = seconds;
    moved.clear();
    for (int id = 0; id < std::ssize(bodies); ++id) FollowOrders(id);
    for (const int id : moved) {
        if (bodies[id].walking && bodies[id].stepsToLook-- <= 0) LookAround(id);
    }
    for (const int id : moved) Walk(bodies[id]);
    for (const int id : moved) Separate(id);
    gridIsStale |= !moved.empty();
}

void Crowd::RefreshGrid() {
    if (!gridIsStale) return;
    discs.clear();
    for (int id = 0; id < std::ssize(bodies); ++id) {
        if (bodies[id].present) discs.push_back({bodies[id].position, bodies[id].radius, id});
    }
    grid.Rebuild(discs);
    gridIsStale = false;
}

void Crowd::FollowOrders(int id) {
    Body& body = bodies[id];
    if (body.walking != body.orders.Walks()) {
        body.walking = !body.walking;
        const Vec2 toGoal = body.orders.destination - body.position;
        body.intent = body.walking ? DirectionOf(toGoal, glm::length(toGoal)) * body.orders.speed : Vec2(0);
        body.velocity = Vec2(0);
        body.side = 0;
        body.stepsToLook = id % kStepsBetweenLooks;
        body.stepsToSettle = kStepsToSettle;
        body.stepsToReview = kStepsBetweenReviews;
        body.reviewedDistance = glm::length(toGoal);
        body.squeezes = false;
    }
    body.travel = Vec2(0);
    if (body.walking) {
        if (--body.stepsToReview == 0) ReviewProgress(body);
        moved.push_back(id);
    } else if (body.stepsToSettle > 0) {
        --body.stepsToSettle;
        moved.push_back(id);
    }
}

void Crowd::ReviewProgress(Body& body) {
    const float distance = glm::distance(body.orders.destination, body.position);
    body.squeezes = body.reviewedDistance - distance < kLeastProgress;
    body.reviewedDistance = distance;
    body.stepsToReview = kStepsBetweenReviews;
}

void Crowd::LookAround(int id) {
    RefreshGrid();
    Body& body = bodies[id];
    const Vec2 toGoal = body.orders.destination - body.position;
    const float goalDistance = glm::length(toGoal);
    const Vec2 straight = DirectionOf(toGoal, goalDistance);
    const float gapThatMatters = goalDistance - body.orders.reach;
    HeadingFan fan(straight);

    body.contactCount = 0;
    grid.ForEachWithin(body.position, body.radius + kLookAhead, [&](const auto& disc, Vec2 offset, float squared) {
        if (disc.id == id || (body.squeezes && bodies[disc.id].orders.isFixture)) return;
        const float distance = std::sqrt(squared);
        const float clearance = body.radius + disc.radius;
        const float gap = distance - clearance;
        if (gap < kContactGap && body.contactCount < kMostContacts) body.contacts[body.contactCount++] = disc.id;

        const bool keepsPace = glm::dot(bodies[disc.id].intent, straight) > body.orders.speed * kFollowSpeed;
        const bool isGoal = glm::dot(offset - toGoal, offset - toGoal) < disc.radius * disc.radius;
        if (!keepsPace && !isGoal && gap < gapThatMatters) fan.Block(offset, distance, clearance);
    });

    body.clearLooks = fan.IsStraightOpen() ? body.clearLooks + 1 : 0;
    if (body.clearLooks == kLooksToForgetSide) body.side = 0;
    const std::optional<Vec2> heading = fan.Choose(body.side);
    body.intent = heading.value_or(Vec2(0)) * body.orders.speed;
    body.stepsToLook = (heading ? kStepsBetweenLooks : kStepsWhileWaiting) - 1;
}

void Crowd::Walk(Body& body) const {
    if (!body.walking) return;
    body.velocity += (body.intent - body.velocity) * std::min(kAgility * stepSeconds, 1.0f);
    if (body.intent == Vec2(0) && glm::dot(body.velocity, body.velocity) < kTiny) body.velocity = Vec2(0);

    const Vec2 toGoal = body.orders.destination - body.position;
    const float stride = body.orders.speed * stepSeconds;
    const bool arrives = glm::dot(toGoal, toGoal) <= stride * stride;
    if (arrives) body.velocity = body.intent = Vec2(0);
    const Vec2 next = arrives ? body.orders.destination : body.position + body.velocity * stepSeconds;
    const Vec2 limit = glm::max(halfSize, glm::abs(body.position));
    const Vec2 from = std::exchange(body.position, glm::clamp(next, -limit, limit));
    body.travel = body.position - from;
}

void Crowd::Separate(int id) {
    Body& body = bodies[id];
    for (int index = 0; index < body.contactCount; ++index) {
        const int otherId = body.contacts[index];
        const Body& other = bodies[otherId];
        const Vec2 away = body.position - other.position;
        const float clearance = body.radius + other.radius;
        const float squared = glm::dot(away, away);
        if (squared >= clearance * clearance || !other.present) continue;

        const float distance = std::sqrt(squared);
        const Vec2 direction = distance > kTiny ? away / distance : Vec2(0, id < otherId ? -1 : 1);
        const float depth = std::min(clearance - distance, kSeparationSpeed * stepSeconds);
        const Vec2 push = direction * (depth * ShareOfGivingWay(body.orders, other.orders));
        body.position += push;
        body.travel += push;
    }
}

}  // namespace muster
