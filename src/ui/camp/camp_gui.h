#pragma once

#include "ui/kit/kit.h"

namespace muster {

class FocusRibbon;
class PointerArea;

/// A round button of the camp's menus, with its name below it.
class MenuButton : public Button {
public:
    MenuButton(Sprite sprite, std::string text, float side)
        : Button(std::move(sprite)), text(std::move(text)), side(side) {}

    /// Draws the eye to a button that has something new behind it.
    Badge* mark = nullptr;
    /// How near a locked mode is to opening.
    ProgressBar* progress = nullptr;

private:
    void Build() override;

    std::string text;
    float side;
};

/// The button of one of the three saved armies.
class SlotButton : public Button {
public:
    explicit SlotButton(int number) : Button("button_blue"), number(number) {}

    const int number;
    /// Darkens the slots that are not selected.
    Image* shade = nullptr;

private:
    void Build() override;
};

/// The camp screen.
struct Camp_Gui : PanelHolder {
    /// Takes the presses that no button does, for the army field.
    PointerArea* fieldSurface = nullptr;
    /// Everything but the power, which is all that the level-editing mode shows.
    Widget* menus = nullptr;

    ProfileBadge* profile = nullptr;
    Label* campName_Txt = nullptr;
    Label* campTrophies_Txt = nullptr;
    Label* campPlayerLevel_Txt = nullptr;
    Label* campExpInfo_Txt = nullptr;
    Image* campExpForeground = nullptr;
    CurrencyButton* gold_Btn = nullptr;
    CurrencyButton* gems_Btn = nullptr;
    Label* gold_Txt = nullptr;
    Label* gems_Txt = nullptr;
    Widget* power = nullptr;
    Label* campArmy_Txt = nullptr;

    MenuButton* levels_Btn = nullptr;
    MenuButton* siege_Btn = nullptr;
    MenuButton* arena_Btn = nullptr;
    MenuButton* upgrade_Btn = nullptr;
    MenuButton* shop_Btn = nullptr;
    MenuButton* extras_Btn = nullptr;
    MenuButton* collection_Btn = nullptr;
    MenuButton* leaderboard_Btn = nullptr;
    Button* settings_Btn = nullptr;
    Badge* upgradeIndicator = nullptr;
    Badge* upgradeIndicatorCollection = nullptr;
    Label* upgradeIndicator_Txt = nullptr;
    Label* upgradeIndicatorCollection_Txt = nullptr;

    SlotButton* loadGrid1_Btn = nullptr;
    SlotButton* loadGrid2_Btn = nullptr;
    SlotButton* loadGrid3_Btn = nullptr;
    GlyphButton* troopCanvasVisibility_Btn = nullptr;
    GlyphButton* resetGrid_Btn = nullptr;
    Widget* resetGridConfirmPanel = nullptr;
    Label* infoConfirm_Txt = nullptr;
    Button* resetGridConfirm_Btn = nullptr;
    Button* closeResetGridConfirm_Btn = nullptr;

    Widget* troopInfoPanel = nullptr;
    Image* troopInfoCard = nullptr;
    Image* troopInfoArmy_Img = nullptr;
    StatSheet* troopInfoStats = nullptr;
    Label* troopInfoName_Txt = nullptr;
    Label* troopInfoLevel_Txt = nullptr;
    Label* troopInfoCost_Txt = nullptr;
    Label* troopInfoAvailability_Txt = nullptr;
    Label* troopInfoDamage_Txt = nullptr;
    Label* troopInfoDPS_Txt = nullptr;
    Label* troopInfoHealth_Txt = nullptr;
    Label* troopInfoHitSpeed_Txt = nullptr;
    Label* troopInfoRange_Txt = nullptr;
    Label* troopInfoSpeed_Txt = nullptr;

    Widget* newTroopPanel = nullptr;
    TroopCard* troopCard_Rect = nullptr;
    StatSheet* troopStats = nullptr;
    Label* troopInfo_Txt = nullptr;
    Label* troopCost_Txt = nullptr;
    Label* troopAvailability_Txt = nullptr;
    Label* troopDamage_Txt = nullptr;
    Label* troopDps_Txt = nullptr;
    Label* troopHealth_Txt = nullptr;
    Label* troopHitSpeed_Txt = nullptr;
    Label* troopRange_Txt = nullptr;
    Label* troopSpeed_Txt = nullptr;
    Button* closeNewTroop_Btn = nullptr;
    WorldCanvas* focusTroop_Rect = nullptr;
    Widget* focusTroopPanel_Rect = nullptr;
    /// The ribbon beside the arrow over a new troop's camp, and what places it where it names that camp.
    Ribbon* focusTroop_Ribbon = nullptr;
    FocusRibbon* focusRibbon = nullptr;

    /// The drag hint: a canvas that travels over the ground with the hand on it, and a caption for the first drags.
    WorldCanvas* canvasTutorial = nullptr;
    AnimatedWidget* dragTroop_skeletonAnimation = nullptr;
    Widget* dragCaption = nullptr;

    Sprite allVisible = "icon_eye_all";
    Sprite countVisible = "icon_eye_count";
    Sprite noVisible = "icon_eye_none";
    Sprite resetGrid = "icon_reset";
    Sprite resetGridDisabled = "icon_reset_disabled";
    Sprite arena = "menu_arena";
    Sprite arenaLocked = "menu_arena_locked";
    Sprite challenges = "menu_challenges";
    Sprite challengesLocked = "menu_challenges_locked";
    Sprite siege = "menu_siege";
    Sprite siegeLocked = "menu_siege_locked";
};

void LayOut(Camp_Gui& camp_Gui);

}  // namespace muster
