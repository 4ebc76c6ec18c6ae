/*
 * Takes numbered pictures of the running game at the chosen device's pixel size, on a key press or
 * a timer. `Awake` works out the matching window shape and shows the extra objects.
 */
#include "ui/developer/screen_shots_manager.h"

#include <array>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace muster {
namespace {

/// Held upright.
struct Device {
    const char* folder;
    const char* name;
    // A ratio for the window, while `pixels` is the size of the written picture.
    glm::ivec2 shape;
    glm::ivec2 pixels;
};

const Device& DeviceOf(Resolutions resolution) {
    // Looked up by the enumerator's number, so the rows must keep the order of `Resolutions`.
    static const std::array<Device, 3> kDevices{{{"iPhone 6.5 Inch", "iPhone 6.5'", {90, 195}, {1242, 2688}},
                                                 {"iPhone 5.5 Inch", "iPhone 5.5'", {9, 16}, {1242, 2208}},
                                                 {"iPad Pro", "iPad Pro", {3, 4}, {2048, 2732}}}};
    return kDevices.at(static_cast<std::size_t>(resolution));
}

// Landscape swaps the sides: 1242 by 2688 becomes 2688 by 1242.
glm::ivec2 Turned(const glm::ivec2& upright, Orientation orientation) {
    return orientation == Orientation::Portrait ? upright : glm::ivec2(upright.y, upright.x);
}

}  // namespace

std::filesystem::path ScreenShotsManager::UserDesktop() {
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR")) return desktop;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Desktop";
}

void ScreenShotsManager::Awake() {
    const glm::ivec2 shape = Turned(DeviceOf(resolution).shape, orienation);
    aspectGameview = {shape.x, shape.y, DeviceOf(resolution).name};
    for (GameObject* extra : ExtraGOs) extra->SetActive(true);
}

void ScreenShotsManager::Update() {
    // With `time` left at 0, automatic mode shoots on every update.
    if (isAuto) tempTime += Time::Delta();
    if (isAuto && tempTime >= time) {
        tempTime = 0;
        TakeShot();
    }
    // While a text field wants the keyboard, a typed space or "p" must not act here. The timed
    // shots above still run.
    if (Input::Current().wantsText) return;
    if (Input::GetKeyDown(Key::MiddleMouse) || Input::GetKeyDown(Key::Space)) TakeShot();
    if (Input::GetKeyDown(Key::P)) {
        Time::SetScale(0);
        LogInfo("Paused");
    }
}

void ScreenShotsManager::TakeShot() try {
    const std::filesystem::path folder = desktop / DeviceOf(resolution).folder;
    const glm::ivec2 size = Turned(DeviceOf(resolution).pixels, orienation);
    std::filesystem::create_directories(folder);
    capture(size.x, size.y, isTransparent)
        .WritePng(folder / fmt::format("Screenshot_{}.png", screenShotsNumber), isTransparent);
    // The number rises only after the file is written, so a failed shot leaves its number to the
    // next. File system errors are runtime errors, so the handler below logs them as well.
    LogInfo("Screenshot_{}  was taken", screenShotsNumber++);
} catch (const std::runtime_error& error) {
    LogError("The screenshot failed: {}", error.what());
}

}  // namespace muster
