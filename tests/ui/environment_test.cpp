/*
 * Checks which arena is shown and how it is lit, that the meadow's props keep clear of the camps,
 * and how gusts travel through a group of trees. The first two tests launch the game and look
 * through its world, while the last builds a small world of its own and steps it with RunFor, so
 * its timing depends on nothing else.
 */
#include <gmock/gmock.h>

#include "app/game_content.h"
#include "app/main_scene.h"
#include "army/army_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/graphics.h"
#include "online/internet_validator.h"
#include "support/game_fixture.h"
#include "support/run_frames.h"
#include "ui/environment/environment_manager.h"

namespace muster {
namespace {

using testing::ElementsAre;

class Environments : public GameFixture {
protected:
    // Reads the arenas from the world's Atmosphere components, so the tests rely on a hidden arena
    // not being listed.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Atmosphere& air : Scene().root.GetWorld().All<Atmosphere>()) names.push_back(air.Object().name);
        return names;
    }
};

TEST_F(Environments, AllArenasLoadHiddenBeforeNetworkTimeAndOneShowsAtATime) {
    LaunchToCamp();
    Environment_Manager& manager = *Scene().environment_Manager;
    EXPECT_TRUE(Scene().internetValidator->HasGlobalTime(false));
    EXPECT_EQ(manager.EnvironmentsValues[2].SceneID, "~Ice Arena");
    EXPECT_THAT(Shown(), ElementsAre("Environment - Meadow"));

    // Two changes with no frame between them: the first arena has to be gone at once.
    manager.SetEnvironment(EnvironmentType::Forest);
    manager.SetEnvironment(EnvironmentType::Swamp);
    EXPECT_THAT(Shown(), ElementsAre("Environment - Swamp"));
    const float swampSun = Scene().content.places.at(EnvironmentType::Swamp).sun.intesity;
    EXPECT_EQ(manager.mainLight->intensity, swampSun);

    // With its object missing, the desert can't show. The swamp is hidden all the same, and the
    // light keeps the swamp's intensity.
    manager.EnvironmentsValues[4].environmentGO = nullptr;
    manager.SetEnvironment(EnvironmentType::Desert);
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_EQ(manager.mainLight->intensity, swampSun);
}

TEST_F(Environments, NothingOfTheMeadowStandsInACampOfTheLargestArmy) {
    Play("preset PlayerLevel 20\npreset ArmyValues_Dragon 1|0|True\npreset ArmyValues_Samurai 1|0|True");
    LaunchToCamp();
    for (const ModelRenderer& prop : Scene().root.GetWorld().All<ModelRenderer>()) {
        // Only shadow-casting models directly under Props count. The parent is read unchecked, so
        // each model needs one.
        if (prop.Object().Parent()->name != "Props" || !prop.castsShadow) continue;
        const Vec3 spot = prop.Object().Position();
        // The larger of the two distances describes a square, not a circle: a prop at 9.5, 0
        // passes, one at 8, 8 fails.
        EXPECT_GT(std::max(std::abs(spot.x), std::abs(spot.z)), 9) << prop.ModelName();
        for (const GameObject& camp : Scene().army_Manager->camps.Children()) {
            EXPECT_TRUE(!camp.ActiveSelf() || glm::distance(spot, camp.Position()) > 2.5f) << prop.ModelName();
        }
    }
}

TEST(RandomTrees, GustsPassThroughTheGroupInOrderAndResumeWhenItIsShownAgain) {
    Graphics graphics;
    World world;
    GameObject& grove = world.Create("Grove");
    std::vector<Animator*> trees;
    for (int i = 0; i < 3; ++i)
        trees.push_back(&grove.CreateChild("Tree").Add<Animator>(AnimatorLibrary::Get("scenery")));
    // Equal minimum and maximum fix the pause at 4 seconds, which makes the gusts predictable.
    grove.Add<RandomTrees>(GustTiming{.minTime = 4, .maxTime = 4, .minGroup = 2, .maxGroup = 3}, 1);
    const auto bendingAfter = [&](float seconds) {
        RunFor(world, seconds);
        std::string bending;
        for (const Animator* tree : trees) bending += tree->StateName() == "gust" ? 'x' : '.';
        return bending;
    };

    // Steps of 4.1 seconds end shortly after the gusts at 4, 8, 12 and 16. The first two trees
    // bend, then the third, then none, and the round begins again.
    for (const char* expected : {"xx.", "..x", "...", "xx."}) EXPECT_EQ(bendingAfter(4.1f), expected);
    grove.SetActive(false);
    grove.SetActive(true);
    // Showing the grove again starts a full pause: nothing bends at 3.5 seconds, and at 4.5 the
    // first two trees do, not the third, whose turn it would have been.
    EXPECT_EQ(bendingAfter(3.5f), "...");
    EXPECT_EQ(bendingAfter(1), "xx.");
}

}  // namespace
}  // namespace muster
