#pragma once

#include <string>

#include "online/online_views.h"
#include "ui/panel_family.h"

namespace muster {

struct Arena_Gui;

/// Asks for the player's name, over the arena panel, until the game server has registered one.
class NameForm final : public PanelFamily, public NameView {
public:
    explicit NameForm(Ui_Manager& ui);

    void Init() override;

    /// Opens the form if the player has no PvP code yet, and says whether it did.
    bool AskIfUnnamed();
    /// Takes the form away, if it is open, and leaves the arena panel in front.
    void Hide();

    void RegisterUserName() override;
    /// While it is on, the form takes no input and shows that it waits.
    void SetStateBlockPanel(bool state) override;

private:
    void OpenUsername();
    void CloseUsername();
    void SetUsername(const std::string& name);

    Arena_Gui& arena_Gui;
};

}  // namespace muster
