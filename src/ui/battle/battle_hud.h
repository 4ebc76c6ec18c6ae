#pragma once

#include <string_view>
#include <vector>

#include "army/camp_view.h"
#include "battle/battle_links.h"
#include "engine/core/signal.h"
#include "ui/panel_family.h"

namespace muster {

struct Game_Gui;

/// What is on the screen while a battle runs, and the battle's door to the rest of the interface.
class BattleHud final : public PanelFamily, public BattleView, public WaveView {
public:
    explicit BattleHud(Ui_Manager& ui);

    /// Raised for each enemy that dies in a siege.
    Signal<> siegeKill;

    void Init() override {}

    /// Builds the strip of the enemy's kinds.
    void SetArmyInfoContentGame(const std::vector<ArmyValues>& army) override;
    void SetArmyInfoContentBasedOnRemainingTroops(Army army) override;

    /// Shows the HUD without the arena's header, and enters the battle's menu state.
    void OpenGamePanel() override;
    void CloseGamePanel();

    /// Shows the arena's header, with the player from the saves.
    void SetArenaGamePanel(int enemyLevel, int trophiesEnemy, std::string_view nameEnemy);

    /// Slide the strip in and out, and the header out.
    void OpenArmyInfoAnimation();
    void CloseArmyInfoAnimation(float timeAnim, float delay) override;
    void ArenaGamePanelAnimation(float timeAnim, float delay);

    GameMode GetGameMode() const override;
    bool SkipsTutorial() const override;
    void SetResults(BattleResult result) override;
    void SetCountArmyInfoInGame() override { siegeKill(); }
    void OpenRate() override;

private:
    void ResetGameArmyInfoContent();

    Game_Gui& game_Gui;
};

}  // namespace muster
