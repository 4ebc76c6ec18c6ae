#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/facade.h"
#include "engine/core/math.h"

namespace muster {

enum class ParticleSprite { Glow, Puff, Disc, Ring, Star, Shard, Flame, Plus, Shield };
BOOST_DESCRIBE_ENUM(ParticleSprite, Glow, Puff, Disc, Ring, Star, Shard, Flame, Plus, Shield)

enum class ParticleFacing { Camera, Ground, Motion };
BOOST_DESCRIBE_ENUM(ParticleFacing, Camera, Ground, Motion)

/// One kind of particle within an effect. Each Vec2 is a range. docs/effects.md explains the fields.
struct ParticleEmitter {
    ParticleSprite sprite = ParticleSprite::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    float additive = 0;
    int burst = 0;
    float delay = 0;
    float rate = 0;
    Vec2 life{1};
    Vec2 size{1};
    Vec2 speed{0};
    Vec2 spin{0};
    Vec3 direction{0, 1, 0};
    float spread = 0;
    bool flat = false;
    Vec3 offset{0};
    float radius = 0;
    Vec3 area{0};
    float gravity = 0;
    float drag = 0;
    float stretch = 3;
    bool attached = false;
    std::vector<float> growth{1};
    std::vector<Color> colors{Color{1, 1, 1, 1}};
};

/// A ribbon behind a moving object.
struct ParticleTrail {
    float width = 0.1f;
    float life = 0.3f;
    float additive = 0;
    std::vector<Color> colors{Color{1, 1, 1, 1}};
};

struct ParticleEffect {
    float duration = 0;
    bool loop = false;
    std::vector<ParticleEmitter> emitters;
    std::vector<ParticleTrail> trails;
};

class DataNode;
void ReadData(const DataNode& node, ParticleEffect& effect);

/// Loads each effect once, when it is first asked for.
class EffectLibrary : public Facade<EffectLibrary> {
public:
    /// The effect of data/effects/<name>.json. Throws DataError when the file is missing or wrong.
    static const ParticleEffect& Get(std::string_view name);

private:
    std::map<std::string, ParticleEffect, std::less<>> effects;
};

}  // namespace muster
