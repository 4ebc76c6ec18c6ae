/*
 * Runs the settings dialog: its toggles change the audio at once and store the choice, and its
 * link buttons open web pages. The toggles are drawn from the stored settings, so a press goes to
 * the audio manager, then to the store, and from there back into the toggle through
 * `InitTogglesSettings`. The dialog opens from the camp, and closing it names the camp as the open
 * GUI again.
 */
#include "ui/settings/settings_panel.h"

#include "battle/audio_manager.h"
#include "engine/services/browser.h"
#include "online/packages_manager.h"
#include "state/player_prefs_settings.h"
#include "ui/camp/camp_gui.h"
#include "ui/settings/settings_gui.h"
#include "ui/ui_manager.h"
#include "ui/web_links.h"

namespace muster {

SettingsPanel::SettingsPanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Settings), settings_Gui(ui.Hold(ui.settings_Gui)) {
    LayOut(settings_Gui);
}

void SettingsPanel::Init() {
    InitTogglesSettings();
    settings_Gui.music_Toggle->onValueChanged.Add([this](bool on) { HandleMusic(on); });
    settings_Gui.sound_Toggle->onValueChanged.Add([this](bool on) { HandleSound(on); });
    BindLink(settings_Gui.rate_Btn, [this] { Rate(); });
    BindLink(settings_Gui.privacy_Btn, OpenPrivacyPolicy);
    BindLink(settings_Gui.termsOfUse_Btn, OpenTermsOfUse);
    OnClick(ui.camp_Gui->settings_Btn, [this] { OpenSettings(); });
    OnClose(settings_Gui.back_Btn, WhichGuiIsOpen::Settings_Gui, [this] { CloseSettings(); });
}

void SettingsPanel::BindLink(Button* button, std::function<void()> open) {
    button->onClick.Add([this] { ui.audio_Manager->MenuClick(); });
    button->onClick.Add(std::move(open));
}

// Redraws both toggles from the store. The handlers must save before they call it, or the pressed
// toggle would fall back to its former state.
void SettingsPanel::InitTogglesSettings() {
    Toggle& sound = *settings_Gui.sound_Toggle;
    sound.isOn = PlayerPrefs_Settings::LoadSoundSetUp();
    sound.sprite = sound.isOn ? settings_Gui.soundIsOn : settings_Gui.soundIsOff;
    Toggle& music = *settings_Gui.music_Toggle;
    music.isOn = PlayerPrefs_Settings::LoadMusicSetUp();
    music.sprite = music.isOn ? settings_Gui.musicIsOn : settings_Gui.musicIsOff;
}

void SettingsPanel::OpenSettings() {
    settings_Gui.SetPanel(true);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Settings_Gui);
}

void SettingsPanel::CloseSettings() {
    settings_Gui.SetPanel(false);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void SettingsPanel::HandleMusic(bool on) {
    Audio_Manager& audio = *ui.audio_Manager;
    // Off passes 0 for both volumes, and on passes the levels kept in the audio manager.
    audio.SetMusicVolume(on ? audio.musicVolume : 0, on ? audio.musicBattleVolume : 0);
    PlayerPrefs_Settings::SaveMusicSetUp(on);
    InitTogglesSettings();
    audio.MenuClick();
}

void SettingsPanel::HandleSound(bool on) {
    Audio_Manager::SetAudioListernerVolume(on ? 1 : 0);
    PlayerPrefs_Settings::SaveSoundSetUp(on);
    InitTogglesSettings();
    // The click follows the volume change, so it plays under the new setting.
    ui.audio_Manager->MenuClick();
}

void SettingsPanel::Rate() const {
    Browser::OpenURL(ui.packagesManager->GetRateURL());
}

}  // namespace muster
