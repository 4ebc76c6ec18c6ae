// The camp screen's tooltip, drag hint and new-troop card.

#include <algorithm>

#include "army/army_manager.h"
#include "army/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "ui/camp/camp_gui.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/focus_ribbon.h"
#include "ui/kit/general_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

// One drag that the hand can act out. `distance` is added to the hand's starting point, not to the
// camp itself, so the Spear_Man hand starts at camp + (-1, 0, 1) and ends at camp + (7, 0, 1).
struct HintedDrag {
    Army army;
    /// From the kind's camp to the grid.
    Vec3 distance;
};

/// The hand shows the first of these that has a copy left.
const std::array<HintedDrag, 5> kHintedDrags{{{Army::Spear_Man, {8, 0, 0}},
                                              {Army::Knight, {7, 0, -2}},
                                              {Army::Archer, {4, 0, -5}},
                                              {Army::Musketeer, {0, 0, -6}},
                                              {Army::Cannon, {0, 0, -6}}}};
const Vec3 kHandFromCamp{-1, 0, 1};
const Vec3 kFocusAboveCamp{0, 3, 0};

/// The tooltip stands in the bottom right corner, or on the left when it would hide the camp that it tells of.
void PlaceTooltip(Widget& tooltip, const GameObject& camp) {
    // The corner is set on each call before anything is measured: the overlap test below reads the
    // tooltip's rectangle as placed here, and a move to the left made for an earlier camp is
    // undone.
    Node(tooltip).At(kBottomRight, -286, 228);
    const Camera* camera = Camera::Foremost(camp.GetWorld());
    if (!camera) return;
    // The camp counts as a square of 120 layout units around its projected point, turned into
    // pixels by the screen scale; at a scale of 1.5 it is 180 pixels wide.
    const Rect campArea = Rect::Around(camera->WorldToScreenPoint(camp.Position()), Vec2(120 * Canvas::ScreenScale()));
    if (!campArea.Overlap(tooltip.ScreenRect()).IsEmpty()) Node(tooltip).At(kBottomLeft, 420, 440);
}

}  // namespace

void CampPanel::SetTroopInfo(Army army, bool isSelected, Color yellow, Color red) {
    // Before the first win this returns without touching the panel, whether asked to show or to
    // hide it, unless the tutorial is skipped.
    if (!HasWonALevel() && !ui.skipTutorial) return;
    camp_Gui.troopInfoPanel->SetActive(isSelected);
    if (!isSelected) return;

    const Army_Manager& manager = *ui.army_Manager;
    const ArmyInspector& kind = manager.GetValuesBasedOnID(army);
    PlaceTooltip(*camp_Gui.troopInfoPanel, *kind.Camp);
    camp_Gui.troopInfoCard->sprite = GetBackGroundUpgradeBasedOnRarity(kind.rarity);
    camp_Gui.troopInfoArmy_Img->sprite = ArmySp(army);
    camp_Gui.troopInfoName_Txt->text = kind.name;
    camp_Gui.troopInfoLevel_Txt->text = LevelText(kind.level);

    camp_Gui.troopInfoStats->Show(kind, kind.level);
    camp_Gui.troopInfoAvailability_Txt->text = kind.CountText();
    // Appends to whatever the label holds, so the text must have been written anew before this
    // line; run twice on the same text it would end in "/Sec/Sec".
    camp_Gui.troopInfoDPS_Txt->text += "/Sec";
    // The stat getters take an index from zero while levels count from one, so level 1 reads entry
    // 0.
    camp_Gui.troopInfoHitSpeed_Txt->text = RealText(kind.stats.GetAttackSpeed_Display(kind.level - 1));
    camp_Gui.troopInfoSpeed_Txt->SetNumber(static_cast<int>(kind.stats.GetMovementSpeed_Display(kind.level - 1)));
    // An exact fit still counts as affordable: with 18 of 20 used, a cost of 2 stays yellow and a
    // cost of 3 turns red.
    camp_Gui.troopInfoCost_Txt->color = manager.currentArmy + kind.armyCost > manager.maxArmy ? red : yellow;
    camp_Gui.troopInfoAvailability_Txt->color = kind.CanAddTroop() ? yellow : red;
}

