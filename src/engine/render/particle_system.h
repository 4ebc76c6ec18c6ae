#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/component.h"

namespace muster {

/// Plays an effect at its object. It only notes when and where particles were let out; where they are now is worked
/// out when they are drawn, so effects cost next to nothing in a headless game.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// Particles that one emitter let out together.
    struct Emission {
        double time;
        int emitter;
        int count;
        std::uint32_t seed;
        Vec3 position;
        Quat rotation;
    };

    struct TrailPoint {
        double time;
        Vec3 position;
    };

    /// `effectName` is a file of data/effects without its ending. With `playOnEnable` it starts whenever it is shown.
    explicit ParticleSystem(std::string_view effectName, bool playOnEnable = false)
        : ParticleSystem(EffectLibrary::Get(effectName), playOnEnable) {}
    /// The effect must outlive the system.
    explicit ParticleSystem(const ParticleEffect& effect, bool playOnEnable = false);

    /// Starts the effect with all its emitters. A looping effect that is emitting just carries on.
    void Play();
    /// Stops emitting; what is in the air lives out its life.
    void Stop();
    /// Stops and removes every particle. Hiding the object does the same.
    void Clear();
    /// True until emission has ended and the last particle is gone.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }

    /// Particles a second from the effect's first emitter.
    float EmissionRate() const { return rate; }
    void SetEmissionRate(float perSecond) { rate = perSecond; }

    void OnEnable() override;
    void OnDisable() override;

    const ParticleEffect& Effect() const { return effect; }
    std::span<const Emission> Emissions() const { return emissions; }
    std::span<const TrailPoint> Path() const { return path; }

private:
    friend class ParticleClock;

    /// Lets out what is due since the last frame.
    void Advance();
    void EmitSteadily(int emitter, double until, Vec3 position);
    void Emit(int emitter, int count, double time, Vec3 position);
    void DropExpired();

    const ParticleEffect& effect;
    bool playOnEnable;
    bool emitting = false;
    bool ticking = false;
    float rate = 0;
    double startTime = 0;
    double endTime = 0;  ///< When the last particle so far will be gone.
    double lastTime = 0;
    Vec3 lastPosition{0};
    std::vector<float> owed;  ///< For each emitter, the part of a particle that is due and not yet let out.
    std::vector<Emission> emissions;
    std::vector<TrailPoint> path;
};

}  // namespace muster
