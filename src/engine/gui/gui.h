#pragma once

#include "engine/core/facade.h"
#include "engine/core/handle.h"
#include "engine/gui/pointer_router.h"
#include "engine/gui/sprites.h"

namespace muster {

class Input;
class TextInput;

/// Runs the panels: keeps the canvases in the screen's shape and hands them the player's input. It needs no GL
/// context; `GuiRenderer` draws them. Make one after the Input and before any widget.
class Gui : public Facade<Gui> {
public:
    explicit Gui(Input& input);
    ~Gui();

    /// Call once a frame, after `Input::BeginFrame` and before the world's frame.
    void Update();

    /// The text field that takes what is typed.
    Handle<TextInput> focus;

private:
    Input& input;
    Sprites sprites;
    PointerRouter router;
};

}  // namespace muster
