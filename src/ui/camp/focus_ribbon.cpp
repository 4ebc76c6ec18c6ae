#include "ui/camp/focus_ribbon.h"

#include <algorithm>

#include "engine/gui/canvas.h"
#include "engine/gui/widget.h"

namespace muster {
namespace {

/// Where the ribbon's middle may stand, from the middle of the frame, in layout units: above the arrow, which stands
/// at (0, -10), then beside it, lower and further out, then above it and to one side.
constexpr Vec2 kPlaces[]{
    {0, 86},    {350, -10},  {-350, -10}, {350, -70},  {-350, -70}, {350, -130}, {-350, -130},
    {450, -10}, {-450, -10}, {450, -70},  {-450, -70}, {240, 100},  {-240, 100}, {0, 200},
};

const Widget* CanvasOf(const Widget& widget) {
    const Widget* root = &widget;
    while (const Widget* above = root->ParentWidget()) root = above;
    return root;
}

/// Every picture and label of the signs of the world other than `marker`, whole, as the ribbon must not lie on their
/// plates either.
void AddSigns(const Widget& marker, std::vector<InPlay>& others) {
    for (Canvas* canvas : Canvas::All()) {
        if (canvas == &marker || !dynamic_cast<WorldCanvas*>(canvas)) continue;
        WalkShown(*canvas, {}, [&](Widget& widget, const Placement& placement) {
            const Rect area = placement.toScreen.BoundsOf(widget.LocalRect()).Overlap(placement.clip);
            if (&widget != canvas && !area.IsEmpty()) others.push_back({&widget, area});
        });
    }
}

}  // namespace

Widget& FocusRibbon::Ribbon() const {
    return static_cast<Widget&>(Object());
}

void FocusRibbon::LateUpdate() {
    Widget& ribbon = Ribbon();
    if (!ribbon.IsShown()) return;
    std::vector<InPlay> others = WidgetsInPlay();
    const Widget& marker = *CanvasOf(ribbon);
    std::erase_if(others, [&marker](const InPlay& other) { return IsWithin(other.widget, marker); });
    std::vector<InPlay> withSigns = others;
    AddSigns(marker, withSigns);
    // While the view moves, the ribbon keeps a place that stays clear rather than hop from one to the next; once it
    // rests, the ribbon takes the first place that is clear, over the arrow wherever there is room.
    const Vec2 middle = marker.ScreenRect().Center();
    const bool atRest = lastMiddle == middle;
    lastMiddle = middle;
    if (atRest || !IsClear(place, withSigns)) place = FirstClear({withSigns, others});
    ribbon.PlaceAt(kPlaces[place]);
}

std::size_t FocusRibbon::FirstClear(std::initializer_list<std::vector<InPlay>> choices) const {
    // Where each place lies on some sign, lying on its plates does less harm than lying on its text.
    for (const std::vector<InPlay>& others : choices) {
        for (std::size_t candidate = 0; candidate < std::size(kPlaces); ++candidate) {
            if (IsClear(candidate, others)) return candidate;
        }
    }
    return 0;
}

bool FocusRibbon::IsClear(std::size_t candidate, const std::vector<InPlay>& others) const {
    // Worked out from the layout rather than read off the ribbon, which may be springing up.
    const Widget& ribbon = Ribbon();
    const float scale = Canvas::ScreenScale();
    const Vec2 middle = CanvasOf(ribbon)->ScreenRect().Center() + kPlaces[candidate] * scale;
    const Rect area = Rect::Around(middle, ribbon.Size() * scale);
    return std::ranges::none_of(others, [&](const InPlay& other) { return !area.Overlap(other.rect).IsEmpty(); });
}

}  // namespace muster
