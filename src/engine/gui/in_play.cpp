#include "engine/gui/in_play.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer_area.h"
#include "engine/gui/pointer_router.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/screen.h"

namespace muster {
namespace {

/// The part of a label's box that its text takes, in the label's own space.
Rect TextArea(const Label& label) {
    const Rect box = label.LocalRect();
    const Vec2 extent = label.Layout().extent;
    const Vec2 min = box.min + (box.Size() - extent) * label.alignment;
    return {min, min + extent};
}

bool IsSurface(const Widget& widget) {
    return dynamic_cast<const PointerArea*>(&widget) || dynamic_cast<const ScrollView*>(&widget);
}

/// Where a picture is this opaque, nothing beneath it shows.
constexpr float kOpaque = 0.99f;
/// A picture fainter than this is a shadow or a glow, and may fall on a label.
constexpr float kBodyOpacity = 0.75f;
/// Screen pixels between the points at which a label's text is looked at.
constexpr float kPointSpacing = 3;
/// How many of its own pixels a picture takes to fade at the rim of a shape.
constexpr int kRimWidth = 2;

/// The pixels of the pictures, each read once.
class Pictures {
public:
    /// Null for a picture that is drawn on demand, whose pixels are known only once it is drawn.
    const ImageData* PixelsOf(const Sprite& sprite) {
        if (!Sprites::ShapeOf(sprite)) return nullptr;
        const auto [place, isNew] = pixels.try_emplace(sprite);
        if (isNew) place->second = Sprites::Load(sprite);
        return place->second.pixels.empty() ? nullptr : &place->second;
    }

private:
    std::map<Sprite, ImageData> pixels;
};

/// How opaque a shown picture is at points of the screen.
class Opacity {
public:
    Opacity(const Image& image, const Placement& placement, const ImageData& pixels)
        : placement(placement),
          pixels(pixels),
          drawing(image.Drawing(Vec2(pixels.width, pixels.height))),
          alpha(image.color.a * placement.alpha) {}

    float At(Vec2 point) const {
        const std::optional<glm::ivec2> pixel = PixelAt(point);
        return pixel ? Of(*pixel) : 0;
    }

    /// Whether the picture is more than a shadow at the point, and not only on its rim.
    bool Hides(Vec2 point) const {
        const std::optional<glm::ivec2> pixel = PixelAt(point);
        return pixel && std::ranges::all_of(RimSteps(),
                                            [&](const glm::ivec2& step) { return Of(*pixel + step) >= kBodyOpacity; });
    }

    /// Whether the picture lets what lies beneath show at the point: it is more than a shadow there and less than
    /// opaque, and not only on its rim.
    bool ShowsThrough(Vec2 point) const {
        const std::optional<glm::ivec2> pixel = PixelAt(point);
        if (!pixel) return false;
        return std::ranges::all_of(RimSteps(), [&](const glm::ivec2& step) {
            const float opacity = Of(*pixel + step);
            return opacity >= kBodyOpacity && opacity < kOpaque;
        });
    }

private:
    /// The pixel, and those at the width of a rim around it.
    static std::array<glm::ivec2, 5> RimSteps() {
        return {glm::ivec2(0), glm::ivec2(kRimWidth, 0), glm::ivec2(-kRimWidth, 0), glm::ivec2(0, kRimWidth),
                glm::ivec2(0, -kRimWidth)};
    }

    /// The picture's own pixel that is shown there, if any.
    std::optional<glm::ivec2> PixelAt(Vec2 point) const {
        if (!placement.clip.Contains(point)) return std::nullopt;
        const Vec2 local = placement.toScreen.Unmap(point);
        for (const PicturePiece& piece : drawing.pieces) {
            if (!piece.rect.Contains(local)) continue;
            const Vec2 fraction = piece.part.At((local - piece.rect.min) / piece.rect.Size());
            return glm::ivec2(Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels.width, pixels.height));
        }
        return std::nullopt;
    }

    float Of(glm::ivec2 pixel) const {
        pixel = glm::clamp(pixel, glm::ivec2(0), glm::ivec2(pixels.width - 1, pixels.height - 1));
        return static_cast<float>(pixels.At(pixel.x, pixel.y)[3]) / 255 * alpha;
    }

