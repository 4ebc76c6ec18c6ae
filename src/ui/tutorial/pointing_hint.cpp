#include "ui/tutorial/pointing_hint.h"

#include <algorithm>

#include "engine/gui/canvas.h"
#include "engine/gui/pointer_router.h"
#include "engine/render/screen.h"
#include "ui/kit/motion.h"
#include "ui/kit/theme.h"

namespace muster {
namespace {

constexpr float kArrowSide = 96;
/// Between the target and the arrow, which bobs, and between the bubble and the screen's edge.
constexpr float kGap = 16;

bool CanBePressed(const HintTarget& candidate) {
    const Widget* widget = candidate.widget;
    return widget && widget->IsShown() && PressTargetAt(widget->ScreenRect().Center()) == widget;
}

}  // namespace

// clang-format off
void PointingHint::Build() {
    Node(*this).Alpha(0).With({
        Picture("tooltip").Size(0, 88).PART(bubble).With({
            muster::Text("", theme::kBody).At(0, 2).Size(1200, 60).PART(label),
        }),
        Group().Size(kArrowSide).PART(pointer).With({Picture("arrow_down").Having<Bob>()}),
    });
    EveryFrame([this] { Follow(); });
}
// clang-format on

void PointingHint::Follow() {
    const std::vector<HintTarget> candidates = targets();
    const auto chosen = std::ranges::find_if(candidates, CanBePressed);
    if (chosen == candidates.end()) {
        alpha = 0;
        return;
    }
    constexpr float kFadeSeconds = 0.25f;
    alpha = std::min(
        1.0f, (std::exchange(target, chosen->widget) == chosen->widget ? alpha : 0) + Time::Delta() / kFadeSeconds);
    label->text = chosen->text;
    bubble->SetWidth(label->Layout().extent.x + 4 * kGap);
    const Rect pixels = target->ScreenRect();
    StandBeside(Rect::Around((pixels.Center() - Screen::Size() / 2.0f) / Canvas::ScreenScale(),
                             pixels.Size() / Canvas::ScreenScale()));
}

void PointingHint::StandBeside(const Rect& area) {
    const float side = area.Center().y < 0 ? 1 : -1;
    const float edge = area.Center().y + side * (area.Size().y / 2 + kGap);
    const float farthestX = (Width() - bubble->Width()) / 2 - kGap;
    pointer->SetAngle(side > 0 ? 0 : 180);
    pointer->PlaceAt({area.Center().x, edge + side * kArrowSide / 2});
    bubble->PlaceAt(
        {std::clamp(area.Center().x, -farthestX, farthestX), edge + side * (kArrowSide + bubble->Height() / 2 - kGap)});
}

}  // namespace muster
