#include "ui/tutorial/pointing_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/canvas.h"
#include "engine/gui/pointer_router.h"
#include "engine/render/screen.h"
#include "ui/kit/motion.h"
#include "ui/kit/theme.h"

namespace muster {
namespace {

// In layout units.
constexpr float kArrowSide = 96;
/// What the arrow's outline takes across; its picture has a margin.
constexpr float kArrowWidth = 86;
/// Where there is no room near the target, the arrow grows by a step at a time, up to so many steps.
constexpr float kShaftStep = 48;
constexpr int kShaftSteps = 8;
/// How far a longer shaft reaches down over the arrow's own, which ends this far below its picture's top.
constexpr float kShaftOverlap = 30;
/// The width of the longer shaft's picture, which is that of the arrow's own with its outline.
constexpr float kShaftWidth = 46;
/// Between the target and the arrow, which bobs, and between the bubble and the screen's edge.
constexpr float kGap = 16;
constexpr float kBubbleHeight = 88;
constexpr Vec2 kLineBox{1200, 60};
/// The text broken in two takes this share of its width on one line: half, and room for the word across the middle.
constexpr float kBrokenWidth = 0.6f;

bool CanBePressed(const HintTarget& candidate) {
    const Widget* widget = candidate.widget;
    return widget && widget->IsShown() && PressTargetAt(widget->ScreenRect().Center()) == widget;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Overlap(b).IsEmpty();
}

/// What the widget and everything shown within it take on the screen, such as a pointing hand of its own.
Rect Footprint(Widget& widget) {
    Rect whole = widget.ScreenRect();
    const Widget* parent = widget.ParentWidget();
    const std::optional<Placement> outer = parent ? parent->Place() : std::nullopt;
    if (!outer) return whole;
    WalkShown(widget, PlacementForChildren(*parent, *outer), [&whole](const Widget& part, const Placement& placement) {
        const Rect area = placement.toScreen.BoundsOf(part.LocalRect()).Overlap(placement.clip);
        if (!area.IsEmpty()) whole = {glm::min(whole.min, area.min), glm::max(whole.max, area.max)};
    });
    return whole;
}

/// The values without repeats, in their order.
std::vector<float> Distinct(std::initializer_list<float> values) {
    std::vector<float> distinct;
    for (const float value : values) {
        if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
    }
    return distinct;
}

}  // namespace

/// The text on one line, or broken in two.
struct PointingHint::Shape {
    bool wrap = false;
    Vec2 labelBox;
    Vec2 bubbleSize;
};

/// One place beside the target, in pixels from the bottom left.
struct PointingHint::Stand {
    Vec2 arrow;
    /// From the target to the hint.
    Vec2 away;
    /// In layout units, from the tip to the end under the bubble.
    float arrowLength = kArrowSide;
    Vec2 bubble;
    Shape shape;

