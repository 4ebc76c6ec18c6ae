#pragma once

#include <map>

#include "ui/troops/troop_view.h"

namespace muster {

/// The upgrade screen: the grid of all kinds, one kind's card, and what celebrates an upgrade.
struct Upgrade_Gui : TroopView_Gui {
    /// The troop stage's object.
    GameObject* upgradeSetUp = nullptr;

    Widget* upgradeViewPanel = nullptr;
    ScrollView* upgradeView_Rect = nullptr;
    TextButton* orderBy = nullptr;
    std::map<Army, TroopCard*> UpgradeRects;

    Widget* upgradeCardPanel = nullptr;
    Button* backUpgradeCard_Btn = nullptr;
    Button* abillityInfo_Btn = nullptr;
    Widget* abillityInfoPanel = nullptr;
    Image* abillityInfo_Img = nullptr;
    Label* abillityInfo_Txt = nullptr;
    Label* abillityInfoDescription_Txt = nullptr;
    Button* backAbillityInfo_Btn = nullptr;

    // These two panels have a canvas of their own, so that they can also lie over the collection.
    Widget* cardLevelUpPanel = nullptr;
    TroopCard* levelUpCard_Rect = nullptr;
    Label* infoLevelUp_Txt = nullptr;
    StatSheet* levelUpStats = nullptr;
    Label* levelUpCost_Txt = nullptr;
    Label* levelUpAvailability_Txt = nullptr;
    Label* levelUpDamage_Txt = nullptr;
    Label* levelUpDps_Txt = nullptr;
    Label* levelUpHealth_Txt = nullptr;
    Label* levelUpHitSpeed_Txt = nullptr;
    Label* levelUpRange_Txt = nullptr;
    Label* levelUpSpeed_Txt = nullptr;
    ExpGauge* experience = nullptr;
    Label* playerLevelLevelUpCard_Txt = nullptr;
    Image* expForeGroundLevelUpCard = nullptr;
    Label* expInfoLevelUpCard_Txt = nullptr;
    Label* expGainedLevelUpCard_Txt = nullptr;
    Button* closeLevelUpCard_Btn = nullptr;

    Widget* powerUpPanel = nullptr;
    Label* powerInfo_Txt = nullptr;
    Label* powerPlayerLevel_Txt = nullptr;
    Button* closePowerUp_Btn = nullptr;

    void LayOut();
    /// The local position of the card at that place of the grid.
    Vec3 GridSlot(int position) const;
};

}  // namespace muster
