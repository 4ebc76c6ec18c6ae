/*
 * Holds pointers to the widgets of the settings dialog, which are null until `LayOut` binds them,
 * and the sprite names for both states of each switch.
 */
#pragma once

#include "ui/kit/kit.h"

namespace muster {

struct Settings_Gui : PanelHolder {
    Toggle* music_Toggle = nullptr;
    Toggle* sound_Toggle = nullptr;
    Button* rate_Btn = nullptr;
    Button* privacy_Btn = nullptr;
    Button* termsOfUse_Btn = nullptr;
    Button* back_Btn = nullptr;
    Label* playerID_Txt = nullptr;

    Sprite musicIsOn = "music_on";
    Sprite musicIsOff = "music_off";
    Sprite soundIsOn = "sound_on";
    Sprite soundIsOff = "sound_off";
};

void LayOut(Settings_Gui& settings_Gui);

}  // namespace muster
