#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "state/army.h"

namespace muster {

/// What the army field asks of the camp screen.
class CampView {
public:
    virtual void SetCampArmyText() = 0;
    virtual void SetResetGridButton() = 0;
    virtual void SetDragTroopAnim() = 0;
    virtual void SetTroopInfo(Army army, bool isSelected, Color yellow, Color red) = 0;
    virtual void CloseFocusTroop() = 0;
    virtual void ShowInfo(std::string_view info, Vec3 position, bool useIcon, std::string_view iconID) = 0;

    /// The camera has arrived at a camp, so the camp panel may block raycasts again.
    virtual void OnFocusEnded() = 0;
    /// While a gesture runs, the input surface lies over the camp panel's buttons; otherwise under them.
    virtual void SetInputOnTop(bool onTop) = 0;

protected:
    ~CampView() = default;
};

/// What a siege wave asks of the battle screen.
class WaveView {
public:
    virtual void SetArmyInfoContentGame(const std::vector<ArmyValues>& army) = 0;
    virtual void OpenGamePanel() = 0;

protected:
    ~WaveView() = default;
};

/// The sounds of arranging an army.
class CampSounds {
public:
    virtual void TapOnCamp() = 0;
    virtual void TapOnTroop() = 0;
    virtual void TroopDrag() = 0;
    virtual void TroopPlace() = 0;
    virtual void TroopPlaceFail() = 0;

protected:
    ~CampSounds() = default;
};

}  // namespace muster
