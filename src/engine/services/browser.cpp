/*
 * Hands addresses to SDL and only logs a failure, which callers are not told.
 */
#include "engine/services/browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace muster {

void OpenInSystemBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace muster
