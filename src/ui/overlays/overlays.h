#pragma once

#include <string_view>

#include "engine/gui/sprites.h"
#include "ui/panel_family.h"
#include "ui/ui_fwd.h"

namespace muster {

/// What tells the player something without changing the menu state: the toast, the notification, the rate prompt and
/// the loading overlay. The back key closes none of them.
class Overlays final : public PanelFamily {
public:
    explicit Overlays(Ui_Manager& ui);

    void Init() override;

    /// Shows the toast for two seconds, in place of any that is showing.
    void ShowInfo(std::string_view info, Vec3 tempPos, bool useIcon, std::string_view infoID);
    /// No picture for an id that names no icon.
    static Sprite GetInfoSpriteBasedOnID(std::string_view infoID);

    /// A message that stays until it is dismissed; its OK button opens the game's page in its store.
    void OpenNotification(std::string_view notification);
    void CloseNotification();
    void OpenRate();
    void CloseRate();
    /// Shows the loading overlay for its full time from now.
    void Loading() { Restart(loading, Loading_CR()); }

private:
    Routine Loading_CR();

    Info_Gui& info_Gui;
    Notification_Gui& notification_Gui;
    Rate_Gui& rate_Gui;
    Loading_Gui& loading_Gui;
    RoutineHandle loading;
};

}  // namespace muster
