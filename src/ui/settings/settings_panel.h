#pragma once

#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

/// The switches for music and sound, which act at once and are stored, and the buttons that open web pages.
class SettingsPanel final : public PanelFamily {
public:
    explicit SettingsPanel(Ui_Manager& ui);

    void Init() override;

    /// Opens the game's page in the store that this build is for.
    void Rate() const;

private:
    void InitTogglesSettings();
    void OpenSettings();
    void CloseSettings();
    void HandleMusic(bool on);
    void HandleSound(bool on);
    /// The click comes first, as the page may put the game in the background.
    void BindLink(Button* button, std::function<void()> open);

    Settings_Gui& settings_Gui;
};

}  // namespace muster
