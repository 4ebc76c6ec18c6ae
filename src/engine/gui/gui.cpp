/*
 * Fits the canvases to the screen, routes the frame's pointer events, then lets the focused text
 * field read the keyboard.
 */
#include "engine/gui/gui.h"

#include "engine/gui/canvas.h"
#include "engine/gui/text_input.h"
#include "engine/input/input.h"

namespace muster {

Gui::Gui(Input& input) : input(input) {
    input.takeWheel = RouteWheel;
}

Gui::~Gui() {
    input.takeWheel = nullptr;
}

void Gui::Update() {
    for (Canvas* canvas : Canvas::All()) canvas->FitScreen();
    for (const PointerEvent& event : Input::PointerEvents()) router.Route(event);
    // A field that is no longer shown loses the focus before it could read keys.
    if (focus && !focus->IsShown()) focus = nullptr;
    if (focus) focus->ReadKeyboard();
    input.wantsText = static_cast<bool>(focus);
}

}  // namespace muster
