#include "ui/overlays/save_notice.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer_router.h"
#include "engine/store/preference_store.h"

namespace muster {
namespace {

/// A point of the screen's edge, and the height of the notice's middle above it.
struct Place {
    Vec2 anchor;
    float height;
};

constexpr float kBelowHeaders = -kHeaderHeight - 62;
/// Between the notice and the side of the screen.
constexpr float kMargin = 40;

const std::array kPlaces{
    Place{kTop, kBelowHeaders}, Place{kTopRight, kBelowHeaders}, Place{kTopLeft, kBelowHeaders}, Place{kTop, -70},
    Place{kBottom, 84},
};

bool IsControl(const InPlay& other) {
    return dynamic_cast<const Label*>(other.widget) == nullptr;
}

/// A control that lies under something else, such as a header, takes no presses and cannot be seen.
bool IsHidden(const InPlay& other) {
    return IsControl(other) && PressTargetAt(other.rect.Center()) != other.widget;
}

}  // namespace

void SaveNotice::Awake() {
    LayOut(saveNotice_Gui);
}

void SaveNotice::LateUpdate() {
    const bool failing = PreferenceStore::Current().WriteError().has_value();
    saveNotice_Gui.SetPanel(failing);
    if (failing) StandClear();
}

void SaveNotice::StandClear() {
    std::vector<InPlay> others = WidgetsInPlay();
    std::erase_if(others, [this](const InPlay& other) {
        return IsWithin(other.widget, *saveNotice_Gui.thisPanel) || IsHidden(other);
    });
    if (!IsClear(place, others)) place = FirstClear(others);
    Widget& panel = *saveNotice_Gui.thisPanel;
    panel.SetAnchor(kPlaces[place].anchor);
    panel.SetAnchoredPosition(Offset(place));
}

std::size_t SaveNotice::FirstClear(std::vector<InPlay> others) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t candidate = 0; candidate < kPlaces.size(); ++candidate) {
            if (IsClear(candidate, others)) return candidate;
        }
        // Where every place covers something, covering a label does less harm than covering a control.
        std::erase_if(others, std::not_fn(IsControl));
    }
    return 0;
}

Vec2 SaveNotice::Offset(std::size_t candidate) const {
    const Place& spot = kPlaces[candidate];
    // Clear of the side that it stands at, if any.
    return {(1 - 2 * spot.anchor.x) * (saveNotice_Gui.thisPanel->Size().x / 2 + kMargin), spot.height};
}

bool SaveNotice::IsClear(std::size_t candidate, const std::vector<InPlay>& others) const {
    // Worked out from the layout rather than read off the panel, which may be springing up.
    const float scale = Canvas::ScreenScale();
    const Vec2 middle =
        saveNotice_Gui.thisCanvas->ScreenRect().At(kPlaces[candidate].anchor) + Offset(candidate) * scale;
    const Rect notice = Rect::Around(middle, saveNotice_Gui.thisPanel->Size() * scale);
    return std::ranges::none_of(others, [&](const InPlay& other) { return !notice.Overlap(other.rect).IsEmpty(); });
}

}  // namespace muster
