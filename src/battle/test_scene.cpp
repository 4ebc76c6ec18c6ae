/*
 * Spawns a fixed list of troops, registers them without the army field's lists and starts their
 * battle at once.
 */
#include "battle/test_scene.h"

#include <algorithm>

#include "army/army_manager.h"
#include "battle/bot_controller.h"
#include "battle/game_controller.h"

namespace muster {
namespace {

// Creates one troop facing the opposite side. Its stats and side are set here, before
// AddSpawnedBots, because Register asks IsBot1() to choose the list.
BotController& Spawn(const TestTroop& entry, Army_Manager& army_Manager) {
    const Quat facing = LookRotation(entry.isBot1 ? kRight : -kRight);
    TroopObject& troop = army_Manager.InstantiateTroop(true, entry.army, entry.position, facing, nullptr);
    entry.isBot1 ? army_Manager.SetArmyBlue(troop) : army_Manager.SetArmyRed(troop);
    BotController& bot = *troop.Get<BotController>();
    bot.botInfo.SetupStats(troop.kind.stats, entry.customLevel, entry.isBot1);
    bot.debug = entry.debug;
    return bot;
}

}  // namespace

void TestScene::Start() {
    const bool hasBot1 = std::ranges::any_of(troops, &TestTroop::isBot1);
    const bool hasBot2 = !std::ranges::all_of(troops, &TestTroop::isBot1);
    // An empty list ends here too, since any_of is false for it. Nothing has been changed yet, so
    // the normal scene goes on.
    if (!hasBot1 || !hasBot2) return;

    mainCamera.SetActive(false);
    testCamera.SetActive(true);
    gameController.army_Manager->SetCampsState(false);
    std::vector<BotController*> bots;
    bots.reserve(troops.size());
    for (const TestTroop& entry : troops) bots.push_back(&Spawn(entry, *gameController.army_Manager));
    gameController.AddSpawnedBots(bots);
    // Comes last, because StartBattle starts only troops that are already registered.
    gameController.StartBattle();
}

}  // namespace muster
