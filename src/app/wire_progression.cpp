/*
 * Builds the level, siege, reward and arena managers on the scene's root and points them at each
 * other. AddProgression makes the level manager, then the sieges, then the rewards, because the
 * unlocks copy the pointers of the earlier ones. LinkProgression is a separate step that joins the
 * level and siege managers with the internet validator, so it needs all three to exist.
 */
#include "app/game_content.h"
#include "app/main_scene.h"
#include "army/army_manager.h"
#include "battle/game_controller.h"
#include "engine/core/settings.h"
#include "online/internet_validator.h"
#include "progression/level_editor.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"
#include "progression/spiner_manager.h"
#include "state/save_manager.h"

namespace muster {
namespace {

void AddSieges(MainScene& scene) {
    auto& sieges = *(scene.siege_Manager = &scene.root.Add<Siege_Manager>(scene.content.progression.sieges));
    sieges.army_Manager = scene.army_Manager;
    sieges.castles = &scene.root.CreateChild("Castles");
    sieges.castles->SetActive(false);
    // The army manager holds its own copy of this x, so a later change to the siege manager's
    // value does not reach it.
    scene.army_Manager->spawnWavePosX = sieges.spawnWavePosX;
}

void AddRewards(MainScene& scene) {
    const ProgressionContent& content = scene.content.progression;
    scene.chestManager = &scene.root.Add<ChestManager>(content.chests);
    scene.chestManager->army_Manager = scene.army_Manager;
    scene.spinerManager = &scene.root.Add<SpinerManager>();
    scene.arena_Manager = &scene.root.Add<Arena_Manager>(content.arena);

    auto& unlocks = scene.root.Add<RewardsTroops_Manager>(content.unlocks);
    unlocks.army_Manager = scene.army_Manager;
    unlocks.arena_Manager = scene.arena_Manager;
    unlocks.siege_Manager = scene.siege_Manager;
    unlocks.level_Manager = scene.level_Manager;
    // Closes the circle: the unlocks already point to the arena manager, and it can point back
    // only once they exist.
    scene.arena_Manager->rewardsTroops_Manager = &unlocks;
}

void AddLevelEditor(MainScene& scene) {
    const std::vector<LevelValues>& levels = scene.content.progression.levels.levels;
    const int number = Settings::Get<int>("editLevel");

    auto& editor = scene.root.Add<LevelEditor>(*scene.army_Manager);
    // Level numbers count from 1 and the list from 0, so editLevel 3 loads levels[2]. Zero or less
    // loads nothing and leaves the editor empty-handed; the number may be at most the count of
    // levels.
    if (number > 0) editor.LoadEditLevel(number, levels[number - 1], Settings::Get<bool>("refreshGridSize"));
}

}  // namespace

void AddProgression(MainScene& scene) {
    scene.level_Manager = &scene.root.Add<Level_Manager>(scene.content.progression.levels);
    AddSieges(scene);
    AddRewards(scene);
    if (Settings::Get<bool>("developer") && Settings::Get<bool>("setLevels")) AddLevelEditor(scene);

    scene.gameController->level_Manager = scene.level_Manager;
    scene.gameController->siege_Manager = scene.siege_Manager;
    // The closures copy the manager pointers, not the scene, so both managers must be in place by
    // now.
    scene.save_Manager->creations.emplace_back(
        [arena = scene.arena_Manager] { arena->ArenaRewardsTrophies_Creation(); });
    scene.save_Manager->creations.emplace_back([sieges = scene.siege_Manager] { sieges->SiegeProgress_Creation(); });
}

void LinkProgression(MainScene& scene) {
    scene.level_Manager->timeValidator = scene.siege_Manager->timeValidator = scene.internetValidator;
    scene.internetValidator->level_Manager = scene.level_Manager;
    scene.internetValidator->siegeManager = scene.siege_Manager;
}

}  // namespace muster
