#pragma once

#include <string>

#include "ui/panel_family.h"

namespace muster {

class Image;
class Label;
class Widget;
struct EventParam;

/// The developer's panel for the backend: the last message, whether the socket is open, and a button for each request
/// that is worth trying by hand. It opens from the settings panel, and exists only under the setting `developer`.
class EditorSocketsConnectionTest final : public PanelFamily {
public:
    explicit EditorSocketsConnectionTest(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Overlays) {}

    /// What the register and login buttons send. Without a `PlayerUID`, the player's own id is sent.
    std::string PlayerName = "Developer";
    std::string PlayerUID;
    int CoinsCur = 0;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddButtons(Widget& sheet);
    void RegisterUser() const;
    void LoginUser() const;
    void ClearStatusText();
    void OnAddCoins(const EventParam& message);

    Label* Output = nullptr;
    Image* Status = nullptr;
};

}  // namespace muster
