/*
 * Plays particle effects, described in short JSON texts, by running the frames of a world, and
 * checks when they count as playing and how many emissions they hold. Nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/data.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "support/run_frames.h"

namespace muster {
namespace {

class ParticleTest : public testing::Test {
protected:
    ParticleSystem& Make(const std::string& text) {
        effect = DataNode::Parse(text, "test.json").As<ParticleEffect>();
        return world.Create("Effect").Add<ParticleSystem>(effect);
    }

    // Declared before the world and so destroyed after it, which means that the effect outlives
    // the system made from it.
    ParticleEffect effect;
    World world;
};

TEST_F(ParticleTest, ABurstPlaysUntilItsLastParticleIsGoneOrItsObjectIsHidden) {
    // The first burst is gone after 0.5 s at the latest. The second starts at 0.5 s and lives for
    // 0.5 s, so the effect still plays at 0.9 s and is over at 1.1 s.
    ParticleSystem& system =
        Make(R"({"emitters": [{"burst": 3, "life": [0.2, 0.5]}, {"burst": 1, "delay": 0.5, "life": 0.5}]})");
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFor(world, 0.9f);
    EXPECT_TRUE(system.IsPlaying());
    RunFor(world, 0.2f);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    system.Object().SetActive(false);
    // No frame runs in between: hiding the object ends the effect at once.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, ALoopEmitsAtItsSetRateInBoundedMemoryUntilItIsStopped) {
    ParticleSystem& system = Make(R"({"loop": true, "emitters": [{"life": 2}]})");
    system.Play();
    RunFor(world, 1);
    EXPECT_TRUE(system.Emissions().empty());

    system.SetEmissionRate(system.EmissionRate() + 10);
    // The extra 0.05 s keeps the tenth emission clear of the edge of a frame.
    RunFor(world, 1.05f);
    EXPECT_EQ(system.Emissions().size(), 10u);
    RunFor(world, 60);
    // Some 600 particles are emitted in this minute, but with a life of 2 s only about 20 are
    // alive at a time. The bound leaves room while still catching a list that never shrinks.
    EXPECT_LT(system.Emissions().size(), 100u);

    system.Stop();
    // Stopping ends the emission but not the particles already out: the youngest lives for 2 s, so
    // the effect plays on at 1.5 s and has ended at 2.1 s.
    RunFor(world, 1.5f);
    EXPECT_TRUE(system.IsPlaying());
    RunFor(world, 0.6f);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace muster
