#include "engine/render/noise.h"

namespace muster {
namespace {

std::uint32_t Mix(const glm::ivec3& cell) {
    const glm::uvec3 mixed = glm::uvec3(cell) * glm::uvec3(0x8DA6B343u, 0xD8163841u, 0xCB1AB31Fu);
    const std::uint32_t sum = mixed.x + mixed.y + mixed.z;
    return sum ^ (sum >> 15);
}

}  // namespace

Dice::Dice(Vec3 place) : state(Mix(glm::ivec3(glm::round(place * 97.3f)))) {}

float SmoothNoise(Vec2 point, int seed) {
    // The lattice is turned so that its rows do not line up with the screen.
    const Vec2 turned(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x);
    const glm::ivec2 cell(glm::floor(turned));
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(turned));
    const auto at = [&](int x, int y) { return Dice(Mix({cell.x + x, cell.y + y, seed})).Signed(); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

}  // namespace muster
