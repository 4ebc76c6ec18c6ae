#pragma once

#include "engine/core/facade.h"

namespace muster {

/// Lets the game ask for its own end.
class Application : public Facade<Application> {
public:
    /// The application quits when this frame is over.
    static void Quit() { Current().wantsQuit = true; }
    static bool WantsQuit() { return Current().wantsQuit; }

private:
    bool wantsQuit = false;
};

}  // namespace muster
