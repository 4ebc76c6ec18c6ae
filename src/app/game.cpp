/*
 * Runs the game as a small state machine: launching makes it run, pausing suspends the frames, and
 * quitting ends it. A frame passes network results, input and the panels on to the world, then
 * lets the store commit. The main scene's wiring lives in this object and is filled by a builder
 * that the scene loader calls. Drawing is kept apart from Frame, so that a game can run without
 * being drawn.
 */
#include "app/game.h"

#include "app/checks/content_checks.h"
#include "app/developer_tools.h"
#include "app/startup_scene.h"
#include "engine/gui/gui_renderer.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loader.h"
#include "ui/portraits/portraits.h"
#include "ui/ui_manager.h"

namespace muster {

namespace {

constexpr const char* kStartupScene = "Startup";
constexpr const char* kMainScene = "~MainScene";

}  // namespace

// The members are built in declaration order before this body runs: the platform, the reading
// cache, the content, then the world. The cache is dropped after both checks, as they may read the
// same files again.
Game::Game(const LaunchOptions& options) : platform(options) {
    CheckSettings(content);
    CheckContentForPlayOnce(content);
    Portraits::OfferSprites();
    startReading.reset();
    RegisterScenes();
}

// Defined here because the renderers are incomplete types in the header, and unique_ptr needs the
// whole type to delete them.
Game::~Game() = default;

void Game::RegisterScenes() {
    auto& scenes = world.System<SceneLoader>();
    const auto buildMain = [this](GameObject& root) {
        // The emplace comes before the build, so the steps fill the very struct that Main and
        // MenuState read.
        BuildMainScene(mainScene.emplace(platform, content, root));
        AddDeveloperTools(*mainScene, std::bind_front(&Game::Capture, this));
    };
    scenes.Register(kStartupScene, {.build = BuildStartupScene});
    scenes.Register(kMainScene, {.preparations = MainScenePreparations(), .build = buildMain});
}

void Game::Launch() {
    phase = Phase::Running;
    world.System<SceneLoader>().LoadNow(kStartupScene, LoadMode::Single);
}

void Game::LaunchMainScene() {
    phase = Phase::Running;
    world.System<SceneLoader>().LoadNow(kMainScene, LoadMode::Single);
}

void Game::Frame(float seconds) {
    if (phase != Phase::Running) return;
    Network::Deliver();
    platform.input.BeginFrame();
    platform.gui.Update();
    world.Frame(seconds);
    // Comes after the world's frame, so that what the scenes flushed during it is included.
    platform.state.store.EndFrame(seconds);
    if (Application::WantsQuit()) Quit();
}

void Game::SetPaused(bool paused) {
    // A repeated request stops here, so listeners hear of a pause or a resumption once per change.
    if (!IsRunning() || paused == IsPaused()) return;
    phase = paused ? Phase::Paused : Phase::Running;
    if (paused) platform.input.CancelPointers();
    platform.audio.SetPaused(paused);
    world.NotifyPause(paused);
    // Committing last takes in whatever the listeners wrote when told of the pause.
    platform.state.store.CommitAll();
}

void Game::Quit() {
    // A second call, or one before launch, notifies nobody but still commits.
    if (IsRunning()) world.NotifyQuit();
    phase = Phase::Over;
    platform.state.store.CommitAll();
}

void Game::Draw(const RenderTarget& target) {
    Draw(target, {});
}

ImageData Game::Capture(int width, int height, bool transparent) {
    // Must come before the render target is made, which needs a Display.
    needsDisplay();
    Screen& screen = platform.graphics.screen;
    const glm::ivec2 usual(Screen::Width(), Screen::Height());
    const RenderTarget target(width, height);
    // The screen takes the picture's size while drawing, so that layout follows the picture, and
    // then gets its usual size back.
    screen.Resize(width, height);
    Draw(target, {.background = transparent ? std::optional(Color{0, 0, 0, 0}) : std::nullopt});
    screen.Resize(usual.x, usual.y);
    ImageData image = target.ReadPixels();
    // Over a clear background, colours come out multiplied by their alpha: white at half cover
    // reads 0.5 and is restored to 1.
    if (transparent) image.Unpremultiply();
    return image;
}

void Game::Draw(const RenderTarget& target, const DrawOptions& options) {
    // Made at the first draw, since the game may be constructed before there is a Display.
    if (!renderer) renderer = std::make_unique<Renderer>();
    if (!guiRenderer) guiRenderer = std::make_unique<GuiRenderer>();
    renderer->Draw(world, target, options);
    guiRenderer->Draw(target);
}

std::string_view Game::MenuState() const {
    return mainScene ? EnumName(mainScene->ui_Manager->GetWhichGuiIsOpen()) : "Startup";
}

}  // namespace muster
