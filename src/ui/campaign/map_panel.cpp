/*
 * Moves the player between the camp, a map and the battlefield, and charges gems on the way.
 * Opening a map runs its checks before it changes anything, so a refusal leaves the camp as it
 * was. Each later step changes the holder's view together with the menu state that the caller
 * passes in.
 */
#include "ui/campaign/map_panel.h"

#include <fmt/core.h>

#include "army/grid_manager.h"
#include "battle/audio_manager.h"
#include "engine/gui/widget_tweens.h"
#include "engine/store/player_prefs.h"
#include "online/internet_validator.h"
#include "state/player_prefs_saves.h"
#include "ui/battle/battlefield.h"
#include "ui/camp/profile_texts.h"
#include "ui/campaign/map_holder.h"
#include "ui/ui_manager.h"

namespace muster {

bool MapPanel::OpenMap(GameMode mode, WhichGuiIsOpen state) {
    if (!ui.internetValidator->HasGlobalTime(true)) {
        ui.ShowInfo("No internet connection");
        return false;
    }
    if (!ui.CheckArmyIsOnField()) return false;

    holder.SetPreparing(false);
    holder.SetCanvas(true);
    ui.SetCampState(false);
    ui.SetGameMode(mode);
    ui.SetWhichGuiIsOpen(state);
    return true;
}

void MapPanel::CloseMap() {
    holder.SetCanvas(false);
    ui.SetGameMode(GameMode::None);
    OpenCamp(ui);
}

void MapPanel::OpenPrepare(EnvironmentType environment, WhichGuiIsOpen state) {
    holder.SetPreparing(true);
    OpenBattlefield(ui, environment);
    ui.SetWhichGuiIsOpen(state);
}

void MapPanel::ClosePrepare(WhichGuiIsOpen state) {
    holder.SetPreparing(false);
    CloseBattlefield(ui);
    ui.SetWhichGuiIsOpen(state);
}

// The resting places are read before the tweens start, because `start` puts the buttons back there
// for the next visit. It also restores input, and readies the grids before the battle begins.
void MapPanel::SlideOut(std::function<void()> startBattle) {
    constexpr float kSeconds = 0.5f;
    const Vec2 back = holder.backPrepare_Btn->AnchoredPosition();
    const Vec2 battle = holder.battle_Btn->AnchoredPosition();
    const auto start = [this, back, battle, startBattle = std::move(startBattle)] {
        holder.SetCanvas(false);
        holder.SetPreparing(false);
        holder.thisCanvasGroup->interactable = true;
        holder.backPrepare_Btn->SetAnchoredPosition(back);
        holder.battle_Btn->SetAnchoredPosition(battle);
        LeaveGrids(ui);
        startBattle();
    };

    holder.thisCanvasGroup->interactable = false;
    // The offset grows with the button's own distance from its edge: at y = -60 it is 100 + 60 =
    // 160. Both tweens last equally long, so the second alone carries the completion.
    MoveAnchoredY(*holder.backPrepare_Btn, 100 - back.y, kSeconds).SetEase(Ease::InBack);
    MoveAnchoredY(*holder.battle_Btn, -100 - battle.y, kSeconds).SetEase(Ease::InBack).OnComplete(start);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Between);
}

// With a price of 50 and 30 gems held, 20 are missing and nothing is taken; holding exactly 50 is
// enough.
bool MapPanel::PayGems(int price) {
    const int missing = price - PlayerPrefs_Saves::LoadGems();
    if (missing > 0) {
        ui.ShowInfo(fmt::format("Not Enough Gems - Missing x{}", missing), "Gems");
        ui.audio_Manager->MenuFail();
        return false;
    }
    PlayerPrefs_Saves::SaveGems(-price);
    PlayerPrefs::Save();
    ui.profile->SetGemsTexts();
    return true;
}

}  // namespace muster
