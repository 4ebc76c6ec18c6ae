/*
 * Plays a timed parade in place of a video and reports how it ended. `Show` keeps the callback and
 * starts the `Play` routine, which moves the bar and the portraits in each frame. Running out, the
 * skip button and the failure setting all lead to `End`, which closes the panel and hands over the
 * result.
 */
#include "ui/videos/placeholder_video.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/settings.h"
#include "ui/kit/kit.h"
#include "ui/portraits/portraits.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr std::array kParade{Army::Knight,  Army::Archer, Army::Horse_Man, Army::Musketeer, Army::Giant, Army::Cannon,
                             Army::Samurai, Army::Goro,   Army::Dragon,    Army::Spear_Man, Army::Claws, Army::Warrior};
constexpr float kParadeSpacing = 300;
constexpr float kParadeMarch = 900;

}  // namespace

// clang-format off
PlaceholderVideo::PlaceholderVideo(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Overlays) {
    video.MakePanel("video", CanvasLayer::Loading).Hidden().With({
        Backdrop("backdrop_title"),
        Make<Ribbon>("ribbon_blue", "The Grand Parade", 900.0f).At(0, 290).Scale(1.3f),
        Group().At(0, -170).Size(0).Bind(parade),
        Picture("plate").At(kTopLeft, 170, -70).Size(280, 84).With({
            Picture("video").At(kMidLeft, 52, 0).Size(76),
            Text("Video", theme::kBody).Inset(90, 8, 24, 8),
        }),
        RaisedButton("button_slate", "Skip").At(kTopRight, -150, -74).Size(240, 104).Bind(skip_Btn, "video.skip_Btn"),
        Make<ProgressBar>("bar_blue").At(kBottom, 0, 90).Size(1100, 68).Bind(progress, "video.progress"),
    });
    // clang-format on
    for (float place = (1.0f - kParade.size()) / 2; const Army kind : kParade) {
        // Neighbours bob in opposite directions. Twelve portraits give places from -5.5 to 5.5, so
        // x runs from -1650 to 1650; -5.5 floors to -6, which is even and gives 12, and -4.5 to
        // -5, which gives -12.
        const Vec2 step(0, std::fmod(std::floor(place), 2.0f) == 0 ? 12 : -12);
        Picture(PortraitSprite(kind, Portrait::Reward))
            .At(kParadeSpacing * place++, 0)
            .Size(380)
            .Having<Bob>(step)
            .In(*parade);
    }
}

void PlaceholderVideo::Init() {
    OnClick(skip_Btn, [this] { End(ShowResult::Skipped); });
    ui.IgnoreBackWhile(*video.thisPanel);
}

void PlaceholderVideo::Show(const std::string& /*placement*/, std::function<void(ShowResult)> onResult) {
    // Stored before the routine starts, because `End` needs it.
    report = std::move(onResult);
    Restart(playing, Play());
}

Routine PlaceholderVideo::Play() {
    if (Settings::Get<bool>("video_fails")) {
        // The wait puts the failure in a later frame, not inside the call to `Show`.
        co_await NextFrame();
        End(ShowResult::Failed);
        co_return;
    }
    const auto length = Settings::Get<float>("video_seconds");
    video.SetPanel(true);
    float played = 0;
    // A length of 0 skips the loop, so nothing is divided by it. With 5 seconds and 1.25 played,
    // the bar stands at 0.25, the countdown rounds 3.75 up to 4 and the parade is at -225.
    while (played < length) {
        progress->fill->fillAmount = played / length;
        progress->label->text = fmt::format("Reward in {}", std::ceil(length - played));
        parade->localPosition.x = kParadeMarch * (played / length - 0.5f);
        co_await NextFrame();
        played += Time::Delta();
    }
    End(ShowResult::Finished);
}

void PlaceholderVideo::End(ShowResult result) {
    playing.Stop();
    video.SetPanel(false);
    // The callback is taken out before it runs, so one that calls `Show` again does not have its
    // new callback wiped.
    std::exchange(report, nullptr)(result);
}

}  // namespace muster
