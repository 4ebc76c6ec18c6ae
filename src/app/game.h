#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/game_content.h"
#include "app/main_scene.h"
#include "app/platform.h"
#include "engine/scene/world.h"

namespace muster {

class GuiRenderer;
class Renderer;
class RenderTarget;
struct DrawOptions;
struct ImageData;

/// One run of the game, from launch to quit. It has no window of its own: whoever owns it feeds `platform.input`, calls
/// Frame, and draws it or not.
class Game {
public:
    /// Opens the saves, then loads the content and checks the settings, and the content for play unless it passed
    /// those checks before. Throws, naming the file and the field, when any of them cannot be used.
    explicit Game(const LaunchOptions& options);
    ~Game();

    /// Shows the start-up scene.
    void Launch();

    /// Skips the start-up scene, for tools that need only the main one.
    void LaunchMainScene();

    /// Lets `seconds` pass, unless paused, and commits what the frame flushed.
    void Frame(float seconds);

    void SetPaused(bool paused);
    void Quit();

    bool IsRunning() const { return phase == Phase::Running || phase == Phase::Paused; }
    bool IsPaused() const { return phase == Phase::Paused; }
    bool HasQuit() const { return phase == Phase::Over; }

    /// Draws the scene and its panels. Needs a Display, which must outlive the game.
    void Draw(const RenderTarget& target);

    /// Null until the main scene has loaded.
    MainScene* Main() { return mainScene ? &*mainScene : nullptr; }

    /// The member name of the menu state, or "Startup".
    std::string_view MenuState() const;

    /// Raised before the game draws of its own accord, for an owner that has no Display yet.
    Signal<> needsDisplay;

    Platform platform;

private:
    /// Keeps what the start reads of data/, so that the loaders and the checks parse each file once; let go once
    /// started.
    std::optional<DataFileCache> startReading{std::in_place};

public:
    const GameContent content;
    World world;

private:
    enum class Phase { Unlaunched, Running, Paused, Over };

    void RegisterScenes();
    void Draw(const RenderTarget& target, const DrawOptions& options);
    ImageData Capture(int width, int height, bool transparent);

    Phase phase = Phase::Unlaunched;
    std::optional<MainScene> mainScene;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<GuiRenderer> guiRenderer;
};

}  // namespace muster
