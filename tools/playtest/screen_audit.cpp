#include "playtest/screen_audit.h"

#include <fmt/core.h>

#include "app/main_scene.h"
#include "army/camp_object.h"
#include "army/troop_object.h"
#include "engine/gui/canvas.h"
#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/screen.h"
#include "ui/overlays/save_notice.h"
#include "ui/ui_manager.h"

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

const Widget* SaveNotice() {
    const Widget* panel = FindWidget("saveNotice_Gui.notice_Txt");
    if (!panel || !panel->IsShown()) return nullptr;
    while (panel->ParentWidget() && !dynamic_cast<const Canvas*>(panel->ParentWidget())) panel = panel->ParentWidget();
    return panel;
}

namespace {

/// What a thing of the field is, for a sentence.
std::string NameOf(const GameObject& thing) {
    if (const auto* camp = dynamic_cast<const CampObject*>(&thing)) return fmt::format("the {} camp", camp->kind.name);
    if (const auto* troop = dynamic_cast<const TroopObject*>(&thing)) return fmt::format("a {}", troop->kind.name);
    return "a grid";
}

/// The notice floats over every screen and must leave whatever the player can read or press uncovered, locked or not,
/// and what the screen is about.
void AuditSaveNotice(MainScene* scene, std::vector<std::string>& faults) {
    const Widget* notice = SaveNotice();
    if (!notice) return;
    const Rect area = notice->ScreenRect();
    const auto covers = [&area](const Rect& other) { return !area.Overlap(other).IsEmpty(); };
    const auto fault = [&faults](const std::string& what) { faults.push_back("the save notice covers " + what); };
    const ScreenInPlay inPlay = InPlayAround(Vec2(0));
    for (const InPlay& other : inPlay.widgets) {
        const bool isLabel = dynamic_cast<const Label*>(other.widget) != nullptr;
        if (!covers(other.rect) || (!isLabel && LiesUnderAnother(other))) continue;
        const std::optional<std::string> text = VisibleText(*other.widget);
        fault(NameOf(*other.widget) + (text ? " \"" + *text + "\"" : ""));
    }
    for (const std::vector<InPlay>* kind : {&inPlay.keptClear, &inPlay.pointing}) {
        for (const InPlay& subject : *kind) {
            if (covers(subject.rect)) fault(NameOf(*subject.widget));
        }
    }
    if (!scene || !scene->saveNotice || !scene->saveNotice->field) return;
    const FieldOnScreen field = scene->saveNotice->field();
    for (const FieldOnScreen::Thing& thing : field.things) {
        if (covers(thing.area)) fault(NameOf(*thing.object));
    }
    if (field.held && covers(*field.held)) fault("the troop in hand");
}

}  // namespace

std::vector<std::string> AuditScreen(MainScene* scene) {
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
    AuditSaveNotice(scene, faults);
    return faults;
}

void NoticeWatch::Observe(double now, const MainScene& scene) {
    // Found through the scene, since a search of every widget by its id in each frame would slow the runs down.
    const Widget* notice = scene.saveNotice ? scene.saveNotice->saveNotice_Gui.thisPanel : nullptr;
    const Rect area = notice && notice->IsShown() ? notice->ScreenRect() : Rect{};
    const int screen = static_cast<int>(scene.ui_Manager->GetWhichGuiIsOpen());
    // A popup that opens or closes makes another screen, which the notice may rightly move for.
    const Widget* backdrop = scene.saveNotice ? scene.saveNotice->Backdrop() : nullptr;
    const bool sameScreen = screen == lastScreen && backdrop == lastBackdrop;
    if (!sameScreen) moves.clear();
    // The panel springs up about its middle when it first shows, which is no move.
    const bool shown = !last.IsEmpty() && !area.IsEmpty();
    constexpr float kAPixel = 1;
    const bool moved = shown && glm::distance(last.Center(), area.Center()) > kAPixel;
    if (sameScreen && moved) moves.push_back(now);
    std::erase_if(moves, [now](double time) { return time < now - kWindow; });
    last = area;
    lastScreen = screen;
    lastBackdrop = backdrop;
}

std::optional<std::string> NoticeWatch::Hopping() const {
    if (std::ssize(moves) < kHops) return std::nullopt;
    return fmt::format("the save notice hops: it has moved {} times in the last {} s", moves.size(), kWindow);
}

}  // namespace muster::playtest
