/*
 * Builds quadrilaterals for the particles and trails of playing systems in view, then draws them
 * together. Particles have no stored state: SystemPainter works out position, size and colour from
 * an emission's seed and age in every frame. Draw gathers the vertices of all systems in one
 * vector, four to a quadrilateral, and uploads them once. Quadrilaterals are appended in painting
 * order: a system's trails first, then its emitters in the order of the effect.
 */
#include "engine/render/particle_pass.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/render/color_vectors.h"
#include "engine/render/noise.h"
#include "engine/render/particle_sprites.h"

namespace muster {
namespace {

using Vertices = std::vector<ParticlePass::Vertex>;

constexpr float kFloor = 0.04f;

const char* const kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
}
)";

const char* const kFragmentShader = R"(
uniform sampler2D sprites;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    pixel = texture(sprites, uv) * color;
}
)";

template <class T>
T Sample(const std::vector<T>& curve, float progress) {
    // With three values, progress 0.75 gives place 1.5, halfway between the second and third. At
    // progress 1 the next index is held at the last value, and a curve of one value is constant.
    const float place = Clamp01(progress) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

/// The place in the atlas of a point of a sprite, which runs from -1 to 1 with y up.
Vec2 SpriteUv(ParticleSprite sprite, Vec2 point) {
    constexpr float kCount = EnumValues<ParticleSprite>().size();
    // Sprites are columns of the atlas in enum order: the middle of Disc, value 2, lies at 2.5 / 9
    // across. The vertical axis is flipped because the first row of the image is the top.
    return {(static_cast<float>(sprite) + 0.5f + point.x / 2) / kCount, 0.5f - point.y / 2};
}

Vec3 RandomHeading(const ParticleEmitter& emitter, Dice& dice) {
    const float around = 2 * kPi * dice.Roll();
    const Vec3 outward(std::cos(around), std::sin(around), 0);
    // A flat emitter sends its particles round a level circle and ignores `direction` and
    // `spread`.
    if (emitter.flat) return {outward.x, 0, outward.y};
    // Choosing the cosine evenly, not the angle, spreads headings evenly over the cap of the
    // sphere instead of crowding them at its middle. A spread of 60 degrees gives cosines from 1
    // down to 0.5.
    const float along = Lerp(1.0f, std::cos(Radians(emitter.spread)), dice.Roll());
    return Quat(kForward, Normalized(emitter.direction)) * (outward * std::sqrt(1 - along * along) + kForward * along);
}

/// Turns one system's records into quadrilaterals.
class SystemPainter {
public:
    // The size follows the x scale alone, and its sign is dropped so that a mirrored object keeps
    // positive radii.
    SystemPainter(const ParticleSystem& system, const View& view, Vertices& vertices)
        : system(system), view(view), vertices(vertices), scale(std::abs(system.Object().WorldScale().x)) {}

    void Paint() {
        for (const ParticleTrail& trail : system.Effect().trails) PaintTrail(trail);
        // Emissions of different emitters are mixed in the record, so each emitter picks out its
        // own. This keeps the layers in the effect's order, whichever was let out last.
        for (int index = 0; index < std::ssize(system.Effect().emitters); ++index) {
            for (const ParticleSystem::Emission& emission : system.Emissions()) {
                if (emission.emitter == index) PaintEmission(system.Effect().emitters[index], emission);
            }
        }
    }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float radius;
        float angle;
        Vec4 color;
    };

    // The emission is a copy, because an attached one is moved to the object's present place
    // without changing the record.
    void PaintEmission(const ParticleEmitter& emitter, ParticleSystem::Emission emission) {
        const auto age = static_cast<float>(Time::Precise() - emission.time);
        // A delayed burst is recorded ahead of its time, so its age can be negative.
        if (age < 0 || age >= emitter.life.y) return;
        if (emitter.attached) {
            emission.position = system.Object().Position();
            emission.rotation = system.Object().Rotation();
        }
        for (int i = 0; i < emission.count; ++i) {
            // The same seed replays the same rolls in every frame. Life is rolled first, then the
            // rest in Follow; a roll that happened in some frames and not in others would make the
            // particle jump.
            Dice dice(emission.seed + 7919 * i);
            const float progress = age / dice.Between(emitter.life);
            if (progress < 1) PaintParticle(emitter, Follow(emitter, emission, dice, age, progress));
        }
    }

    /// The particle that `dice` stands for, `age` seconds after it was let out.
    Particle Follow(const ParticleEmitter& emitter, const ParticleSystem::Emission& emission, Dice& dice, float age,
                    float progress) const {
        const Vec3 heading = RandomHeading(emitter, dice);
        // The cube root fills the ball evenly by distance from its centre: a roll of 0.125 gives
        // half the radius, within which an eighth of the volume lies.
        const Vec3 scatter = emitter.flat ? heading : Normalized(dice.InCube()) * std::cbrt(dice.Roll());
        const Vec3 start = emitter.offset + scatter * emitter.radius + dice.InCube() * emitter.area / 2.0f;
        const Vec3 launch = emission.rotation * heading * dice.Between(emitter.speed);
        const float slowing = std::exp(-emitter.drag * age);
        // The distance covered under drag, as seconds at launch speed. With drag 2, one second
        // counts as about 0.43 and no age exceeds 0.5. Without drag the formula would divide by 0.
        const float travel = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
        // This is a velocity; half of it times the age is the distance fallen. It points down in
        // the world however the emission is turned, and drag does not slow it.
        const Vec3 fall = -kUp * emitter.gravity * age;

        Particle particle;
        particle.position =
            emission.position + (emission.rotation * start + launch * travel + fall * age / 2.0f) * scale;
        // The centre stops at this height, but sideways motion goes on.
        particle.position.y = std::max(particle.position.y, kFloor);
        particle.velocity = launch * slowing + fall;
        // `size` is a diameter, hence the half.
        particle.radius = dice.Between(emitter.size) * Sample(emitter.growth, progress) * scale / 2;
        const float spin = dice.Between(emitter.spin);
        const float turn = dice.Signed();
        // One roll sets both the starting angle, up to half a turn either way, and by its sign the
        // direction of spin. Without spin the sprite stays upright.
        particle.angle = spin == 0 ? 0 : kPi * turn + Radians(std::copysign(spin, turn)) * age;
        particle.color = Premultiplied(Sample(emitter.colors, progress), emitter.additive);
        return particle;
    }

    void PaintParticle(const ParticleEmitter& emitter, const Particle& particle) {
        if (!view.frustum.Intersects(particle.position, particle.radius * emitter.stretch)) return;
        const Quat plane = emitter.facing == ParticleFacing::Ground ? AngleAxis(90, kRight) : view.rotation;
        Vec2 up(std::sin(particle.angle), std::cos(particle.angle));
        float length = 1;
        if (emitter.facing == ParticleFacing::Motion) {
            // Turns the velocity into the plane's own axes and drops the depth. If nothing is
            // left, as in flight straight at the eye, the rolled angle stands.
            const Vec2 seen = Normalized(Vec2(glm::conjugate(plane) * particle.velocity));
            if (seen != Vec2(0)) up = seen;
            length = emitter.stretch;
        }
        Vec3 center = particle.position;
        // Brought toward the eye, a large sprite is not sliced by the ground or by the troop that it surrounds.
        if (emitter.facing != ParticleFacing::Ground) center += view.ToEye(center) * particle.radius;
        const Vec3 across = plane * Vec3(up.y, -up.x, 0) * particle.radius;
        const Vec3 along = plane * Vec3(up, 0) * particle.radius * length;
        // The corners run round the edge, in the same sense as those of the trails, since both
        // share one index pattern.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            vertices.push_back(
                {center + across * corner.x + along * corner.y, SpriteUv(emitter.sprite, corner), particle.color});
        }
    }

    /// The two edges of a trail at one point of its path.
    std::array<ParticlePass::Vertex, 2> TrailSection(const ParticleTrail& trail, std::size_t index) const {
        const auto path = system.Path();
        const Vec3 point = path[index].position;
        // The heading spans both neighbours, which smooths bends; at either end of the path the
        // point itself stands in for the missing one.
        const Vec3 heading =
            path[std::min(index + 1, path.size() - 1)].position - path[index > 0 ? index - 1 : 0].position;
        const float progress = Clamp01(static_cast<float>(Time::Precise() - path[index].time) / trail.life);
        const Vec3 side =
            Normalized(glm::cross(heading, view.ToEye(point))) * (trail.width * scale * (1 - progress) / 2);
        const Vec4 color = Premultiplied(Sample(trail.colors, progress), trail.additive);
        // Both edges lie on the middle row of the disc, so the ribbon is soft at its sides.
        return {{{point - side, SpriteUv(ParticleSprite::Disc, {-1, 0}), color},
                 {point + side, SpriteUv(ParticleSprite::Disc, {1, 0}), color}}};
    }

    void PaintTrail(const ParticleTrail& trail) {
        const auto path = system.Path();
        // Every second point is enough for an arc, and halves the triangles of a sky full of arrows.
        for (std::size_t after = path.size(); after > 1; after -= 2) {
            const std::size_t newer = after - 1;
            // The path runs from old to new, so everything before this point has expired too.
            if (Time::Precise() - path[newer].time >= trail.life) break;
            const auto front = TrailSection(trail, newer);
            // With six points the strips join 5 to 3, 3 to 1 and 1 to 0, so the oldest point is
            // used even when the step of two would miss it.
            const auto back = TrailSection(trail, newer > 1 ? newer - 2 : 0);
            vertices.insert(vertices.end(), {back[0], front[0], front[1], back[1]});
        }
    }

    const ParticleSystem& system;
    const View& view;
    Vertices& vertices;
    float scale;
};

}  // namespace

ParticlePass::ParticlePass()
    : shader(kVertexShader, kFragmentShader),
      mesh(sizeof(Vertex), {{3, AttributeType::Float, offsetof(Vertex, position)},
                            {2, AttributeType::Float, offsetof(Vertex, uv)},
                            {4, AttributeType::Float, offsetof(Vertex, color)}}) {}

void ParticlePass::Draw(World& world, const View& view) {
    vertices.clear();
    for (const ParticleSystem& system : world.All<ParticleSystem>()) {
        if (system.IsPlaying() && view.Shows(system.Object())) SystemPainter(system, view, vertices).Paint();
    }
    const int quads = static_cast<int>(vertices.size() / 4);
    if (quads == 0) return;

    // Painted once, at the first draw that has something to show.
    if (!sprites) sprites.emplace(PaintParticleSprites());
    sprites->Bind();
    UseSeeThroughState();
    shader.Use();
    shader.Set("viewProjection", view.viewProjection);
    mesh.SetVertices(vertices);
    mesh.SetQuadIndices(quads);
    mesh.Draw(0, 6 * quads);
}

}  // namespace muster
