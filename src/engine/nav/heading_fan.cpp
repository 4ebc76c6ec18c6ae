#include "engine/nav/heading_fan.h"

#include <algorithm>
#include <cmath>

namespace muster {
namespace {

constexpr int kTurns = HeadingFan::kTurnsPerSide;

// Steps of 16 degrees, so the widest turn leads a little backward, out of a pocket.
constexpr std::array<float, 2 * kTurns> kCos{.9613f, .8480f, .6691f, .4384f, .1736f, -.1045f, -.3746f, -.6157f,
                                             .9613f, .8480f, .6691f, .4384f, .1736f, -.1045f, -.3746f, -.6157f};
constexpr std::array<float, 2 * kTurns> kSin{.2756f,  .5299f,  .7431f,  .8988f,  .9848f,  .9945f,  .9272f,  .7880f,
                                             -.2756f, -.5299f, -.7431f, -.8988f, -.9848f, -.9945f, -.9272f, -.7880f};

/// A body that is already touched closes only the headings that lead clearly into it (this is their cosine).
constexpr float kTouchingCosine = 0.25f;

constexpr int IndexOf(int side, int turn) {
    return (side > 0 ? 0 : kTurns) + turn - 1;
}

}  // namespace

void HeadingFan::Block(Vec2 offset, float distance, float clearance) {
    const float ahead = glm::dot(offset, straight);
    const float aside = straight.x * offset.y - straight.y * offset.x;
    const float tangent = std::sqrt(std::max(distance * distance - clearance * clearance, 0.0f));
    const float limit = std::max(tangent, distance * kTouchingCosine);
    straightClosed |= ahead > limit;
    for (int index = 0; index < 2 * kTurns; ++index) closed[index] |= ahead * kCos[index] + aside * kSin[index] > limit;
}

std::optional<Vec2> HeadingFan::Choose(int& side) const {
    if (!straightClosed) return straight;
    if (side == 0) side = FirstOpenTurn(1) <= FirstOpenTurn(-1) ? 1 : -1;
    const int turn = FirstOpenTurn(side);
    if (turn > kTurns) {
        side = 0;
        return std::nullopt;
    }
    const int index = IndexOf(side, turn);
    return straight * kCos[index] + Vec2(-straight.y, straight.x) * kSin[index];
}

int HeadingFan::FirstOpenTurn(int side) const {
    int turn = 1;
    while (turn <= kTurns && closed[IndexOf(side, turn)]) ++turn;
    return turn;
}

}  // namespace muster
