#pragma once

#include <vector>

#include "ui/campaign/map_holder.h"
#include "ui/campaign/offer_dialog.h"
#include "ui/sieges/siege_widgets.h"

namespace muster {

struct SiegeValues;

/// The three places between which the one kill counter moves. From `Prepare` it goes into battle with the wave strip.
enum class KillCounterPlace { Map, Prepare, Results };

/// The map of castles, the cool-down, and the two pieces that go along into an attack: the kill counter and the wave
/// strip.
struct Siege_Gui : MapHolder {
    std::vector<SiegeButton*> SiegeButtons;
    std::vector<Widget*> MapClouds;
    Label* siegeDisplayName_Txt = nullptr;
    Label* siegeTier_Txt = nullptr;

    Widget* attackInfoPanel = nullptr;
    Label* attackTime_Txt = nullptr;
    Button* skipAttackTime_Btn = nullptr;

    WaveStrip* wavesBackground = nullptr;
    Widget* armyCount_Rect = nullptr;
    ProgressBar* armyCountBar = nullptr;
    Image* armyCountForeGround = nullptr;
    Label* armyCount_Txt = nullptr;
    Widget* armyCountParentInspect_Rect = nullptr;
    Widget* armyCountParentPrepare_Rect = nullptr;
    Widget* armyCountParentResults_Rect = nullptr;

    void SetArmyCountParentBasedOnID(KillCounterPlace place) const;
};

struct TimeSkip_Gui : PanelHolder {
    OfferButton* timeBuy_Btn = nullptr;
    OfferButton* timeAdWatch_Btn = nullptr;
    Button* closeTimeSkip_Btn = nullptr;
};

void LayOut(Siege_Gui& siege_Gui, const std::vector<SiegeValues>& sieges);
void LayOut(TimeSkip_Gui& timeSkip_Gui);

}  // namespace muster
