#pragma once

#include "progression/progression_views.h"
#include "ui/campaign/map_panel.h"

namespace muster {

class Widget;
struct FlagsShop_Gui;
struct Levels_Gui;
struct LevelValues;

/// The campaign's screens: the map of levels, a level inspected and its battle started, the flags bar and the flags
/// shop.
class LevelsPanel final : public MapPanel, public FlagsView {
public:
    explicit LevelsPanel(Ui_Manager& ui);

    void Init() override;

    /// The level whose details are shown, and which a battle plays.
    int SelectedLevel() const { return selectedLevelButtonIndex; }

    void OpenLevels();

    void SetFlagsInfo(float flags, float maxFlags) override;
    void SetFlagsTimeTextState(bool state) override;
    void SetFlagsTimeText(std::chrono::seconds currentTime) override;

private:
    void BindMap();
    void FollowResults();
    void ShowTargetLevel();
    void SetLevelsButtons(int targetIndex);
    void SnapLevelsMapToChild(const Widget& targetRect);
    void SelectLevel(int targetIndex);
    void SetLevelsSelectedButton(int targetIndex);
    void SetLevelRewardsInfo(int targetIndex, bool isLevelCompleted);
    void SetLevelArmyInfoContent(int targetIndex, bool isLevelCompleted);
    void CloseLevels() { CloseMap(); }
    void InspectLevel();
    void SetEnemyLevel(const LevelValues& level);
    void ClosePrepareLevels();
    void BattleLevel();
    void StartBattleLevel();

    void BindFlagsShop();
    void InitFlagButtonsTexts();
    void OpenFlagsShop();
    void CloseFlagsShop();
    void SetFlagAdButton();
    void SetFlagsBuyPriceText();
    void FlagsBuy();
    void FlagsAdReward();
    void AddFlags(int flags);

    Levels_Gui& levels_Gui;
    FlagsShop_Gui& flagsShop_Gui;
    int selectedLevelButtonIndex = 0;
};

}  // namespace muster
