/*
 * Lays out the loading screen: the title backdrop with two troops and the logo, the terms dialog
 * and the progress bar. The dialog and the bar both start hidden, and LoadingScene shows them
 * through the pointers bound here, so the layout must run before the scene touches them.
 */
#include "ui/kit/kit.h"
#include "ui/portraits/portraits.h"
#include "ui/startup/loading_scene.h"

namespace muster {

// clang-format off
namespace {

/// A troop standing on the meadow, `x` from the middle of the screen and `y` above its bottom edge.
Node<Widget> Figure(Army army, float x, float y, float size) {
    const Node<Image> picture = Picture(PortraitSprite(army, Portrait::Collection));
    // They all turn toward the middle.
    if (x > 0) picture->localScale.x = -1;
    // The pivot at the bottom makes `x` and `y` the place of the feet. The glow is a flat shadow
    // that scales with the figure: at size 390 it is 351 wide and about 94 high. It is listed
    // before the picture so that it lies beneath it.
    return Group().Pivot(kBottom).At(kBottom, x, y).Size(size).With({
        Picture("glow").Fit(ImageFit::Stretch).At(kBottom, 0, size * 0.09f).Size(size * 0.9f, size * 0.24f)
            .Tint(Color::Hex(0x10300C, 0.8f)),
        picture,
    });
}

}  // namespace

void LayOut(LoadingScene& scene) {
    // Later children lie over earlier ones, so the backdrop has to come first.
    Make<Canvas>().Id("LoadingScene").With({
        Picture("backdrop_title").Fit(ImageFit::Cover),
        Figure(Army::Knight, -712, 16, 390),
        Figure(Army::Samurai, 730, 16, 390),
        Picture("logo").At(kTop, 0, -300).Size(1000, 560).With({
            Text("MUSTERFIELD", 104).At(kTop, 0, -430).Size(720, 130),
        }),
        Frame("panel_dialog").At(kBottom, 0, 214).Size(1040, 380).Having<PopIn>().Hidden()
            .Bind(scene.termsPanel, ".termsPanel").With({
                Text("Welcome, commander! By playing you agree to our Terms of Use and Privacy Policy.", 42)
                    .Row(kTop, -122, 120, 80).Wrap().Ink(theme::kInk),
                RaisedButton("button_blue", "Terms").At(kBottom, -330, 116).Size(250, 100)
                    .Bind(scene.terms_Btn, "LoadingScene.terms_Btn"),
                RaisedButton("button_blue", "Privacy").At(kBottom, -68, 116).Size(250, 100)
                    .Bind(scene.privacy_Btn, "LoadingScene.privacy_Btn"),
                RaisedButton("button_green", "Accept").At(kBottom, 274, 116).Size(360, 116)
                    .Bind(scene.ok_Btn, "LoadingScene.ok_Btn"),
            }),
        Group().At(kBottom, 0, 110).Size(1000, 60).Hidden().Bind(scene.loadingPanel, ".loadingPanel").With({
            Make<ProgressBar>("bar_yellow")
                .Expose([](ProgressBar& bar) { return bar.fill; }, scene.loadingBar, "LoadingScene.loadingBar"),
            Text("Mustering the troops...", theme::kLarge).Row(kTop, 50, 64),
        }),
    });
}
// clang-format on

}  // namespace muster
