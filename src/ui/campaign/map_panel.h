#pragma once

#include <functional>

#include "state/environment_type.h"
#include "state/game_mode.h"
#include "ui/panel_family.h"

namespace muster {

struct MapHolder;

/// The road that the levels and the sieges both take: from the camp to a map, on to the battlefield, and into the
/// fight. The families add their gates, menu states and enemies.
class MapPanel : public PanelFamily {
protected:
    MapPanel(Ui_Manager& ui, SetUpStep step, MapHolder& holder) : PanelFamily(ui, step), holder(holder) {}

    /// Shows the map in place of the camp, unless network time or an army is missing, which a toast then says.
    bool OpenMap(GameMode mode, WhichGuiIsOpen state);
    void CloseMap();

    /// Shows the battlefield with the player's army on it.
    void OpenPrepare(EnvironmentType environment, WhichGuiIsOpen state);
    void ClosePrepare(WhichGuiIsOpen state);

    /// Slides the buttons off the screen, hides the panel, readies the field (`LeaveGrids`) and calls `startBattle`.
    void SlideOut(std::function<void()> startBattle);

    /// Takes the price off the player's gems, or says how many are missing.
    bool PayGems(int price);

private:
    MapHolder& holder;
};

}  // namespace muster
