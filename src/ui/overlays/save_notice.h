#pragma once

#include <vector>

#include "engine/gui/in_play.h"
#include "engine/scene/component.h"
#include "ui/overlays/overlays_gui.h"

namespace muster {

/// Shows in every screen of its scene for as long as the saves cannot be written, and goes once a write succeeds. It
/// lets presses through, and stands where it covers no label or control in play, locked or not. It tries, whole: below
/// the screens' headers, in the middle, at the right or at the left; over the headers' middle; above the bottom edge;
/// then every other place of the screen, from the top and bottom edges inwards and from the middle outwards. Then it
/// tries the same places in its short form, the first line alone. Where each of those covers something, it takes the
/// first that covers no control, and else the first of all. Where there is room, it takes the first place that also
/// covers no small picture, such as an icon or a bar. It keeps a place while that stays clear.
class SaveNotice : public Component {
public:
    SaveNotice_Gui saveNotice_Gui;

    void Awake() override;
    void LateUpdate() override;

private:
    /// A place, and the form taken there.
    struct Stand {
        NoticeForm form = NoticeForm::Whole;
        /// A point of the screen, and the offset of the notice's middle from it, in layout units.
        Vec2 anchor;
        Vec2 offset;
    };

    /// Every place that it may take on the screen as it is now, in the order in which it tries them.
    std::vector<Stand> Stands() const;
    void StandClear();
    Stand FirstClear(const std::vector<Stand>& stands, std::vector<InPlay> others) const;
    bool IsClear(const Stand& stand, const std::vector<InPlay>& others) const;
    void Take(const Stand& stand);

    Stand stand;
    /// When it may next look for a place that covers no small picture either.
    double nextSearchForRoom = 0;
};

}  // namespace muster
