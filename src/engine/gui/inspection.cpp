/*
 * Answers questions about the live widgets by their ids: what can be seen, what it says, where it
 * can be pressed and which sprites are missing. Queries that need ids take a new `Census` of all
 * canvases, so nothing is kept between calls, and a numbered id can pass to another widget when
 * the tree changes. Whether something can be pressed is decided by `PressPoint`, which both the
 * reports and the scrolling rely on.
 */
#include "engine/gui/inspection.h"

#include <map>
#include <set>

#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer_router.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/text_input.h"

namespace muster {
namespace {

/// Gives every widget below the canvases its full id, whether it is shown or not, so that ids do not change.
class Census {
public:
    Census() {
        for (Canvas* canvas : Canvas::All()) Add(*canvas, "canvas");
    }

    std::vector<std::pair<std::string, Widget*>> widgets;

private:
    void Add(Widget& widget, const std::string& scope) {
        if (widget.IsDestroyed()) return;
        std::string id = widget.id;
        if (id.empty() && dynamic_cast<Label*>(&widget)) id = ".text";
        if (id.empty() && widget.TakesPresses()) id = ".control";
        // An unnamed label inside `shop` becomes `shop.text`, and the next one there
        // `shop.text#2`.
        if (id.starts_with('.')) id = scope + id;
        // Spaces go before twins are counted, so `Buy Now` and `BuyNow` count as the same id.
        std::erase(id, ' ');
        if (const int twin = ++uses[id]; twin > 1 && !id.empty()) id += '#' + std::to_string(twin);
        widgets.emplace_back(id, &widget);
        for (GameObject& child : widget.Children()) {
            // A widget without an id hands on the scope it was given, so its children are named
            // after the nearest named holder.
            if (auto* below = dynamic_cast<Widget*>(&child)) Add(*below, id.empty() ? scope : id);
        }
    }

    std::map<std::string, int> uses;
};

bool CanBeSeen(const Widget& widget) {
    const std::optional<Placement> placement = widget.Place();
    return placement && !widget.ScreenRect().Overlap(placement->clip).IsEmpty();
}

/// The label that speaks for a widget: itself, or the first one shown in it.
const Label* LabelOf(Widget& widget) {
    if (const auto* input = dynamic_cast<TextInput*>(&widget)) return input->label;
    if (const auto* label = dynamic_cast<Label*>(&widget)) return label;
    for (GameObject& child : widget.Children()) {
        auto* below = dynamic_cast<Widget*>(&child);
        // Searches depth first and skips hidden branches, so a hidden caption never speaks for its
        // holder.
        if (const Label* label = below && below->IsShown() ? LabelOf(*below) : nullptr) return label;
    }
    return nullptr;
}

WidgetReport Report(const std::string& id, Widget& widget) {
    // The first label in a scroll view belongs to something in its list and does not describe the
    // view itself.
    const Label* label = dynamic_cast<ScrollView*>(&widget) ? nullptr : LabelOf(widget);
    return {id,
            label ? std::optional(label->text) : std::nullopt,
            widget.ScreenRect(),
            PressPoint(widget).has_value(),
            !label || label->Layout().fits,
            dynamic_cast<Button*>(&widget) != nullptr};
}

}  // namespace

std::vector<WidgetReport> VisibleWidgets() {
    std::vector<WidgetReport> reports;
    for (const auto& [id, widget] : Census().widgets) {
        const bool listed = widget->TakesPresses() || dynamic_cast<Label*>(widget);
        if (listed && CanBeSeen(*widget)) reports.push_back(Report(id, *widget));
    }
    return reports;
}

Widget* FindWidget(std::string_view id) {
    for (const auto& [known, widget] : Census().widgets) {
        // Unnamed widgets are in the census with an empty id, which must not match an empty query.
        if (known == id && !id.empty()) return widget;
    }
    return nullptr;
}

std::string IdOf(const Widget& widget) {
    for (const auto& [id, known] : Census().widgets) {
        if (known == &widget) return id;
    }
    return {};
}

std::optional<std::string> VisibleText(Widget& widget) {
    const Label* label = CanBeSeen(widget) ? LabelOf(widget) : nullptr;
    return label ? std::optional(label->text) : std::nullopt;
}

void ScrollIntoView(Widget& widget) {
    // Goes from the innermost view outwards and asks again at each one, so an outer view moves
    // only if the widget still cannot be pressed.
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (view && widget.IsShown() && !PressPoint(widget)) view->CenterOn(widget);
    }
}

// Gives the widget's middle if a press there reaches it. A widget that takes presses must be the
// target itself. One that takes none, such as a button's caption, also counts when the target
// holds it or lies within it. A scroll view as target does not count, or plain text in a list
// would seem pressable.
std::optional<Vec2> PressPoint(Widget& widget) {
    Vec2 center = widget.ScreenRect().Center();
    const Widget* target = widget.IsShown() ? PressTargetAt(center) : nullptr;
    if (target == &widget) return center;
    if (!target || widget.TakesPresses() || dynamic_cast<const ScrollView*>(target)) return std::nullopt;
    return IsWithin(&widget, *target) || IsWithin(target, widget) ? std::optional(center) : std::nullopt;
}

std::vector<std::string> MissingSprites() {
    // The set lists a sprite once however many images use it, and puts the names in order.
    std::set<std::string> missing;
    for (const auto& [id, widget] : Census().widgets) {
        const auto* image = dynamic_cast<Image*>(widget);
        if (image && !image->sprite.empty() && !Sprites::Has(image->sprite)) missing.insert(image->sprite);
    }
    return {missing.begin(), missing.end()};
}

}  // namespace muster
