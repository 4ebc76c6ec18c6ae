#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/menu_state.h"

namespace muster {

class Button;
class Ui_Manager;

/// The order in which the families fill their panels from the saves and bind their buttons.
enum class SetUpStep {
    Camp,
    Arena,
    Levels,
    Sieges,
    Upgrade,
    Shop,
    Extras,
    Collection,
    ChestInfo,
    Battle,
    Leaderboard,
    Settings,
    Overlays,
    ProfileTexts,
    Tutorial,
};

/// What a press sounds like, after its action. An action that has a sound of its own takes `None`.
enum class PressSound { Click, Back, None };

/// The behaviour of a group of panels. Its constructor lays the panels out, so that they exist before anything wakes;
/// `Init` runs once all the scene's managers have woken.
class PanelFamily : public Component {
public:
    const SetUpStep step;

    /// Fills the panels from the saves and binds their buttons, including the camp's button that opens them.
    virtual void Init() = 0;

protected:
    PanelFamily(Ui_Manager& ui, SetUpStep step) : step(step), ui(ui) {}

    void OnClick(Button* button, std::function<void()> action, PressSound sound = PressSound::Click) const;
    /// Has both `button` and the back key, in `state`, run `close`. The back key always plays the back click.
    void OnClose(Button* button, WhichGuiIsOpen state, const std::function<void()>& close,
                 PressSound sound = PressSound::Back) const;

    Ui_Manager& ui;
};

}  // namespace muster
