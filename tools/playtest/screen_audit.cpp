#include "playtest/screen_audit.h"

#include "engine/gui/canvas.h"
#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/label.h"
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

/// The notice that progress is not being saved, while it shows.
const Widget* SaveNotice() {
    const Widget* panel = FindWidget("saveNotice_Gui.notice_Txt");
    if (!panel || !panel->IsShown()) return nullptr;
    while (panel->ParentWidget() && !dynamic_cast<const Canvas*>(panel->ParentWidget())) panel = panel->ParentWidget();
    return panel;
}

/// The notice floats over every screen and must leave whatever the player can read or press uncovered, locked or not.
void AuditSaveNotice(std::vector<std::string>& faults) {
    const Widget* notice = SaveNotice();
    if (!notice) return;
    const Rect area = notice->ScreenRect();
    for (const InPlay& other : WidgetsInPlay()) {
        const bool isLabel = dynamic_cast<const Label*>(other.widget) != nullptr;
        if (IsWithin(other.widget, *notice) || area.Overlap(other.rect).IsEmpty()) continue;
        if (!isLabel && LiesUnderAnother(other)) continue;
        const std::optional<std::string> text = VisibleText(*other.widget);
        faults.push_back("the save notice covers " + NameOf(*other.widget) + (text ? " \"" + *text + "\"" : ""));
    }
}

}  // namespace

std::vector<std::string> AuditScreen() {
    std::vector<std::string> faults;
    for (const WidgetReport& report : VisibleWidgets()) {
        if (!report.fits) faults.push_back(report.id + " does not hold \"" + report.text.value_or("") + "\"");
        if (report.pressable && report.isButton) AuditButton(report, faults);
    }
    for (const std::string& sprite : MissingSprites()) faults.push_back("there is no picture " + sprite);
    for (const ShownThrough& seen : WorldLabelsShownThrough()) {
        const std::string_view relation = seen.inTheWorld ? " is hidden by " : " shows through ";
        faults.push_back(NameOf(*seen.label) + std::string(relation) + NameOf(*seen.cover));
    }
    AuditSaveNotice(faults);
    return faults;
}

}  // namespace muster::playtest
