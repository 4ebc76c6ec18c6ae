#pragma once

#include <string_view>

#include "army/camp_view.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

class ArmyInspector;

/// The camp screen: the army slots and tools, the buttons that appear with progress, and what presents a troop kind
/// there, which is the tooltip, the drag hint and the card of a kind that has just been unlocked.
class CampPanel final : public PanelFamily, public CampView {
public:
    explicit CampPanel(Ui_Manager& ui);

    void Init() override;

    /// Shows how many kinds have the cards for their next level.
    void SetUpgradeIndicator_Txt();
    /// Shows, locks and places the mode and menu buttons by the levels and sieges completed.
    void SetButtonsBasedOnProgress();
    void CampArmyTextAnimation();
    /// Presents a kind that a reward has unlocked; closing its card flies the camera to its camp.
    void SetNewTroopPanel(Army army);

    void SetCampArmyText() override;
    void SetResetGridButton() override;
    void SetDragTroopAnim() override;
    void SetTroopInfo(Army army, bool isSelected, Color yellow, Color red) override;
    void CloseFocusTroop() override;
    void ShowInfo(std::string_view info, Vec3 position, bool useIcon, std::string_view iconID) override;
    void OnFocusEnded() override;
    void SetInputOnTop(bool onTop) override;

private:
    /// How far the army is from opening the first level.
    enum class LevelsButtonStep { Empty, Growing, Ready };

    void BindField();
    void BindArmyTools();
    void SetLoadButtons(std::string_view gridID);
    void SetModeButtons(int levels, int sieges, bool named);
    void SetLevelsButtonBasedOnArmy(bool useAnimation);
    void OpenResetConfirm();
    void CloseResetConfirm();
    void SetTroopCanvasVisibility();
    void InitTroopCanvasVisibility();
    void SetTroopCanvasVisibilityButtonSpriteBasedOnID(std::string_view mode);
    void MoveDragTroopAnim();
    void CloseNewTroopCard();
    static bool HasWonALevel();

    Camp_Gui& camp_Gui;
    LevelsButtonStep stepIndexLevelsButton = LevelsButtonStep::Empty;
    const ArmyInspector* lastDragTroopAnimArmyInspector = nullptr;
    Vec3 dragTroopAnimDistance;
    Army troopUnlocked = Army::None;
};

}  // namespace muster
