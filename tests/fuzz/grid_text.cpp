// A grid text, read and laid out as a saved army and as an enemy's.

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "fuzz/fuzzed_game.h"
#include "state/army_text.h"
#include "state/save_keys.h"

namespace muster {

// The game is kept between inputs and launched again when it is not running, so each input must
// leave it as it found it.
void Fuzz(const std::string& input) {
    const auto grid = ReadGrid(input);
    // Whatever ReadGrid keeps of a damaged text must survive being written and read once more.
    const auto again = ReadGrid(WriteGrid(grid.records));
    Require(again.IsSound() && again.records == grid.records);

    static FuzzedGame game;
    if (!game.Current().IsRunning()) game.LaunchToCamp();
    Grid_Manager& grids = *game.Scene().grid_Manager;
    Army_Manager& armies = *game.Scene().army_Manager;
    const int power = armies.currentArmy;

    GetSaveKey("Grid2").Save(input);
    grids.ResetAndLoadGridBasedOnID("LoadGrid2");
    Require(ReadGrid(grids.SetGrid()).IsSound() && ReadSummary(armies.ReturnGridArmyValuesInString()).IsSound());
    grids.SetGridFinalEnemy(input, {}, grids.SetGridCorners(input), true);
    game.Frame();

    // Clears the enemy and loads Grid1 again; a power that differs now would carry over into the
    // next input.
    armies.ResetArmyEnemy();
    grids.ResetAndLoadGridBasedOnID("LoadGrid1");
    game.Frame();
    Require(armies.currentArmy == power);
}

}  // namespace muster
