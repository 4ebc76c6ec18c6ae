#pragma once

#include <chrono>

#include "state/waves.h"

namespace muster {

/// What the flag timer asks of the flags bar.
class FlagsView {
public:
    virtual void SetFlagsInfo(float flags, float maxFlags) = 0;
    virtual void SetFlagsTimeTextState(bool state) = 0;
    virtual void SetFlagsTimeText(std::chrono::seconds currentTime) = 0;

protected:
    ~FlagsView() = default;
};

/// What the sieges ask of their panel.
class SiegeView {
public:
    /// Shows the inspect button while the siege is open to attack, and the cool-down panel while it is not.
    virtual void SetAttackOpen(bool open) = 0;
    virtual void SetAttackTimeText(std::chrono::seconds currentTime) = 0;
    virtual void SetTimeBuyPriceText() = 0;
    virtual void CloseTimeSkipOnReward() = 0;
    virtual void SetWavesUI(WaveDifficulty difficulty) = 0;

protected:
    ~SiegeView() = default;
};

/// What the trophy road asks of the arena panel.
class TrophyRoadView {
public:
    /// Sets the claimed and the claimable mark of the card of that road entry.
    virtual void SetRewardTrophiesMarks(int roadIndex, bool claimed, bool claimable) = 0;

protected:
    ~TrophyRoadView() = default;
};

/// What the prize wheels ask of the extras panel.
class WheelView {
public:
    /// The video wheel (`isAd`) or the gem wheel has come to rest: its prize is due.
    virtual void GetSpinnerReward(bool isAd) = 0;

protected:
    ~WheelView() = default;
};

}  // namespace muster