    const Placement& placement;
    const ImageData& pixels;
    PictureDrawing drawing;
    float alpha;
};

/// A point of a world label's text, and what the canvases in front of it have made of it so far.
struct LookedAt {
    Vec2 point;
    bool hidden = false;
    Widget* shownThrough = nullptr;
    /// A widget of another world canvas that lies on it.
    Widget* hiddenInTheWorld = nullptr;
};

struct WorldLabel {
    Widget* label;
    const Canvas* canvas;
    Rect text;
    std::vector<LookedAt> points;
};

const Canvas* CanvasOf(const Widget& widget) {
    const Widget* root = &widget;
    while (const Widget* above = root->ParentWidget()) root = above;
    return dynamic_cast<const Canvas*>(root);
}

std::vector<LookedAt> PointsOn(const Rect& rect) {
    const glm::ivec2 count = glm::max(glm::ivec2(rect.Size() / kPointSpacing), 1);
    std::vector<LookedAt> points;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) points.push_back({rect.At((Vec2(x, y) + 0.5f) / Vec2(count))});
    }
    return points;
}

std::vector<WorldLabel> WorldLabelsInPlay() {
    std::vector<WorldLabel> labels;
    for (const InPlay& found : WidgetsInPlay()) {
        const Canvas* canvas = CanvasOf(*found.widget);
        if (dynamic_cast<const Label*>(found.widget) && dynamic_cast<const WorldCanvas*>(canvas))
            labels.push_back({found.widget, canvas, found.rect, PointsOn(found.rect)});
    }
    return labels;
}

/// Follows the points of the world labels behind the canvases walked so far.
class Covering {
public:
    std::vector<WorldLabel*> behind;

    /// Lets the widgets of a canvas cover the points that they lie on.
    void Walk(Canvas& canvas) {
        const bool inTheWorld = dynamic_cast<const WorldCanvas*>(&canvas) != nullptr;
        WalkShown(canvas, {}, [&](Widget& widget, const Placement& placement) { Add(widget, placement, inTheWorld); });
    }

private:
    /// Where a widget of the world lies on the text of another world canvas's label, more than a shadow or the rim of
    /// a shape, it hides that text.
    void Add(Widget& widget, const Placement& placement, bool inTheWorld) {
        const auto* label = dynamic_cast<const Label*>(&widget);
        const auto* image = dynamic_cast<const Image*>(&widget);
        if (label && !label->text.empty()) {
            const Rect text = placement.toScreen.BoundsOf(TextArea(*label)).Overlap(placement.clip);
            ForPointsIn(text, [&](LookedAt& looked) {
                (inTheWorld ? looked.hiddenInTheWorld : looked.shownThrough) = &widget;
            });
        } else if (image && image->IsDrawn()) {
            const Rect area = placement.toScreen.BoundsOf(widget.LocalRect()).Overlap(placement.clip);
            const ImageData* pixels = LiesOnALabel(area) ? pictures.PixelsOf(image->sprite) : nullptr;
            if (!pixels) return;
            const Opacity opacity(*image, placement, *pixels);
            ForPointsIn(area, [&](LookedAt& looked) {
                if (inTheWorld && opacity.Hides(looked.point)) looked.hiddenInTheWorld = &widget;
                if (opacity.At(looked.point) >= kOpaque) {
                    // What lies in front of an opaque picture of the screen is all that can be seen there.
                    if (!inTheWorld) looked = {looked.point};
                    looked.hidden = true;
                } else if (!inTheWorld && opacity.ShowsThrough(looked.point)) {
                    looked.shownThrough = &widget;
                }
            });
        }
    }

    bool LiesOnALabel(const Rect& area) const {
        return std::ranges::any_of(behind,
                                   [&](const WorldLabel* world) { return !world->text.Overlap(area).IsEmpty(); });
    }

    /// Visits the points in `area` that nothing has hidden yet.
    template <class Visit>
    void ForPointsIn(const Rect& area, const Visit& visit) {
        for (WorldLabel* world : behind) {
            if (world->text.Overlap(area).IsEmpty()) continue;
            for (LookedAt& looked : world->points) {
                if (!looked.hidden && area.Contains(looked.point)) visit(looked);
            }
        }
    }

    Pictures pictures;
};

}  // namespace

namespace {

/// Calls `sort(widget, placement, area, found)` for each widget shown in front of the foremost picture that covers the
/// whole screen and stops presses, from back to front; what it added to `found` before such a picture is let go.
template <typename Sort>
ScreenInPlay InPlayWhere(const Sort& sort) {
    const Rect screen{{}, Screen::Size()};
    ScreenInPlay found;
    for (Canvas* canvas : Canvas::All()) {
        WalkShown(*canvas, {}, [&](Widget& widget, const Placement& placement) {
            const Rect area = placement.toScreen.BoundsOf(widget.LocalRect());
            const bool isPicture = dynamic_cast<const Image*>(&widget) != nullptr;
            if (isPicture && widget.StopsPresses() && placement.blocksRaycasts && area.Overlap(screen) == screen) {
                found = {.backdrop = &widget};
            }
            sort(widget, placement, area, found);
        });
    }
    return found;
}

/// What a label or control takes of the screen, if it is one.
std::optional<Rect> WidgetArea(const Widget& widget, const Placement& placement, const Rect& area) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    if ((!label && !widget.TakesPresses()) || IsSurface(widget)) return std::nullopt;
    return (label ? placement.toScreen.BoundsOf(TextArea(*label)) : area).Overlap(placement.clip);
}

