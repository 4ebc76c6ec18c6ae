#pragma once

#include <vector>

#include "ui/campaign/map_holder.h"
#include "ui/campaign/offer_dialog.h"

namespace muster {

/// The three places between which the one flags bar moves.
enum class FlagsPlace { Map, Prepare, Results };

/// The campaign map, with a button on it for each level, and the flags bar.
struct Levels_Gui : MapHolder {
    std::vector<Button*> LevelButtons;
    Widget* selectionHighlight = nullptr;
    Label* levelTier_Txt = nullptr;
    /// The hands that lead a new player to the first battle.
    Widget* inspectIndicator = nullptr;
    Widget* battleIndicator = nullptr;

    Widget* flags_Rect = nullptr;
    Widget* flagsParentInspect_Rect = nullptr;
    Widget* flagsParentPrepare_Rect = nullptr;
    Widget* flagsParentResults_Rect = nullptr;
    Button* flags_Btn = nullptr;
    Image* flagsPlus = nullptr;
    Image* flagsForeGround = nullptr;
    Label* flags_Txt = nullptr;
    Label* flagsTime_Txt = nullptr;
    Label* flagsMinus_Txt = nullptr;

    Sprite CrownPassed = "crown_passed";
    Sprite CrownCurrent = "crown_current";
    Sprite CrownLocked = "crown_locked";

    /// On the results the bar shows the flag just spent, and cannot be pressed.
    void SetFlagsParentBasedOnID(FlagsPlace place) const;
};

struct FlagsShop_Gui : PanelHolder {
    OfferButton* flagsBuy_Btn = nullptr;
    OfferButton* flagsAdWatch_Btn = nullptr;
    Button* closeFlagShop_Btn = nullptr;
};

void LayOut(Levels_Gui& levels_Gui, std::size_t levelCount);
void LayOut(FlagsShop_Gui& flagsShop_Gui);

}  // namespace muster
