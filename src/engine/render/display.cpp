#include "engine/render/display.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/core/text.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace muster {
namespace {

/// A software renderer takes and frees tens of megabytes in every frame. Left to itself, the allocator hands them back
/// to the system each time, and faulting them in again takes longer than all the rest of the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

/// Mesa's driver leaves some of its memory behind when SDL unloads it. The leak checker then counts that memory as
/// lost and, with the driver's code gone, cannot name it, so no suppression can tell it from the game's. In the
/// sanitizer build every library stays loaded to the end, where the checker still sees the driver hold its memory.
void KeepLibrariesLoaded() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

/// Some desktops show a message on one line however long it is.
std::string BrokenIntoLines(std::string_view text) {
    constexpr std::size_t kLongestLine = 72;
    std::string broken;
    std::size_t lineStart = 0;
    for (std::string_view word : Split(text, ' ')) {
        if (broken.size() > lineStart && broken.size() - lineStart + word.size() >= kLongestLine) {
            broken.back() = '\n';
            lineStart = broken.size();
        }
        broken.append(word).push_back(' ');
    }
    if (!broken.empty()) broken.pop_back();
    return broken;
}

}  // namespace

Display::Display() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Display::Display(const std::string& title, int width, int height) {
    Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 320, 180);
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() {
    Close();
}

void Display::Open(const std::string& title, int width, int height, unsigned flags) {
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot reach a display: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Multisampled pictures resolve only into a window of their own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot start OpenGL ES 3: " + reason);
}

void Display::Close() {
    KeepLibrariesLoaded();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderTarget Display::Target() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return RenderTarget::Window(width, height);
}

float Display::PixelDensity() const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    return static_cast<float>(Target().Width()) / static_cast<float>(points);
}

void Display::Present() {
    SDL_GL_SwapWindow(window);
}

bool ShowMessageBox(const std::string& title, const std::string& message, BoxKind kind) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const Uint32 flags = kind == BoxKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    // Those two have no desktop, and the box would reach past them to any display that the machine has.
    const bool desktop = driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    const bool shown =
        !desktop || SDL_ShowSimpleMessageBox(flags, title.c_str(), BrokenIntoLines(message).c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace muster
