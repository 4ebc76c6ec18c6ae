/*
 * Shows the toast, the notification, the rate prompt and the loading overlay, each on its own
 * panel and apart from WhichGuiIsOpen. The constructor lays the panels out and Init binds their
 * buttons. The toast and the loading overlay go away by themselves on a timer, while the other two
 * wait for a button.
 */
#include "ui/overlays/overlays.h"

#include "engine/gui/widget_tweens.h"
#include "ui/overlays/overlays_gui.h"
#include "ui/settings/settings_panel.h"
#include "ui/ui_manager.h"

namespace muster {

Overlays::Overlays(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Overlays),
      info_Gui(ui.Hold(ui.info_Gui)),
      notification_Gui(ui.Hold(ui.notification_Gui)),
      rate_Gui(ui.Hold(ui.rate_Gui)),
      loading_Gui(ui.Hold(ui.loading_Gui)) {
    LayOut(info_Gui);
    LayOut(notification_Gui);
    LayOut(rate_Gui);
    LayOut(loading_Gui);
}

void Overlays::Init() {
    // Leaves the notification open; the back button closes it.
    OnClick(notification_Gui.ok_Btn, [this] { ui.settings->Rate(); }, PressSound::Back);
    OnClick(notification_Gui.back_Btn, [this] { CloseNotification(); }, PressSound::Back);
    OnClick(rate_Gui.rate_Btn, [this] {
        ui.settings->Rate();
        CloseRate();
    });
    OnClick(rate_Gui.closeRate_Btn, [this] { CloseRate(); });
}

void Overlays::ShowInfo(std::string_view info, Vec3 tempPos, bool useIcon, std::string_view infoID) {
    info_Gui.info_Txt->text = info;
    info_Gui.icon->SetActive(useIcon);
    info_Gui.icon->sprite = GetInfoSpriteBasedOnID(infoID);
    info_Gui.thisPanel->localPosition = tempPos;
    // Measures the text and asks whether the icon is shown, so both must be set by now.
    FitToast(info_Gui);

    Widget& toast = *info_Gui.thisCanvasGroup;
    // Without this, the fade out of an earlier toast could hide the new one. The times add up to
    // two seconds: 0.25 in, 1.5 at rest, 0.25 out.
    Tween::Kill(toast);
    Fade(toast, 1, 0.25f).SetEase(Ease::OutCirc).OnComplete([&toast] {
        Fade(toast, 0, 0.25f).SetEase(Ease::OutCirc).SetDelay(1.5f);
    });
}

Sprite Overlays::GetInfoSpriteBasedOnID(std::string_view infoID) {
    static const std::map<std::string_view, Sprite> kIcons{
        {"Card_Epic", "cards_epic"},
        {"Card_Legendary", "cards_legendary"},
        {"Info_Power", "power"},
        {"Info_Siege", "info_siege"},
        {"Info_Challenge", "info_challenge"},
        {"Info_Flag", "flag"},
        {"Info_Stone_Common", "stone_common"},
        {"Info_Stone_Rare", "stone_rare"},
        {"Info_Stone_Epic", "stone_epic"},
        {"Info_Stone_Legendary", "stone_legendary"},
        {"Gems", "gems"},
        {"Gold", "gold"},
    };
    const auto icon = kIcons.find(infoID);
    return icon == kIcons.end() ? "" : icon->second;
}

void Overlays::OpenNotification(std::string_view notification) {
    notification_Gui.notification_Txt->text = notification;
    notification_Gui.SetPanel(true);
}

void Overlays::CloseNotification() {
    notification_Gui.SetPanel(false);
}

void Overlays::OpenRate() {
    rate_Gui.SetPanel(true);
}

void Overlays::CloseRate() {
    rate_Gui.SetPanel(false);
}

Routine Overlays::Loading_CR() {
    loading_Gui.SetPanel(true);
    // Loading restarts this routine, since an earlier run left waiting would hide the overlay
    // before the new time is up.
    co_await Seconds(loading_Gui.Loading_Delay);
    loading_Gui.SetPanel(false);
}

}  // namespace muster
