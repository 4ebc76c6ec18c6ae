/*
 * Loads particle effects from JSON and keeps them by name for later calls. The ReadData overloads
 * fill the described fields first and then refuse values that the drawing code could not work
 * with.
 */
#include "engine/render/particle_effect.h"

#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {

BOOST_DESCRIBE_STRUCT(ParticleEmitter, (),
                      (sprite, facing, additive, burst, delay, rate, life, size, speed, spin, direction, spread, flat,
                       offset, radius, area, gravity, drag, stretch, attached, growth, colors))
BOOST_DESCRIBE_STRUCT(ParticleTrail, (), (width, life, additive, colors))
BOOST_DESCRIBE_STRUCT(ParticleEffect, (), (duration, loop, emitters, trails))

void ReadData(const DataNode& node, ParticleEmitter& emitter) {
    ReadFields(node, emitter);
    // A particle's progress is its age divided by a life from this range, and the second value
    // decides when a whole emission has expired.
    node.Require(emitter.life.x > 0 && emitter.life.y >= emitter.life.x, "needs a life above 0, the least first");
    // Sampling a curve indexes up to its size less one, so it needs at least one value.
    node.Require(!emitter.growth.empty() && !emitter.colors.empty(), "has an empty curve");
    node.Require(emitter.burst >= 0 && emitter.rate >= 0 && emitter.drag >= 0, "has a burst, rate or drag below 0");
}

void ReadData(const DataNode& node, ParticleTrail& trail) {
    ReadFields(node, trail);
    node.Require(trail.life > 0 && !trail.colors.empty(), "needs a life above 0 and a colour");
}

void ReadData(const DataNode& node, ParticleEffect& effect) {
    ReadFields(node, effect);
}

const ParticleEffect& EffectLibrary::Get(std::string_view name) {
    auto& effects = Current().effects;
    if (const auto found = effects.find(name); found != effects.end()) return found->second;
    const DataNode file = DataNode::Load(DataPath("effects/" + std::string(name) + ".json"));
    // Stored after reading succeeds, so a file that throws leaves no entry behind.
    return effects.emplace(name, file.As<ParticleEffect>()).first->second;
}

}  // namespace muster
