#include "ui/camp/focus_ribbon.h"

#include <algorithm>
#include <limits>

#include "army/army_manager.h"
#include "engine/gui/canvas.h"
#include "engine/gui/in_play.h"
#include "engine/gui/widget.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace muster {
namespace {

/// Where the ribbon's middle may stand, from the middle of the frame, in layout units: above the arrow, which stands
/// at (0, -10), then beside it, lower and further out, then above it and to one side, and last across the roof of its
/// own camp, for a camp with others on every side.
constexpr Vec2 kPlaces[]{
    {0, 86},     {350, -10}, {-350, -10}, {350, -70}, {-350, -70}, {350, -130}, {-350, -130}, {450, -10},
    {-450, -10}, {450, -70}, {-450, -70}, {240, 100}, {-240, 100}, {0, 200},    {0, -130},
};

/// The ribbon springs up as the frame does, out and back in this time, and at its fullest it is this much larger than
/// its size.
constexpr float kSpringSeconds = 0.5f;
constexpr Ease kSpring = Ease::OutBack;
constexpr float kSpringPeak = 1.1f;

const Widget* CanvasOf(const Widget& widget) {
    const Widget* root = &widget;
    while (const Widget* above = root->ParentWidget()) root = above;
    return root;
}

/// Every picture and label of the signs of the world other than `marker`, whole, as the ribbon must not lie on their
/// plates either.
std::vector<InPlay> SignsBeside(const Widget& marker) {
    std::vector<InPlay> signs;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas == &marker || !dynamic_cast<WorldCanvas*>(canvas)) continue;
        WalkShown(*canvas, {}, [&](Widget& widget, const Placement& placement) {
            const Rect area = placement.toScreen.BoundsOf(widget.LocalRect()).Overlap(placement.clip);
            if (&widget != canvas && !area.IsEmpty()) signs.push_back({&widget, area});
        });
    }
    return signs;
}

/// The part of the screen that the box around a model at rest takes, from the camera's `worldToClip`, or nothing where
/// it is not drawn.
std::optional<Rect> ScreenBox(const Mat4& worldToClip, const ModelRenderer& renderer) {
    if (!renderer.Object().ActiveInHierarchy()) return std::nullopt;
    const Model& model = renderer.GetModel();
    const Mat4 toClip = worldToClip * renderer.Object().WorldMatrix();
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 local(corner & 1 ? model.max.x : model.min.x, corner & 2 ? model.max.y : model.min.y,
                         corner & 4 ? model.max.z : model.min.z, 1);
        const Vec4 clip = toClip * local;
        if (clip.w <= 0) return std::nullopt;
        const Vec2 point = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size();
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

float DistanceBetween(Vec2 point, const Rect& rect) {
    return glm::distance(point, glm::clamp(point, rect.min, rect.max));
}

bool Meet(const Rect& one, const Rect& other) {
    return !one.Overlap(other).IsEmpty();
}

}  // namespace

struct FocusRibbon::Surroundings {
    /// A camp's tent or figure on the screen.
    struct CampPart {
        Rect rect;
        bool isNamed = false;
    };

    /// The frame's middle, and the ribbon at the fullest of its spring, in pixels.
    Vec2 middle;
    Vec2 size;
    /// The labels and controls in play, whose text and faces it must leave readable.
    std::vector<InPlay> texts;
    /// The signs of the world, whose plates it had better leave uncovered too.
    std::vector<InPlay> signs;
    std::vector<CampPart> camps;
};

void FocusRibbon::Name(const CampObject& named, const Army_Manager& camps) {
    camp = &named;
    army = &camps;
}

Widget& FocusRibbon::Ribbon() const {
    return static_cast<Widget&>(Object());
}

void FocusRibbon::LateUpdate() {
    Widget& ribbon = Ribbon();
    const float frameScale = frame.localScale.x;
    if (frameScale <= 0 || !camp) {
        ribbon.SetScale(0);
        placedFor = 0;
        return;
    }
    const Surroundings around = LookAround();
    // While the view moves, the ribbon keeps a place rather than hop from one to the next, unless a better one opens;
    // once it rests, the ribbon takes the first of the best, over the arrow wherever there is room.
    const bool atRest = lastMiddle == around.middle;
    lastMiddle = around.middle;
    Fit fit = atRest ? Fit::Unclear : FitAt(place, around);
    if (atRest || fit != Fit::Clear) {
        const auto [best, bestFit] = FirstOfTheBest(around);
        if (atRest || bestFit > fit) {
            place = best;
            fit = bestFit;
        }
    }
    placedFor = fit == Fit::Unclear ? 0 : placedFor + Time::Delta();
    ribbon.PlaceAt(kPlaces[place]);
    ribbon.SetScale(std::min(frameScale, Evaluate(kSpring, std::min(placedFor / kSpringSeconds, 1.0f))));
}

FocusRibbon::Surroundings FocusRibbon::LookAround() const {
    const Widget& marker = *CanvasOf(Ribbon());
    Surroundings around{
        .middle = marker.ScreenRect().Center(),
        .size = Ribbon().Size() * Canvas::ScreenScale() * kSpringPeak,
        // The save notice gives way to the ribbon, as to a hint, so the ribbon takes its place regardless of it.
        .texts = InPlayAround(Vec2(0)).widgets,
        .signs = SignsBeside(marker),
    };
    std::erase_if(around.texts, [&marker](const InPlay& other) { return IsWithin(other.widget, marker); });
    const Camera* camera = Camera::Foremost(GetWorld());
    if (!camera) return around;
    const Mat4 worldToClip = camera->ViewProjection();
    for (const ArmyInspector& kind : army->GetArmyInspectorValues()) {
        if (!kind.Camp->ActiveInHierarchy()) continue;
        for (const ModelRenderer* part : {kind.Camp->building, kind.Camp->figure->model}) {
            if (const std::optional<Rect> box = ScreenBox(worldToClip, *part))
                around.camps.push_back({*box, kind.Camp == camp});
        }
    }
    return around;
}

std::pair<std::size_t, FocusRibbon::Fit> FocusRibbon::FirstOfTheBest(const Surroundings& around) const {
    std::pair<std::size_t, Fit> best{0, Fit::Unclear};
    for (std::size_t candidate = 0; candidate < std::size(kPlaces) && best.second != Fit::Clear; ++candidate) {
        const Fit fit = FitAt(candidate, around);
        if (fit > best.second) best = {candidate, fit};
    }
    return best;
}

FocusRibbon::Fit FocusRibbon::FitAt(std::size_t candidate, const Surroundings& around) const {
    // Worked out from the layout rather than read off the ribbon, which may be springing up.
    const Vec2 middle = around.middle + kPlaces[candidate] * Canvas::ScreenScale();
    const Rect area = Rect::Around(middle, around.size);
    if (area.Overlap({{}, Screen::Size()}) != area) return Fit::Unclear;
    const auto liesOn = [&area](const InPlay& other) { return Meet(area, other.rect); };
    if (std::ranges::any_of(around.texts, liesOn)) return Fit::Unclear;
    float toNamed = std::numeric_limits<float>::max();
    float toOthers = std::numeric_limits<float>::max();
    for (const Surroundings::CampPart& part : around.camps) {
        if (!part.isNamed && Meet(area, part.rect)) return Fit::Unclear;
        float& nearest = part.isNamed ? toNamed : toOthers;
        nearest = std::min(nearest, DistanceBetween(middle, part.rect));
    }
    if (toOthers <= toNamed) return Fit::Unclear;
    return std::ranges::any_of(around.signs, liesOn) ? Fit::NamesTheCamp : Fit::Clear;
}

}  // namespace muster
