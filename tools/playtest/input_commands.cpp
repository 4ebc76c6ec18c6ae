/*
 * Turns typed commands into pointer, text and key input for the running game, and lets one frame
 * pass after each input before it answers.
 */
#include "playtest/commands.h"
#include "playtest/play_session.h"

namespace muster::playtest {

namespace {

template <void (Input::*event)(int, Vec2)>
Json Pointer(PlaySession& session, Arguments& arguments) {
    Input& input = session.Running().platform.input;
    const int id = arguments.Integer();
    // Read in statements of their own, as the order in which call arguments are evaluated is
    // unspecified and the two could swap. The height is then flipped: on a screen 1080 high, 100
    // from the top becomes 980.
    const double fromLeft = arguments.Number();
    const double fromTop = arguments.Number();
    (input.*event)(id, Vec2(fromLeft, Screen::Height() - fromTop));
    session.Frame();
    return nullptr;
}

Json Type(PlaySession& session, Arguments& arguments) {
    session.Running().platform.input.Type(arguments.Rest());
    session.Frame();
    return nullptr;
}

Json Back(PlaySession& session, Arguments&) {
    session.Running().platform.input.KeyDown(Key::Back);
    session.Frame();
    return nullptr;
}

}  // namespace

Commands InputCommands() {
    return {{"down", Pointer<&Input::PointerDown>},
            {"move", Pointer<&Input::PointerMove>},
            {"up", Pointer<&Input::PointerUp>},
            {"type", Type},
            {"back", Back}};
}

}  // namespace muster::playtest
