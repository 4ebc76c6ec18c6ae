#pragma once

#include <cstddef>
#include <vector>

#include "engine/gui/in_play.h"
#include "engine/scene/component.h"
#include "ui/overlays/overlays_gui.h"

namespace muster {

/// Shows in every screen of its scene for as long as the saves cannot be written, and goes once a write succeeds. It
/// lets presses through, and stands where it covers no label or control in play: below the screens' headers, in the
/// middle, at the right or at the left; over the headers' middle; or above the bottom edge. Where each of those covers
/// something, it takes the first that covers no control, and else the first of all. It keeps a place while that stays
/// clear.
class SaveNotice : public Component {
public:
    SaveNotice_Gui saveNotice_Gui;

    void Awake() override;
    void LateUpdate() override;

private:
    void StandClear();
    /// From the place's point of the edge to the notice's middle.
    Vec2 Offset(std::size_t candidate) const;
    std::size_t FirstClear(std::vector<InPlay> others) const;
    bool IsClear(std::size_t candidate, const std::vector<InPlay>& others) const;

    std::size_t place = 0;
};

}  // namespace muster
