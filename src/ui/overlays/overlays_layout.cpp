/*
 * Builds the overlay panels and sizes the two that change shape, the toast and the save notice.
 * FitToast is to be called after each change of the toast's text or icon. For the notice, Shape
 * sets the size and the inner parts for a form, taking its numbers from a NoticeShape, while Dock
 * stretches the plate and shadow towards the screen's edges; the two touch different widgets and
 * can be called independently.
 */
#include "ui/overlays/overlays_gui.h"

#include <cmath>

namespace muster {

// clang-format off
void LayOut(Info_Gui& info_Gui) {
    // The width is left at 0 for FitToast to set.
    info_Gui.MakePanel("info_Gui", CanvasLayer::Info).Size(0, 128).With({
        Picture("shadow").Inset(-36, -26, -36, -46),
        Picture("tooltip"),
        Text("", theme::kLarge).Size(1500, 90).Verbatim().BIND(info_Gui.info_Txt),
        Picture().At(kMidLeft, 78, 0).Size(96).BIND(info_Gui.icon),
    });
    // Hidden by alpha, unlike the other panels, because ShowInfo fades it in and out.
    info_Gui.thisCanvasGroup->alpha = 0;
}

void LayOut(Notification_Gui& notification_Gui) {
    notification_Gui.MakePanel("notification_Gui", CanvasLayer::Notification).Hidden().With({
        Dimmer(),
        Make<Dialog>("Notice", Vec2(880, 500)).With({
            Text("", theme::kLarge).Row(kCenter, 40, 170, 90).Wrap().Ink(theme::kInk)
                .BIND(notification_Gui.notification_Txt),
            RaisedButton("button_green", "OK").At(kBottom, 0, 116).BIND(notification_Gui.ok_Btn),
            CloseButton().BIND(notification_Gui.back_Btn),
        }),
    });
}

void LayOut(Rate_Gui& rate_Gui) {
    rate_Gui.MakePanel("rate_Gui", CanvasLayer::Rate).Hidden().With({
        Dimmer(),
        Make<Dialog>("Enjoying the Fight?", Vec2(940, 620)).With({
            Picture("icon_star").At(-260, 105).Size(110).Angle(16),
            Picture("icon_star").At(-138, 125).Size(124).Angle(8),
            Picture("icon_star").At(0, 135).Size(144),
            Picture("icon_star").At(138, 125).Size(124).Angle(-8),
            Picture("icon_star").At(260, 105).Size(110).Angle(-16),
            Text("Your first castle has fallen! Tell other commanders what you think of Musterfield.", theme::kBody)
                .Row(kCenter, -36, 130, 90).Wrap().Ink(theme::kInk),
            RaisedButton("button_green", "Rate").At(kBottom, 0, 116).BIND(rate_Gui.rate_Btn),
            CloseButton().BIND(rate_Gui.closeRate_Btn),
        }),
    });
}

void LayOut(Loading_Gui& loading_Gui) {
    loading_Gui.MakePanel("loading_Gui", CanvasLayer::Loading).Hidden().With({
        Backdrop("backdrop_slate"),
        Picture("spinner").At(0, 50).Size(180).Having<Spin>(360.0f),
        Text("Loading...", theme::kTitle).At(0, -110).Size(600, 80),
    });
}

void LayOut(SaveNotice_Gui& saveNotice_Gui) {
    // It finds its own place, and lets presses through.
    saveNotice_Gui.MakePanel("saveNotice_Gui", CanvasLayer::Saves).Size(840, 124)
        .Having<PopIn>().Hidden().With({
            Picture("shadow").Bind(saveNotice_Gui.shadow),
            Picture("tooltip").Bind(saveNotice_Gui.plate),
            Picture("icon_unsaved").BIND(saveNotice_Gui.icon),
            Text("Your progress is not being saved", theme::kBody).Align(kMidLeft).Tint(theme::kGold)
                .BIND(saveNotice_Gui.notice_Txt),
            Text("The game cannot write its saves. It keeps trying.", theme::kSmall).Inset(136, 66, 40, 18)
                .Align(kMidLeft).BIND(saveNotice_Gui.detail_Txt),
        });
    saveNotice_Gui.thisPanel->givesWay = true;
    // Both calls work through the pointers bound above, so they come last. They place the icon,
    // the first line, the plate and the shadow, which were made without a position.
    Shape(saveNotice_Gui, NoticeForm::Whole);
    Dock(saveNotice_Gui, Vec2(0));
}
// clang-format on

void FitToast(const Info_Gui& info_Gui) {
    constexpr float kMargin = 56;
    // The icon's room is added on the left alone. A text 400 wide with an icon gives 400 + 88 +
    // 112 = 600, and without one 512.
    const float iconRoom = info_Gui.icon->ActiveSelf() ? 88 : 0;
    info_Gui.thisPanel->SetWidth(info_Gui.info_Txt->Layout().extent.x + iconRoom + 2 * kMargin);
    // Moving the centred text by half the icon's room evens out the margins: in the toast of 600
    // it runs from 144 to 544, with 56 free on the right and 56 + 88 on the left.
    info_Gui.info_Txt->SetAnchoredPosition({iconRoom / 2, 0});
}

namespace {

/// How the notice's parts stand in each form.
struct NoticeShape {
    float height;
    float iconSide;
    /// From the left of the notice to the middle of the icon, and to the start of the text.
    float iconMiddle;
    float textStart;
    /// Above and below the first line, within the notice.
    Vec2 lineInsets;
};

// The room to the right of the text. SizeOf and Shape must use the same value, or the short form
// would not fit its line.
constexpr float kNoticeEnd = 40;
// The icon spans 32 to 116, ending 20 before the text. The first line gets 124 - 18 - 56 = 50 of
// the height, and the rest below it is for the detail.
constexpr NoticeShape kWholeNotice{124, 84, 74, 136, {18, 56}};
// With no detail the insets are equal and the line is centred, 60 high. The icon spans 24 to 84.
constexpr NoticeShape kShortNotice{80, 60, 54, 100, {10, 10}};

const NoticeShape& ShapeOf(NoticeForm form) {
    return form == NoticeForm::Whole ? kWholeNotice : kShortNotice;
}

}  // namespace

Vec2 SizeOf(const SaveNotice_Gui& saveNotice_Gui, NoticeForm form) {
    constexpr float kWholeWidth = 840;
    const NoticeShape& shape = ShapeOf(form);
    if (form == NoticeForm::Whole) return {kWholeWidth, shape.height};
    // The short form is as wide as its line needs: a text of 430.4 gives 100 + 430.4 + 40 = 570.4,
    // taken up to 571. Rounding down could leave the line narrower than its text.
    return {std::ceil(shape.textStart + saveNotice_Gui.notice_Txt->Layout().extent.x + kNoticeEnd), shape.height};
}

void Shape(const SaveNotice_Gui& saveNotice_Gui, NoticeForm form) {
    const NoticeShape& shape = ShapeOf(form);
    saveNotice_Gui.thisPanel->SetSize(SizeOf(saveNotice_Gui, form));
    Node(*saveNotice_Gui.icon).At(kMidLeft, shape.iconMiddle, 0).Size(shape.iconSide);
    Node(*saveNotice_Gui.notice_Txt).Inset(shape.textStart, shape.lineInsets.x, kNoticeEnd, shape.lineInsets.y);
    // The short form has no room for the second line.
    saveNotice_Gui.detail_Txt->SetActive(form == NoticeForm::Whole);
}

void Dock(const SaveNotice_Gui& saveNotice_Gui, Vec2 edges) {
    // Past the plate's rounded corners and outline.
    constexpr float kPast = 48;
    // A negative inset pushes that side outwards. On x, -1 is left and 1 right; on y, 1 is top and
    // -1 bottom. Edges of (-1, 1) thus give left and top -48, and leave right and bottom at 0.
    const auto past = [&edges](float side, float step) { return side == 0 ? 0.0f : (side == step ? -kPast : 0.0f); };
    const float left = past(edges.x, -1);
    const float right = past(edges.x, 1);
    const float top = past(edges.y, 1);
    const float bottom = past(edges.y, -1);
    Node(*saveNotice_Gui.plate).Inset(left, top, right, bottom);
    // The shadow keeps its own overhang beyond the plate on each side, so a docked left side runs
    // out to -84.
    Node(*saveNotice_Gui.shadow).Inset(left - 36, top - 26, right - 36, bottom - 46);
    // Away from the edges it lies flat, as a ruled strip, with nothing of a button's rounded rim or raised shadow.
    const bool floating = edges == Vec2(0);
    saveNotice_Gui.plate->sprite = floating ? "notice_strip" : "tooltip";
    saveNotice_Gui.shadow->SetActive(!floating);
}

}  // namespace muster
