/*
 * Binds the panels' buttons to their actions, each followed by its press sound, and ties a closing
 * button and the back key to the same action.
 */
#include "ui/panel_family.h"

#include "battle/audio_manager.h"
#include "engine/gui/button.h"
#include "ui/ui_manager.h"

namespace muster {

void PanelFamily::OnClick(Button* button, std::function<void()> action, PressSound sound) const {
    // The handler keeps `this`, so the family must outlive it.
    button->onClick.Add([this, action = std::move(action), sound] {
        action();
        if (sound == PressSound::Click) ui.audio_Manager->MenuClick();
        if (sound == PressSound::Back) ui.audio_Manager->MenuClickBack();
    });
}

void PanelFamily::OnClose(Button* button, WhichGuiIsOpen state, const std::function<void()>& close,
                          PressSound sound) const {
    OnClick(button, close, sound);
    ui.OnBack(state, close);
}

}  // namespace muster
