/*
 * Builds the settings dialog, hidden at first, and binds its toggles, buttons and player ID label
 * to the fields of `Settings_Gui`; the panel's constructor runs it before `Init` attaches handlers
 * to them.
 */
#include "ui/settings/settings_gui.h"

namespace muster {

// clang-format off
void LayOut(Settings_Gui& settings_Gui) {
    // The toggles get no sprite here, since their picture depends on the stored settings and comes
    // from `InitTogglesSettings`. The two blue buttons, 410 wide at -215 and 215, span -420 to 420
    // with a gap of 20, just as wide as the green one above.
    settings_Gui.MakePanel("settings_Gui", CanvasLayer::Dialog).Hidden().With({
        Dimmer(),
        Make<Dialog>("Settings", Vec2(1000, 800)).At(0, -10).With({
            Picture("inset_parchment").Row(kTop, -225, 250, 80).With({
                Pressable<Toggle>().At(-190, 26).Size(150).BIND(settings_Gui.music_Toggle),
                Text("Music", 42).At(-190, -80).Size(260, 52).Ink(theme::kInk),
                Pressable<Toggle>().At(190, 26).Size(150).BIND(settings_Gui.sound_Toggle),
                Text("Sound", 42).At(190, -80).Size(260, 52).Ink(theme::kInk),
            }),
            RaisedButton("button_green", "Rate the Game").At(0, -25).Size(840, 110).BIND(settings_Gui.rate_Btn),
            RaisedButton("button_blue", "Terms of Use").At(-215, -147).Size(410, 104).BIND(settings_Gui.termsOfUse_Btn),
            RaisedButton("button_blue", "Privacy Policy").At(215, -147).Size(410, 104).BIND(settings_Gui.privacy_Btn),
            Text("", 32).Row(kBottom, 152, 44, 90).Ink(theme::kInk).Verbatim().BIND(settings_Gui.playerID_Txt),
            Text("Icons by Lorc, Delapouite and others, game-icons.net (CC BY 3.0)", 25)
                .Row(kBottom, 92, 36, 90).Ink(theme::kInk.WithAlpha(0.7f)),
            CloseButton().BIND(settings_Gui.back_Btn),
        }),
    });
}
// clang-format on

}  // namespace muster