void CampPanel::SetDragTroopAnim() {
    if (HasWonALevel()) return;
    const Army_Manager& manager = *ui.army_Manager;
    const bool strongEnough = manager.currentArmy >= ui.currentArmyLevelTutorial;
    // Forgetting the kind gets past the check below, so an emptied grid starts the hint again from
    // the first kind in the table.
    if (manager.currentArmy == 0 || strongEnough) lastDragTroopAnimArmyInspector = nullptr;
    // While the hinted kind still has a copy, the running loop is left alone; without this, each
    // call would throw the hand back to its start.
    if (lastDragTroopAnimArmyInspector && lastDragTroopAnimArmyInspector->CanAddTroop()) return;

    // The loop must stop before the hinted kind changes or becomes null, because each pass of
    // MoveDragTroopAnim dereferences it.
    Tween::Kill(*camp_Gui.canvasTutorial);
    const auto next = std::ranges::find_if(
        kHintedDrags, [&](const HintedDrag& drag) { return manager.GetValuesBasedOnID(drag.army).CanAddTroop(); });
    if (strongEnough) return;
    // With no copy left to take, the hand would point at nothing.
    const bool hasCopyLeft = next != kHintedDrags.end();
    // The address is kept between calls, so the manager's entry for this kind has to stay where it
    // is for as long as the hint runs.
    lastDragTroopAnimArmyInspector = hasCopyLeft ? &manager.GetValuesBasedOnID(next->army) : nullptr;
    camp_Gui.canvasTutorial->SetActive(hasCopyLeft);
    if (!hasCopyLeft) return;
    dragTroopAnimDistance = next->distance;
    MoveDragTroopAnim();
}

// Plays one pass and, on completion, calls itself for the next, until SetDragTroopAnim kills the
// tween. Each pass waits 0.3 s, moves for 1.7 s and reads the camp's position afresh.
// `lastDragTroopAnimArmyInspector` must not be null here.
void CampPanel::MoveDragTroopAnim() {
    const Vec3 dragTroopAnimStartPos = lastDragTroopAnimArmyInspector->Camp->Position() + kHandFromCamp;
    camp_Gui.dragTroop_skeletonAnimation->SetAnimation("Holding_generic_still", false);
    camp_Gui.canvasTutorial->SetPosition(dragTroopAnimStartPos);
    Tween::Move(*camp_Gui.canvasTutorial, dragTroopAnimStartPos + dragTroopAnimDistance, 1.7f)
        .SetEase(Ease::InOutSine)
        .SetDelay(0.3f)
        .OnComplete([this] { MoveDragTroopAnim(); });
}

// Fills the card from the kind's current level and card count, and remembers the kind, since
// CloseNewTroopCard takes no argument and has to know whose camp to show.
void CampPanel::SetNewTroopPanel(Army army) {
    troopUnlocked = army;
    const ArmyInspector& kind = ui.army_Manager->GetValuesBasedOnID(army);
    const int cards = ui.army_Manager->GetArmyCards(army);
    camp_Gui.newTroopPanel->SetActive(true);
    camp_Gui.troopCard_Rect->Show(kind, kind.level, cards);
    camp_Gui.troopCard_Rect->progress->ShowCount(kind.rarity, kind.level, cards);
    camp_Gui.troopStats->Show(kind, kind.level);
    camp_Gui.troopInfo_Txt->text = LevelText(kind.level);
}

void CampPanel::CloseNewTroopCard() {
    // Takes the kind and clears it in one step, so each closing needs a SetNewTroopPanel before
    // it; otherwise the lookup below would be for Army::None.
    const Army army = std::exchange(troopUnlocked, Army::None);
    const CampObject& camp = *ui.army_Manager->GetValuesBasedOnID(army).Camp;
    const Vec3 campPosition = camp.Position();
    camp_Gui.newTroopPanel->SetActive(false);
    // Keeps the camp screen from catching pointer input during the focus; OnFocusEnded turns it
    // back on.
    camp_Gui.thisCanvasGroup->blocksRaycasts = false;

    Widget& frame = *camp_Gui.focusTroopPanel_Rect;
    camp_Gui.focusTroop_Rect->SetActive(true);
    camp_Gui.focusTroop_Rect->SetPosition(campPosition + kFocusAboveCamp);
    // A shrink begun by CloseFocusTroop may still be running, and its completion would switch off
    // the marker that has just been shown.
    Tween::Kill(frame);
    // Zero is also what makes FocusRibbon hide and restart its own spring, so the ribbon stays out
    // of sight through the half-second delay before the frame grows.
    frame.SetScale(0);
    camp_Gui.focusRibbon->Name(camp, *ui.army_Manager);
    Tween::Scale(frame, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
    ui.cameraManager->FocusOnTroop(campPosition);
}

void CampPanel::OnFocusEnded() {
    camp_Gui.thisCanvasGroup->blocksRaycasts = true;
}

// Does nothing when no camp is marked. Otherwise the marker stays active until the 0.5 s shrink
// completes, and a further call in that time starts the shrink anew from the current scale.
void CampPanel::CloseFocusTroop() {
    if (!camp_Gui.focusTroop_Rect->ActiveSelf()) return;
    Tween::Kill(*camp_Gui.focusTroopPanel_Rect);
    Tween::Scale(*camp_Gui.focusTroopPanel_Rect, 0, 0.5f).SetEase(Ease::InBack).OnComplete([this] {
        camp_Gui.focusTroop_Rect->SetActive(false);
    });
}

}  // namespace muster
