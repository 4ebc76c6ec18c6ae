#include "playtest/screen_audit.h"

#include "engine/gui/canvas.h"
#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/screen.h"

namespace muster::playtest {

namespace {

constexpr float kSmallestControl = 80;
constexpr float kRoundingSlack = 1;

/// Whether the player can move it, by scrolling or by panning the camp, so that it may rightly lie past the edge.
bool IsMovable(const Widget* widget) {
    for (; widget; widget = widget->ParentWidget()) {
        if (dynamic_cast<const ScrollView*>(widget) || dynamic_cast<const WorldCanvas*>(widget)) return true;
    }
    return false;
}

void AuditButton(const WidgetReport& report, std::vector<std::string>& faults) {
    const Vec2 units = report.rect.Size() / Canvas::ScreenScale();
    if (std::min(units.x, units.y) < kSmallestControl - kRoundingSlack)
        faults.push_back(report.id + " is too small to press");
    const Rect screen{Vec2(-kRoundingSlack), Screen::Size() + kRoundingSlack};
    if (report.rect.Overlap(screen) != report.rect && !IsMovable(FindWidget(report.id)))
        faults.push_back(report.id + " is partly off the screen");
}

/// Its id, or that of the nearest widget above it that has one.
std::string NameOf(const Widget& widget) {
    for (const Widget* named = &widget; named; named = named->ParentWidget()) {
        if (std::string id = IdOf(*named); !id.empty()) return id;
    }
    return "a widget without an id";
}

}  // namespace

std::vector<std::string> AuditScreen() {
    std::vector<std::string> faults;
    for (const WidgetReport& report : VisibleWidgets()) {
        if (!report.fits) faults.push_back(report.id + " does not hold \"" + report.text.value_or("") + "\"");
        if (report.pressable && report.isButton) AuditButton(report, faults);
    }
    for (const std::string& sprite : MissingSprites()) faults.push_back("there is no picture " + sprite);
    for (const ShownThrough& seen : WorldLabelsShownThrough())
        faults.push_back(NameOf(*seen.label) + " shows through " + NameOf(*seen.cover));
    return faults;
}

}  // namespace muster::playtest
