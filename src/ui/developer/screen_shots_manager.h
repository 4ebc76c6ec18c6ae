#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/image_data.h"
#include "engine/scene/component.h"

namespace muster {

BOOST_DEFINE_ENUM_CLASS(Resolutions, iPhone65, iPhone55, iPadPro)
BOOST_DEFINE_ENUM_CLASS(Orientation, Portrait, Landscape)

/// Draws the game at a size, with nothing behind the scene if it is to be transparent.
using ScreenCapture = std::function<ImageData(int width, int height, bool transparent)>;

struct AspectRatio {
    int width = 0;
    int height = 0;
    std::string name;
};

/// Writes store screenshots of the running game, at a device's exact size, into that device's folder on the desktop.
/// The space bar or the middle mouse button takes one, and "p" stops game time.
class ScreenShotsManager : public Component {
public:
    explicit ScreenShotsManager(ScreenCapture capture) : capture(std::move(capture)) {}

    Resolutions resolution = Resolutions::iPhone65;
    Orientation orienation = Orientation::Portrait;
    bool isTransparent = false;
    /// Shoots by itself every `time` seconds.
    bool isAuto = false;
    float time = 0;
    /// Shown from the scene's start.
    std::vector<GameObject*> ExtraGOs;
    std::filesystem::path desktop = UserDesktop();
    /// The shape to give the window, so that it shows what the shots will.
    AspectRatio aspectGameview;

    void Awake() override;
    void Update() override;

private:
    static std::filesystem::path UserDesktop();
    void TakeShot();

    ScreenCapture capture;
    int screenShotsNumber = 0;
    float tempTime = 0;
};

}  // namespace muster
