/*
 * Records what a system lets out, and when, instead of moving particles. Play writes the bursts at
 * once and, if the effect loops or has a duration, joins the ParticleClock, whose Update calls
 * Advance until `emitting` ends. Advance adds steady emissions and trail points. Both push
 * `endTime` on, so that IsPlaying stays true while particles are still alive. Stop ends emission
 * but lets them finish; Clear drops them as well.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace muster {

/// Advances the systems that are emitting over time. One that only bursts, or is idle, costs nothing in a frame.
class ParticleClock : public WorldSystem {
public:
    void Watch(ParticleSystem& system) {
        // `ticking` is true while the system is in the list, so stopping and playing again before
        // the next update does not enter it twice.
        if (!std::exchange(system.ticking, true)) systems.emplace_back(&system);
    }

    // The step is odd, so the wrapping sum passes through all 32-bit values before one repeats.
    std::uint32_t NextSeed() { return seed += 0x9E3779B9u; }

    void Update() override {
        std::erase_if(systems, [](const Handle<ParticleSystem>& system) {
            if (!system) return true;
            if (system->emitting) system->Advance();
            // Read after Advance, which ends `emitting` when the duration is over.
            system->ticking = system->emitting;
            return !system->ticking;
        });
    }

private:
    std::vector<Handle<ParticleSystem>> systems;
    std::uint32_t seed = 0;
};

ParticleSystem::ParticleSystem(const ParticleEffect& effect, bool playOnEnable)
    : effect(effect), playOnEnable(playOnEnable), owed(effect.emitters.size()) {
    if (!effect.emitters.empty()) rate = effect.emitters.front().rate;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
}

void ParticleSystem::Play() {
    // A loop that is already running is left alone. Any other effect starts again, and its earlier
    // particles live on.
    if (!IsLive() || (emitting && effect.loop)) return;
    DropExpired();
    path.clear();
    startTime = lastTime = Time::Precise();
    lastPosition = Object().Position();
    for (int i = 0; i < std::ssize(effect.emitters); ++i) {
        const ParticleEmitter& emitter = effect.emitters[i];
        // A delayed burst is recorded now with a future time, at the place where the object is
        // now.
        if (emitter.burst > 0) Emit(i, emitter.burst, startTime + emitter.delay, lastPosition);
    }
    emitting = effect.loop || effect.duration > 0;
    if (emitting) GetWorld().System<ParticleClock>().Watch(*this);
}

void ParticleSystem::Stop() {
    emitting = false;
}

void ParticleSystem::Clear() {
    Stop();
    emissions.clear();
    path.clear();
    endTime = 0;
}

bool ParticleSystem::IsPlaying() const {
    return emitting || Time::Precise() < endTime;
}

void ParticleSystem::Advance() {
    const double now = Time::Precise();
    const Vec3 position = Object().Position();
    // A pooled object is shown first and put in its place afterwards, so the path starts where the frame finds it.
    if (lastTime == startTime) lastPosition = position;
    // An effect of 1 second started at 10 emits up to 11 in a frame at 11.02. `until` then differs
    // from `now`, which ends emission below.
    const double until = effect.loop ? now : std::min(now, startTime + effect.duration);
    DropExpired();
    for (int i = 0; i < std::ssize(effect.emitters); ++i) EmitSteadily(i, until, position);
    if (!effect.trails.empty()) path.push_back({now, position});
    for (const ParticleTrail& trail : effect.trails) endTime = std::max(endTime, now + trail.life);
    lastTime = now;
    lastPosition = position;
    emitting = until == now;
}

void ParticleSystem::EmitSteadily(int emitter, double until, Vec3 position) {
    const double from = std::max(lastTime, startTime + effect.emitters[emitter].delay);
    // The first emitter goes by the system's own `rate`, which starts as a copy of the effect's.
    const float perSecond = emitter == 0 ? rate : effect.emitters[emitter].rate;
    if (until <= from || perSecond <= 0) return;
    const auto span = static_cast<float>(until - from);
    // Fractions carry over to later frames: 30 per second at 60 frames gives one in every second
    // frame. With 2.5 owed at 100 per second, the two let out are 0.015 and 0.005 seconds old.
    for (owed[emitter] += perSecond * span; owed[emitter] >= 1;) {
        // Each is dated and placed where it fell due within the frame, so that a fast emitter leaves an even line.
        const float age = (owed[emitter] -= 1) / perSecond;
        Emit(emitter, 1, until - age, Lerp(position, lastPosition, Clamp01(age / span)));
    }
}

void ParticleSystem::Emit(int emitter, int count, double time, Vec3 position) {
    emissions.push_back(
        {time, emitter, count, GetWorld().System<ParticleClock>().NextSeed(), position, Object().Rotation()});
    // The longest possible life counts, since the actual lives are rolled only in drawing.
    endTime = std::max(endTime, time + effect.emitters[emitter].life.y);
}

void ParticleSystem::DropExpired() {
    const double now = Time::Precise();
    // Only when the storage is full, which spreads the cost over many frames.
    if (emissions.size() == emissions.capacity()) {
        std::erase_if(emissions,
                      [&](const Emission& old) { return old.time + effect.emitters[old.emitter].life.y < now; });
    }
    if (!path.empty() && path.size() == path.capacity()) {
        // The path has points only if the effect has trails, so the maximum exists. The extra
        // frame keeps a point just past its life, to which the last strip can reach.
        const float life = std::ranges::max(effect.trails, {}, &ParticleTrail::life).life + Time::kLongestFrame;
        std::erase_if(path, [&](const TrailPoint& old) { return old.time + life < now; });
    }
}

}  // namespace muster
