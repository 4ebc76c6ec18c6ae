/*
 * Builds the tutorial's widgets and field markers and stores pointers to them in the tutorial,
 * which `TutorialHints` then reads and places. The tooltips and pointing hints get a canvas of
 * their own, while the power highlight and the field markers are made inside the camp's panel.
 */
#include "progression/tutorial_manager.h"
#include "ui/camp/camp_gui.h"
#include "ui/tutorial/tutorial_hints.h"
#include "ui/ui_manager.h"

namespace muster {

// The hint keeps `this` and calls the method whenever it wants its targets, so this object must
// outlive its use of them.
Node<PointingHint> TutorialHints::Hint(std::vector<HintTarget> (TutorialHints::*targets)() const) const {
    return Make<PointingHint>([this, targets] { return (this->*targets)(); }).Hidden();
}

// clang-format off
void TutorialHints::LayOut() {
    // Only the two tooltips go into `campHints`, whose alpha is 0 outside the camp; the pointing
    // hints stay out of it because they follow the player to other screens.
    MakeCanvas(CanvasLayer::Tutorial).Id("tutorial").With({
        Group().Bind(campHints).With({
            Picture("tooltip").At(kBottomRight, -320, 130).Size(590, 200).Alpha(0)
                .BIND(tutorial.selectCamp_CanvasGroup).With({
                    Picture("card_common").At(kMidLeft, 104, 0).Size(168).With({
                        Picture(ArmySp(Army::Knight)).Inset(10),
                        Picture("card_frame_common"),
                    }),
                    Text("", 42).Inset(200, 18, 26, 20).Wrap().BIND(tutorial.selectCamp_Text),
                }),
            Picture("tooltip").At(kTop, 0, -166).Size(520, 84).Hidden().Bind(tutorial.powerCost).With({
                Text("Every troop costs power.", theme::kBody).Inset(24, 10, 24, 12).Id("tutorial.powerCost"),
            }),
        }),
        Hint(&TutorialHints::WayToFirstBattle).BIND(tutorial.tapChallenges),
        Hint(&TutorialHints::WayToFirstBattle).BIND(tutorial.tapBattleChallenge),
        Hint(&TutorialHints::WayToFirstBattle).BIND(tutorial.tapBattleChallenge2),
        Hint(&TutorialHints::WayToStoneChest).BIND(tutorial.stoneChestInfo),
        Hint(&TutorialHints::WayToUpgrade).BIND(tutorial.tapUpgrade),
    });
    // The negative inset lets the frame reach 22 units past each edge of the power display.
    const Node<Image> highlight = Picture("frame_selected").Inset(-22).Hidden().In(*ui.camp_Gui->power);
    highlight->SetAsFirstSibling();
    tutorial.powerCostSelected = {&*highlight};
    LayOutFieldHints();
}

void TutorialHints::LayOutFieldHints() {
    fieldHints = &ui.camp_Gui->thisPanel->CreateChild("Tutorial");
    FieldMarker(*fieldHints).Hidden().Bind(tutorial.selectCamp_gameObject).With({
        Picture("arrow_right").At(-190, 30).Size(110).Having<Bob>(Vec2(10, 0)),
    });
    // The drop mark hangs below this object, so moving `tutorialTrans` carries the mark along and
    // keeps its local offset.
    tutorial.tutorialTrans = &fieldHints->CreateChild("Drop place");
    FieldMarker(*tutorial.tutorialTrans).Hidden().Bind(tutorial.dragTroop_gameObject).With({
        Animated("drop_place").Bind(tutorial.dragTroop_skeletonAnimation),
    });
}
// clang-format on

}  // namespace muster
