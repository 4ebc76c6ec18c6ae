/*
 * Lets a script press, read and list widgets by id, and walk through rewards and tutorial hints as
 * a player would. A press goes to a point on the screen, not to the widget itself, so whatever
 * lies on top can get in its way. Commands that name a widget go through one lookup, which throws
 * on an unknown id; a widget that exists but cannot be pressed is told apart by its missing press
 * point.
 */
#include <algorithm>

#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/widget.h"
#include "playtest/commands.h"
#include "playtest/play_session.h"
#include "playtest/screen_audit.h"
#include "ui/tutorial/pointing_hint.h"

namespace muster::playtest {

namespace {

Widget& WidgetNamed(PlaySession& session, const std::string& id) {
    // Called for its check alone: the result is dropped, and the lookup comes after it.
    session.Running();
    Widget* widget = FindWidget(id);
    if (!widget) throw std::runtime_error("there is no widget \"" + id + "\"");
    return *widget;
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json Tap(PlaySession& session, Arguments& arguments) {
    const std::string id = arguments.Word();
    Widget& widget = WidgetNamed(session, id);
    // Must come before the press point is sought, since scrolling moves the widget.
    ScrollIntoView(widget);
    const auto point = PressPoint(widget);
    if (!point) throw std::runtime_error("a press would not reach " + id);
    session.Tap(*point);
    return nullptr;
}

/// collect: presses on through the reward steps until they close, and returns the number of presses.
Json Collect(PlaySession& session, Arguments&) {
    Widget& strip = WidgetNamed(session, "rewards_Gui.continueRewardSteps_Btn");
    Widget& chest = WidgetNamed(session, "rewards_Gui.continueRewardStepsChests_Btn");
    for (int presses = 0;; ++presses) {
        // Chosen afresh for each press, as the steps can switch from the strip to the chest. When
        // the chosen one has no press point the steps count as closed, so with no rewards open the
        // answer is 0.
        const auto point = PressPoint(strip.IsShown() ? strip : chest);
        if (!point) return presses;
        session.Tap(*point);
    }
}

/// The tutorial's hint that is pointing at something, or null.
const PointingHint* ShownHint(PlaySession& session) {
    for (GameObject& child : WidgetNamed(session, "tutorial").Children()) {
        const auto* hint = dynamic_cast<PointingHint*>(&child);
        // A hint without a target is passed over, so callers may use the target of the returned
        // hint without a check.
        if (hint && hint->Target()) return hint;
    }
    return nullptr;
}

/// Throws unless the hint's bubble and arrow lie on the screen, cover neither its target nor any other label or control
/// in play, and lie clear of the notice of unsaved progress, which gives way to them.
void CheckPlace(const PointingHint& hint) {
    const auto fail = [&hint](const std::string& fault) { throw std::runtime_error(fault + ": " + hint.Text()); };
    const std::vector<InPlay> others = hint.Others();
    const Widget* notice = SaveNotice();
    for (const Widget* part : hint.Parts()) {
        const Rect area = part->ScreenRect();
        if (notice && !area.Overlap(notice->ScreenRect()).IsEmpty()) fail("lies under the save notice");
        if (!area.Overlap(hint.Target()->ScreenRect()).IsEmpty()) fail("covers its target");
        // Clipping to the screen leaves a rectangle unchanged only if it lies wholly inside.
        if (area.Overlap({{}, Screen::Size()}) != area) fail("off the screen");
        const auto isCovered = [&area](const InPlay& other) { return !area.Overlap(other.rect).IsEmpty(); };
        const auto covered = std::ranges::find_if(others, isCovered);
        if (covered == others.end()) continue;
        const std::optional<std::string> text = VisibleText(*covered->widget);
        fail("covers " + IdOf(*covered->widget) + (text ? " \"" + *text + "\"" : ""));
    }
}

/// follow: presses whatever the tutorial points at, for as long as it does, and returns what its hints said.
Json Follow(PlaySession& session, Arguments&) {
    constexpr std::size_t kMostHints = 50;
    constexpr double kReadingSeconds = 1;
    auto said = Json::array();
    // The hint is looked up again after every wait, because the tap may have ended it or brought
    // up another. The first wait gives a hint time to appear before the loop decides that there is
    // none.
    for (session.Wait(kReadingSeconds); const PointingHint* hint = ShownHint(session); session.Wait(kReadingSeconds)) {
        const Rect target = hint->Target()->ScreenRect();
        said.push_back(hint->Text());
        // Counted after the push, so 50 hints pass and the 51st throws before it is tapped.
        if (said.size() > kMostHints) throw std::runtime_error("the hints lead in a circle: " + hint->Text());
        CheckPlace(*hint);
        session.Tap(target.Center());
    }
    return said;
}

Json Text(PlaySession& session, Arguments& arguments) {
    return TextOrNull(VisibleText(WidgetNamed(session, arguments.Word())));
}

Json Pressable(PlaySession& session, Arguments& arguments) {
    return PressPoint(WidgetNamed(session, arguments.Word())).has_value();
}

Json Widgets(PlaySession& session, Arguments&) {
    session.Running();
    auto list = Json::array();
    for (const WidgetReport& widget : VisibleWidgets()) {
        const Vec2 size = widget.rect.Size();
        // Widget rectangles count y upwards from the bottom, while the report gives the top left
        // corner with y downwards. On a screen 1000 high, a widget from y 700 to 900 is listed at
        // y 100 with height 200.
        const Json rect{RoundToInt(widget.rect.min.x), RoundToInt(Screen::Height() - widget.rect.max.y),
                        RoundToInt(size.x), RoundToInt(size.y)};
        list.push_back({{"id", widget.id},
                        {"text", TextOrNull(widget.text)},
                        {"rect", rect},
                        {"pressable", widget.pressable},
                        {"fits", widget.fits}});
    }
    return list;
}

}  // namespace

Commands WidgetCommands() {
    return {{"tap", Tap},   {"collect", Collect},     {"follow", Follow},
            {"text", Text}, {"pressable", Pressable}, {"widgets", Widgets}};
}

}  // namespace muster::playtest
