/*
 * Computes the particle atlas pixel by pixel, with no image files. Each painter takes a point with
 * y up and returns an opacity and a grey; many find a depth, positive within the shape, and let
 * Inside soften the edge. PaintParticleSprites picks the painter from the column and multiplies
 * the grey by the opacity. The order of kPainters must match the enum, whose values choose the
 * column when drawing; the assertion compares only the counts.
 */
#include "engine/render/particle_sprites.h"

#include <algorithm>
#include <array>

#include "engine/core/enum_names.h"
#include "engine/render/particle_effect.h"

namespace muster {
namespace {

constexpr int kSpritePixels = 128;

struct Ink {
    float alpha;
    float brightness = 1;
};

/// 1 inside a shape, given the distance to its outside, with an edge as soft as `softness`.
float Inside(float depth, float softness = 0.04f) {
    return glm::smoothstep(0.0f, softness, depth);
}

Ink Glow(Vec2 p) {
    const float nearness = Clamp01(1 - glm::length(p));
    return {nearness * nearness * (3 - 2 * nearness)};
}

Ink Puff(Vec2 p) {
    // Each lump is a circle: its centre, then its radius.
    static const std::array<Vec3, 6> kLumps{{{0, 0, 0.66f},
                                             {-0.5f, 0.2f, 0.44f},
                                             {0.1f, 0.5f, 0.44f},
                                             {0.54f, 0.1f, 0.42f},
                                             {0.28f, -0.44f, 0.42f},
                                             {-0.34f, -0.4f, 0.42f}}};
    const auto depthAt = [](Vec2 at) {
        float depth = -1;
        for (const Vec3& lump : kLumps) depth = std::max(depth, lump.z - glm::distance(at, Vec2(lump)));
        return depth;
    };
    // The grey is read a little to the right and below, where points at the upper left are deeper
    // inside. The puff therefore looks lit from there.
    return {Inside(depthAt(p), 0.14f), Lerp(0.76f, 1.0f, Inside(depthAt(p + Vec2(0.12f, -0.24f)), 0.2f))};
}

Ink Disc(Vec2 p) {
    return {Inside(1 - glm::length(p), 0.12f)};
}

Ink Ring(Vec2 p) {
    const float radius = glm::length(p);
    // The outer edge is crisp, while the inner one fades in between radius 0.5 and 0.92.
    return {Inside(1 - radius) * std::pow(Inside(radius - 0.5f, 0.42f), 2.0f)};
}

Ink Star(Vec2 p) {
    // The edge is where the two roots add up to 1: the tips lie at 1 on the axes, but on the
    // diagonal it is only at (0.25, 0.25).
    const float rays = Inside(1 - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y)), 0.12f);
    return {std::max(rays, 0.6f * Glow(p * 1.5f).alpha)};
}

Ink Shard(Vec2 p) {
    // The least of six distances to straight edges, so a point must be within all of them.
    const float depth = std::min({0.7f + p.y - 0.2f * p.x, 0.62f - 0.8f * p.x - 0.5f * p.y,
                                  0.6f + 0.9f * p.x - 0.4f * p.y, 0.8f - p.y, 0.85f - p.x, 0.8f + p.x});
    return {Inside(depth), p.x - 0.5f * p.y < 0.05f ? 1 : 0.72f};
}

Ink Flame(Vec2 p) {
    const float height = (p.y + 1) / 2;
    // Zero at the bottom and the tip, and widest a third of the way up, at about 0.67.
    const float halfWidth = 1.75f * std::sqrt(height) * (1 - height);
    return {Inside(halfWidth - std::abs(p.x - 0.12f * height * std::sin(7 * height)), 0.22f)};
}

Ink Plus(Vec2 p) {
    const Vec2 away = glm::abs(p);
    // A point is in an arm if its smaller coordinate is below 0.34 and its larger below 0.94:
    // (0.8, 0.1) is in, (0.5, 0.5) is out.
    const float depth = std::min(0.34f - std::min(away.x, away.y), 0.94f - std::max(away.x, away.y));
    return {Inside(depth), Lerp(0.6f, 1.0f, Inside(depth - 0.09f))};
}

Ink Shield(Vec2 p) {
    // Zero above 0.15, where the sides are straight; it reaches -1 at height -0.97, where they
    // meet in a point.
    const float below = std::min(p.y - 0.15f, 0.0f) / 1.12f;
    const float depth = std::min(0.8f * (1 - below * below) - std::abs(p.x), 0.96f - 0.25f * std::abs(p.x) - p.y);
    return {Inside(depth), Lerp(1.0f, p.x < 0 ? 0.82f : 0.66f, Inside(depth - 0.15f))};
}

constexpr std::array kPainters{Glow, Puff, Disc, Ring, Star, Shard, Flame, Plus, Shield};
static_assert(kPainters.size() == EnumValues<ParticleSprite>().size());

}  // namespace

ImageData PaintParticleSprites() {
    ImageData image(kSpritePixels * kPainters.size(), kSpritePixels);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // A little beyond -1 to 1, which leaves a clear margin between neighbours.
            const Vec2 point =
                ((Vec2(x % kSpritePixels, y) + 0.5f) / (kSpritePixels / 2.0f) - 1.0f) * Vec2(1.04f, -1.04f);
            // The margin rows stay empty, which also keeps Flame from taking the root of a
            // negative height.
            const Ink ink = std::abs(point.y) < 1 ? kPainters[x / kSpritePixels](point) : Ink{0};
            std::fill_n(image.At(x, y), 3, RoundToInt(255 * ink.alpha * ink.brightness));
            image.At(x, y)[3] = RoundToInt(255 * ink.alpha);
        }
    }
    return image;
}

}  // namespace muster