    Rect ArrowRect() const {
        const Vec2 across(std::abs(away.y), std::abs(away.x));
        return Rect::Around(arrow, (glm::abs(away) * arrowLength + across * kArrowWidth) * Canvas::ScreenScale());
    }
    Rect BubbleRect() const { return Rect::Around(bubble, shape.bubbleSize * Canvas::ScreenScale()); }
};

// clang-format off
void PointingHint::Build() {
    Node(*this).Alpha(0).With({
        Picture("tooltip").Size(0, kBubbleHeight).PointsTheWay().PART(bubble).With({
            muster::Text("", theme::kBody).At(0, 2).Size(kLineBox.x, kLineBox.y).PART(label),
        }),
        Group().Size(kArrowWidth, kArrowSide).PointsTheWay().PART(pointer).With({
            Group().Having<Bob>().With({
                Picture("arrow_down").Pivot(kBottom).At(kBottom).Size(kArrowSide),
                Picture("arrow_shaft").Fit(ImageFit::Stretch).Pivot(kTop).At(kTop).Hidden().Bind(shaft),
            }),
        }),
    });
    EveryFrame([this] { Follow(); });
}
// clang-format on

std::vector<InPlay> PointingHint::Others() const {
    std::vector<InPlay> others = WidgetsInPlay();
    const Widget* aim = target.Get();
    std::erase_if(others, [this, aim](const InPlay& other) {
        return IsWithin(other.widget, *this) || GivesWay(*other.widget) ||
               (aim && (IsWithin(other.widget, *aim) || IsWithin(aim, *other.widget)));
    });
    return others;
}

void PointingHint::Follow() {
    const std::vector<HintTarget> candidates = targets();
    const auto chosen = std::ranges::find_if(candidates, CanBePressed);
    if (chosen == candidates.end()) {
        alpha = 0;
        return;
    }
    constexpr float kFadeSeconds = 0.25f;
    const bool same = std::exchange(target, chosen->widget) == chosen->widget && label->text == chosen->text;
    alpha = std::min(1.0f, (same ? alpha : 0) + Time::Delta() / kFadeSeconds);
    label->text = chosen->text;
    if (!same) stand = 0;
    StandBeside(*target);
}

void PointingHint::StandBeside(Widget& aim) {
    const Rect footprint = Footprint(aim);
    const std::vector<Stand> stands = StandsBeside(aim.ScreenRect(), footprint);
    if (stands.empty()) {
        alpha = 0;
        return;
    }
    const std::vector<InPlay> others = Others();
    const auto isClear = [&](const Stand& place) { return IsClear(place, footprint, others); };
    if (stand >= stands.size() || !isClear(stands[stand])) {
        const auto clear = std::ranges::find_if(stands, isClear);
        stand = clear == stands.end() ? 0 : static_cast<std::size_t>(clear - stands.begin());
    }
    Take(stands[stand]);
}

std::vector<PointingHint::Shape> PointingHint::Shapes() const {
    const TextLayout line = LayOutText(label->text, {kLineBox, theme::kBody, kCenter, false, label->richText});
    std::vector<Shape> shapes{{false, kLineBox, {line.extent.x + 4 * kGap, kBubbleHeight}}};
    const Vec2 twoLines(std::ceil(line.extent.x * kBrokenWidth), 2 * kLineBox.y);
    const TextLayout broken = LayOutText(label->text, {twoLines, theme::kBody, kCenter, true, label->richText});
    if (broken.fits && broken.fontSize == line.fontSize && broken.extent.y > line.extent.y) {
        shapes.push_back(
            {true, twoLines, {broken.extent.x + 4 * kGap, kBubbleHeight + broken.extent.y - line.extent.y}});
    }
    return shapes;
}

std::vector<PointingHint::Stand> PointingHint::StandsBeside(const Rect& area, const Rect& footprint) const {
    const Vec2 toMiddle = Screen::Size() / 2.0f - area.Center();
    const Vec2 up(0, toMiddle.y > 0 ? 1 : -1);
    const Vec2 inward(toMiddle.x > 0 ? 1 : -1, 0);
    const std::vector<Shape> shapes = Shapes();
    std::vector<Stand> stands;
    for (int steps = 0; steps <= kShaftSteps; ++steps) {
        for (const Shape& shape : shapes) {
            for (const Vec2& away : {up, inward, -inward, -up}) {
                AddStands({{}, away, kArrowSide + kShaftStep * static_cast<float>(steps), {}, shape}, area, footprint,
                          stands);
            }
        }
    }
    return stands;
}

void PointingHint::AddStands(Stand place, const Rect& area, const Rect& footprint, std::vector<Stand>& stands) {
    const float scale = Canvas::ScreenScale();
    const Rect room{Vec2(kGap * scale), Screen::Size() - kGap * scale};
    const Vec2 away = place.away;
    // Measured along the edge that the arrow stands at, toward the middle of the screen.
    const Vec2 along(std::abs(away.y), std::abs(away.x));
    const float toMiddle = glm::dot(Screen::Size() / 2.0f - area.Center(), along) < 0 ? -1.0f : 1.0f;
    const float edgeReach = std::max(0.0f, (glm::dot(area.Size(), along) - kArrowWidth * scale) / 2);
    const Vec2 bubbleHalf = place.shape.bubbleSize * scale / 2.0f;
    // So far the bubble slides, and the arrow's shaft still meets its straight edge.
    const float bubbleReach = std::max(0.0f, glm::dot(bubbleHalf, along) - kArrowSide * scale / 2);

    const float length = place.arrowLength * scale;
    const float edge = glm::dot(footprint.Center(), away) + glm::dot(footprint.Size(), glm::abs(away)) / 2;
    const Vec2 arrowOut = away * (edge + kGap * scale + length / 2);
    const Vec2 bubbleOut = arrowOut + away * (length / 2 + glm::dot(bubbleHalf, glm::abs(away)) - kGap * scale);
    const float least = glm::dot(room.min + bubbleHalf, along);
    const float most = std::max(least, glm::dot(room.max - bubbleHalf, along));
    for (const float slide : Distinct({0, toMiddle * edgeReach, -toMiddle * edgeReach})) {
        const float arrowAt = glm::dot(area.Center(), along) + slide;
        for (const float shift : Distinct({0, toMiddle * bubbleReach / 2, -toMiddle * bubbleReach / 2,
                                           toMiddle * bubbleReach, -toMiddle * bubbleReach})) {
            const float bubbleAt = std::clamp(arrowAt + shift, least, most);
            place.arrow = arrowOut + along * arrowAt;
            place.bubble = bubbleOut + along * bubbleAt;
            const bool onScreen = place.BubbleRect().Overlap(room) == place.BubbleRect() &&
                                  place.ArrowRect().Overlap(room) == place.ArrowRect();
            if (onScreen && std::abs(bubbleAt - arrowAt) <= bubbleReach + 0.5f) stands.push_back(place);
        }
    }
}

bool PointingHint::IsClear(const Stand& place, const Rect& footprint, const std::vector<InPlay>& others) const {
    const Rect parts[] = {place.BubbleRect(), place.ArrowRect()};
    return std::ranges::none_of(parts, [&](const Rect& part) {
        return Overlaps(part, footprint) ||
               std::ranges::any_of(others, [&part](const InPlay& other) { return Overlaps(part, other.rect); });
    });
}

void PointingHint::Take(const Stand& place) {
    const Vec2 middle = Screen::Size() / 2.0f;
    const float scale = Canvas::ScreenScale();
    label->wrap = place.shape.wrap;
    label->SetSize(place.shape.labelBox);
    bubble->SetSize(place.shape.bubbleSize);
    bubble->PlaceAt((place.bubble - middle) / scale);
    pointer->SetSize({kArrowWidth, place.arrowLength});
    // The arrow's picture points down.
    pointer->SetAngle(-glm::degrees(std::atan2(place.away.x, place.away.y)));
    pointer->PlaceAt((place.arrow - middle) / scale);
    shaft->SetActive(place.arrowLength > kArrowSide);
    shaft->SetSize({kShaftWidth, place.arrowLength - kArrowSide + kShaftOverlap});
}

}  // namespace muster