/// What a small picture takes of the screen, if it is one.
std::optional<Rect> PictureArea(const Widget& widget, const Placement& placement, const Rect& area, Vec2 atMost) {
    const auto* image = dynamic_cast<const Image*>(&widget);
    if (!image || !image->IsDrawn() || widget.TakesPresses() || placement.passing) return std::nullopt;
    const Rect seen = area.Overlap(placement.clip);
    if (seen.Size().x > atMost.x || seen.Size().y > atMost.y) return std::nullopt;
    return seen;
}

/// What an area of the screen would take at the full size of what it lies in.
Rect AtFullSize(const Rect& area, const Placement& placement) {
    if (placement.growth >= 1 || placement.growth <= 0) return area;
    const Vec2 about = placement.growsAbout;
    return {about + (area.min - about) / placement.growth, about + (area.max - about) / placement.growth};
}

void Add(std::vector<InPlay>& found, Widget& widget, const std::optional<Rect>& taken) {
    if (taken && !taken->IsEmpty()) found.push_back({&widget, *taken, *taken});
}

/// The same, with what it would take at the full size of what it lies in.
void Add(std::vector<InPlay>& found, Widget& widget, const std::optional<Rect>& taken, const Placement& placement) {
    if (taken && !taken->IsEmpty()) found.push_back({&widget, *taken, AtFullSize(*taken, placement)});
}

}  // namespace

std::vector<InPlay> WidgetsInPlay() {
    return InPlayWhere([](Widget& widget, const Placement& placement, const Rect& area, ScreenInPlay& found) {
               Add(found.widgets, widget, WidgetArea(widget, placement, area));
           })
        .widgets;
}

std::vector<InPlay> PicturesInPlay(Vec2 atMost) {
    return InPlayWhere([atMost](Widget& widget, const Placement& placement, const Rect& area, ScreenInPlay& found) {
               Add(found.pictures, widget, PictureArea(widget, placement, area, atMost));
           })
        .pictures;
}

ScreenInPlay InPlayAround(Vec2 atMost) {
    return InPlayWhere([atMost](Widget& widget, const Placement& placement, const Rect& area, ScreenInPlay& found) {
        if (placement.givesWay) return;
        Add(found.widgets, widget, WidgetArea(widget, placement, area), placement);
        Add(found.pictures, widget, PictureArea(widget, placement, area, atMost));
        if (widget.keptClear) Add(found.keptClear, widget, area.Overlap(placement.clip), placement);
        if (widget.pointsTheWay) Add(found.pointing, widget, area.Overlap(placement.clip));
    });
}

bool GivesWay(const Widget& widget) {
    for (const Widget* holder = &widget; holder; holder = holder->ParentWidget()) {
        if (holder->givesWay) return true;
    }
    return false;
}

bool LiesUnderAnother(const InPlay& control) {
    const Widget* hit = HitTest(control.rect.Center());
    return hit && !IsWithin(hit, *control.widget) && !IsWithin(control.widget, *hit);
}

std::vector<ShownThrough> WorldLabelsShownThrough() {
    std::vector<WorldLabel> labels = WorldLabelsInPlay();
    Covering covering;
    for (Canvas* canvas : Canvas::All()) {
        if (!covering.behind.empty()) covering.Walk(*canvas);
        for (WorldLabel& label : labels) {
            if (label.canvas == canvas) covering.behind.push_back(&label);
        }
    }
    std::vector<ShownThrough> found;
    const auto note = [&found](const ShownThrough& pair) {
        const bool known = std::ranges::any_of(
            found, [&](const ShownThrough& other) { return other.label == pair.label && other.cover == pair.cover; });
        if (pair.cover && !known) found.push_back(pair);
    };
    for (const WorldLabel& label : labels) {
        for (const LookedAt& looked : label.points) {
            note({label.label, looked.hiddenInTheWorld, true});
            note({label.label, looked.shownThrough});
        }
    }
    return found;
}

}  // namespace muster
