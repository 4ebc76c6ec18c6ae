#pragma once

#include "ui/kit/kit.h"

namespace muster {

/// The toast.
struct Info_Gui : PanelHolder {
    Label* info_Txt = nullptr;
    Image* icon = nullptr;
};

struct Notification_Gui : PanelHolder {
    Label* notification_Txt = nullptr;
    Button* ok_Btn = nullptr;
    Button* back_Btn = nullptr;
};

struct Rate_Gui : PanelHolder {
    Button* rate_Btn = nullptr;
    Button* closeRate_Btn = nullptr;
};

struct Loading_Gui : PanelHolder {
    /// How long the overlay stays, in seconds.
    float Loading_Delay = 1;
};

/// Tells the player, in every screen, that progress is not being saved.
struct SaveNotice_Gui : PanelHolder {
    Image* shadow = nullptr;
    Image* plate = nullptr;
    Image* icon = nullptr;
    Label* notice_Txt = nullptr;
    Label* detail_Txt = nullptr;
};

/// The notice's two forms: whole, and a short one of its first line alone, for screens where room is short.
enum class NoticeForm { Whole, Short };

void LayOut(Info_Gui& info_Gui);
void LayOut(Notification_Gui& notification_Gui);
void LayOut(Rate_Gui& rate_Gui);
void LayOut(Loading_Gui& loading_Gui);
void LayOut(SaveNotice_Gui& saveNotice_Gui);

/// Fits the toast around its text, and its icon if that is shown.
void FitToast(const Info_Gui& info_Gui);
/// The size that the notice takes in that form, in layout units.
Vec2 SizeOf(const SaveNotice_Gui& saveNotice_Gui, NoticeForm form);
void Shape(const SaveNotice_Gui& saveNotice_Gui, NoticeForm form);
/// Runs the notice's plate on past the edges of the screen that it stands against, as -1, 0 or 1 on each axis, so that
/// it reads as a strip on the edge of the screen rather than a button.
void Dock(const SaveNotice_Gui& saveNotice_Gui, Vec2 edges);

}  // namespace muster
