/*
 * Sets up one battle and steps it without the game's panels. The constructor builds the army field
 * and the battlefield in one world and hides the camp, Start lays out both armies and turns them
 * into fighters, and Frame moves everything on by a fixed time. The Skirmish is itself the view
 * that the game controller reports to, which is how the result gets in. Start must come before the
 * first Frame.
 */
#include "skirmish/skirmish.h"

#include <algorithm>
#include <stdexcept>

#include "app/game_content.h"
#include "battle/bot_controller.h"
#include "state/army_text.h"

namespace muster::skirmish {
namespace {

// Takes the text by value so that its records can be moved out, and throws the reader's own error
// if the text is not sound.
template <class Record>
std::vector<Record> Sound(ArmyText<Record> text) {
    if (!text.IsSound()) throw std::invalid_argument(text.error);
    return std::move(text.records);
}

/// The smallest square around the origin that holds both grids, so that neither side starts nearer to the middle.
CellRect CommonCorners(std::initializer_list<std::string_view> grids, const TroopRoster& roster) {
    int extent = 0;
    for (const std::string_view grid : grids) {
        for (const GridRecord& record : Sound(ReadGrid(grid))) {
            // Low corners are negated so that one maximum covers all four directions. A footprint
            // from (-3, 1) to (-2, 2) gives an extent of 3, and so a square from (-3, -3) to (3,
            // 3). With no records it stays 0.
            const auto [low, high] = Footprint(record.cell, roster[record.army].cellType);
            extent = std::max({extent, -low.x, -low.z, high.x, high.z});
        }
    }
    return {{-extent, -extent}, {extent, extent}};
}

}  // namespace

Skirmish::Skirmish(const GameContent& content, std::uint64_t seed) : random(seed) {
    world.Build([&] {
        field.emplace(world, content.troops, content.camp);
        // The battlefield takes the field's army manager, so the field has to be made first. The
        // members' order also destroys the battle before the field.
        battle.emplace(world.Root(), content.battle, field->army_Manager);
        // The controller holds this object's address, so a Skirmish must stay where it was built.
        battle->gameController.ui_Manager = this;
    });
    // This frame takes no time and is not counted, so Seconds still starts at 0.
    world.Frame(0);
    field->army_Manager.SetCampsState(false);
    field->grid_Manager.gridCamp_Parent->SetActive(false);
    field->menuCamera.SetActive(false);
    battle->gameCamera.SetActive(true);
}

void Skirmish::Start(const SkirmishArmy& player, const SkirmishArmy& enemy) {
    LayOut(player, enemy);
    battle->cameraBattleManager.ResetEverything();
    battle->gameController.AddPlayerBotsFromArmyManager();
    battle->gameController.AddEnemyBotsFromArmyManager();
    battle->cameraBattleManager.PlayCinematic(true);
}

void Skirmish::LayOut(const SkirmishArmy& player, const SkirmishArmy& enemy) {
    Army_Manager& army = field->army_Manager;
    Grid_Manager& grids = field->grid_Manager;
    // The player's levels go into the army manager before its grid is set, while the enemy's are
    // handed over along with the grid.
    for (const ArmyValues& entry : Sound(ReadSummary(player.levels))) {
        army.GetValuesBasedOnID(entry.army).SetLevel(entry.GetArmyLevel(0));
    }
    const CellRect corners = CommonCorners({player.grid, enemy.grid}, army.roster);
    grids.SetGridFinalPlayer(player.grid, corners, true);
    grids.SetGridFinalEnemy(enemy.grid, Sound(ReadSummary(enemy.levels)), corners, true);
    army.SetArmyParent(nullptr);
    grids.gridPlayer_Parent->SetActive(false);
    grids.gridEnemy_Parent->SetActive(false);
}

void Skirmish::Frame() {
    world.Frame(kFrameSeconds);
    // The time is worked out from this count, not summed up, so rounding errors do not pile up
    // over a long battle.
    ++frames;
}

int Skirmish::TroopsLeft(bool isPlayer) const {
    const auto& troops = isPlayer ? field->army_Manager.ArmyPlayer : field->army_Manager.ArmyEnemy;
    // The lists may still hold dead troops, so their size alone would not do.
    const auto isAlive = [](const Handle<TroopObject>& troop) { return !troop->Get<BotController>()->IsDead(); };
    return static_cast<int>(std::ranges::count_if(troops, isAlive));
}

}  // namespace muster::skirmish
