#include "ui/overlays/save_notice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/scene/time.h"
#include "engine/store/preference_store.h"

namespace muster {
namespace {

constexpr float kBelowHeaders = -kHeaderHeight - 62;
/// Between the notice and the side of the screen.
constexpr float kMargin = 40;
/// Between the notice and any edge, on the places of the rest of the screen.
constexpr float kEdgeRoom = 12;
/// Kept free around the notice, so that it does not seem to be part of what stands beside it.
constexpr float kClearance = 12;
/// Between the places of the rest of the screen, in layout units.
constexpr Vec2 kSpacing{40, 24};
/// Game seconds between two looks for a place that covers no small picture either.
constexpr double kSearchForRoomEvery = 0.25;

struct Place {
    Vec2 anchor;
    float height;
};

/// The places that it tries first, at a point of the screen's edge, and the height of the notice's middle above it.
const Place kPlaces[]{
    {kTop, kBelowHeaders}, {kTopRight, kBelowHeaders}, {kTopLeft, kBelowHeaders}, {kTop, -70}, {kBottom, 84},
};

bool IsControl(const InPlay& other) {
    return dynamic_cast<const Label*>(other.widget) == nullptr;
}

/// The steps from the middle of a span outwards, by which a notice of `length` fits within it.
std::vector<float> FromTheMiddle(float span, float length, float spacing) {
    std::vector<float> steps;
    const float room = (span - length) / 2 - kEdgeRoom;
    for (int count = 0; static_cast<float>(count) * spacing <= room; ++count) {
        const float step = static_cast<float>(count) * spacing;
        steps.push_back(step);
        if (count > 0) steps.push_back(-step);
    }
    return steps;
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

std::vector<SaveNotice::Stand> SaveNotice::Stands() const {
    const Vec2 screen = saveNotice_Gui.thisCanvas->Size();
    std::vector<Stand> stands;
    for (const NoticeForm form : {NoticeForm::Whole, NoticeForm::Short}) {
        const Vec2 size = SizeOf(saveNotice_Gui, form);
        for (const Place& place : kPlaces) {
            // Clear of the side that it stands at, if any.
            stands.push_back({form, place.anchor, {(1 - 2 * place.anchor.x) * (size.x / 2 + kMargin), place.height}});
        }
        // The rows nearest the top and bottom edges first, and each row from its middle outwards.
        std::vector<float> rows = FromTheMiddle(screen.y, size.y, kSpacing.y);
        std::ranges::stable_sort(rows, std::greater{}, [](float row) { return std::abs(row); });
        for (const float row : rows) {
            for (const float column : FromTheMiddle(screen.x, size.x, kSpacing.x)) {
                stands.push_back({form, kCenter, {column, row}});
            }
        }
    }
    return stands;
}

void SaveNotice::StandClear() {
    const auto isOwn = [this](const InPlay& other) { return IsWithin(other.widget, *saveNotice_Gui.thisPanel); };
    std::vector<InPlay> others = WidgetsInPlay();
    std::erase_if(others,
                  [&](const InPlay& other) { return isOwn(other) || (IsControl(other) && LiesUnderAnother(other)); });
    // Where there is room, it also leaves the small pictures uncovered, the icons, badges and bars that tell something.
    // Looking for such a place takes long on a busy screen, so it looks again only now and then.
    std::vector<InPlay> all = others;
    std::ranges::copy_if(PicturesInPlay(SizeOf(saveNotice_Gui, NoticeForm::Whole) * Canvas::ScreenScale()),
                         std::back_inserter(all), std::not_fn(isOwn));
    if (!IsClear(stand, all) && Time::Precise() >= nextSearchForRoom) {
        nextSearchForRoom = Time::Precise() + kSearchForRoomEvery;
        const std::vector<Stand> stands = Stands();
        const auto roomy = std::ranges::find_if(stands, [&](const Stand& place) { return IsClear(place, all); });
        if (roomy != stands.end()) return Take(*roomy);
    }
    if (!IsClear(stand, others)) Take(FirstClear(Stands(), std::move(others)));
}

SaveNotice::Stand SaveNotice::FirstClear(const std::vector<Stand>& stands, std::vector<InPlay> others) const {
    for (int pass = 0; pass < 2; ++pass) {
        const auto clear = std::ranges::find_if(stands, [&](const Stand& place) { return IsClear(place, others); });
        if (clear != stands.end()) return *clear;
        // Where every place covers something, covering a label does less harm than covering a control.
        std::erase_if(others, std::not_fn(IsControl));
    }
    return stands.front();
}

bool SaveNotice::IsClear(const Stand& place, const std::vector<InPlay>& others) const {
    // Worked out from the layout rather than read off the panel, which may be springing up.
    const float scale = Canvas::ScreenScale();
    const Rect screen = saveNotice_Gui.thisCanvas->ScreenRect();
    const Vec2 middle = screen.At(place.anchor) + place.offset * scale;
    const Rect notice = Rect::Around(middle, SizeOf(saveNotice_Gui, place.form) * scale);
    if (notice.Overlap(screen) != notice) return false;
    const Rect room = Rect::Around(middle, (SizeOf(saveNotice_Gui, place.form) + 2 * kClearance) * scale);
    return std::ranges::none_of(others, [&](const InPlay& other) { return !room.Overlap(other.rect).IsEmpty(); });
}

void SaveNotice::Take(const Stand& place) {
    stand = place;
    Shape(saveNotice_Gui, place.form);
    Widget& panel = *saveNotice_Gui.thisPanel;
    panel.SetAnchor(place.anchor);
    panel.SetAnchoredPosition(place.offset);
}

}  // namespace muster
