/*
 * Carries positions between scene objects and the crowd, which knows only the ground plane. Each
 * physics step copies the bodies that moved into their agents, and each frame places the objects a
 * little behind that, so that they glide from step to step. A body's id indexes the agent list, so
 * enabling or disabling an agent must change the crowd and the list together.
 */
#include "engine/nav/nav_agent.h"

namespace muster {
namespace {

/// Turns about the vertical toward a direction on the ground, without trigonometry.
Quat TurnedToward(Quat rotation, Vec2 direction, float fraction) {
    // The half-way vector between +z and the direction holds the sine and cosine of half the angle.
    const Vec2 half = direction + Vec2(0, glm::length(direction));
    // Straight backward the two parts cancel out, (0, -1) + (0, 1) = (0, 0), so the half turn is
    // given outright.
    const Vec2 unit = SqrMagnitude(half) > 1e-8f ? glm::normalize(half) : Vec2(1, 0);
    const Vec2 from{rotation.y, rotation.w};
    // A rotation and its negative are the same, so the nearer of the two is taken and the turn
    // goes the short way round.
    const Vec2 turned = glm::normalize(Lerp(from, glm::dot(from, unit) < 0 ? -unit : unit, fraction));
    return {turned.y, 0, turned.x, 0};
}

}  // namespace

std::span<GameObject*> Navigation::OverlapSphere(Vec3 centre, float radius, unsigned layerMask,
                                                 std::span<GameObject*> found) {
    size_t count = 0;
    crowd.ForEachOverlapping(OnGround(centre), radius, [&](int id) {
        GameObject& object = agents[id]->object;
        if (count < found.size() && (layerMask >> object.layer & 1) != 0) found[count++] = &object;
    });
    return found.first(count);
}

void Navigation::FixedUpdate() {
    crowd.Step(Time::Delta());
    for (const int id : crowd.Moved()) {
        const Vec2 position = crowd.Position(id);
        agents[id]->position.x = position.x;
        agents[id]->position.z = position.y;
    }
}

void Navigation::Update() {
    const float secondsBehind = (1 - Time::StepFraction()) * Time::kPhysicsStep;
    for (const int id : crowd.Moved()) {
        // An agent disabled since the last step has left a null here.
        if (agents[id]) agents[id]->Show(secondsBehind, Time::Delta());
    }
}

NavAgent::NavAgent(GameObject& object, float radius)
    : object(object), navigation(object.GetWorld().System<Navigation>()), radius(radius) {}

NavAgent::~NavAgent() {
    SetEnabled(false);
}

void NavAgent::SetEnabled(bool enabled) {
    if (enabled == IsEnabled()) return;
    if (enabled) {
        position = object.Position();
        id = navigation.crowd.Add(OnGround(position), radius, heldOrders);
        if (id >= std::ssize(navigation.agents)) navigation.agents.resize(id + 1);
        navigation.agents[id] = this;
    } else {
        object.SetPosition(position);
        // This has to read the crowd's copy before the id is given up, because Orders() returns
        // heldOrders from then on.
        heldOrders = Orders();
        navigation.agents[id] = nullptr;
        navigation.crowd.Remove(std::exchange(id, kNoBody));
    }
}

void NavAgent::Show(float secondsBehind, float frameSeconds) {
    const Vec2 lag = navigation.crowd.Velocity(id) * secondsBehind;
    object.SetPosition(position - Vec3(lag.x, 0, lag.y));

    const Crowd::Orders& orders = Orders();
    if (!orders.Walks()) return;
    // A walker that waits for room faces its destination.
    const Vec2 toGoal = Normalized(orders.destination - OnGround(position));
    const Vec2 facing = navigation.crowd.Heading(id) + toGoal * (orders.speed * 0.2f);
    // TurnedToward would take a zero direction for straight backward. With a turnRate of 10, a
    // frame of 0.02 seconds makes a fifth of the remaining turn.
    if (facing != Vec2(0))
        object.SetRotation(TurnedToward(object.Rotation(), facing, Clamp01(turnRate * frameSeconds)));
}

}  // namespace muster
