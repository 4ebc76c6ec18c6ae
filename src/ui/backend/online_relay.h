#pragma once

#include "online/online_views.h"
#include "ui/panel_family.h"

namespace muster {

/// Passes what the online services have to show on to the panels that it concerns.
class OnlineRelay final : public PanelFamily, public OnlineMessages, public BackendView {
public:
    explicit OnlineRelay(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Overlays) {}

    /// Binds the settings panel's account id.
    void Init() override;

    void ShowServerInfo(std::string_view text) override;
    void OpenNotification(std::string_view text) override;

    void SetStateBlockPanel(bool state) override;
    void HideUsernamePanel() override;
    void RefreshTrophyRoad() override;
    void SetStoneChests() override;
    void SetUpgradeCardPanel() override;
    void CheckCanAttackSiege() override;
    void RefreshPlayerLevel() override;
};

}  // namespace muster
