#pragma once

// The panels as a script sees them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/rect.h"

namespace muster {

class Widget;

struct WidgetReport {
    /// Unique and without blanks. A widget that was given none is named after the nearest id above it.
    std::string id;
    /// A label's or text field's text; for another control, that of the first label shown in it.
    std::optional<std::string> text;
    /// Screen pixels from the bottom left.
    Rect rect;
    /// A press at its centre reaches it.
    bool pressable = false;
    /// Its text lies within its box.
    bool fits = true;
    bool isButton = false;
};

/// Every label and control that can be seen, from back to front.
std::vector<WidgetReport> VisibleWidgets();
/// The widget of that id, shown or not; null when there is none.
Widget* FindWidget(std::string_view id);
/// The id by which a script finds the widget.
std::string IdOf(const Widget& widget);
/// The widget's text as in `WidgetReport`; empty while it cannot be seen.
std::optional<std::string> VisibleText(Widget& widget);
/// Scrolls the views around the widget until its centre is in sight.
void ScrollIntoView(Widget& widget);
/// The widget's centre on the screen if a press there reaches it, or the control that it is part of.
std::optional<Vec2> PressPoint(Widget& widget);
/// The names of pictures that some widget, shown or not, asks for and that do not exist.
std::vector<std::string> MissingSprites();

}  // namespace muster
