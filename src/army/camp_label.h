#pragma once

#include <string_view>

#include "engine/gui/canvas.h"

namespace muster {

class Label;

/// The sign of a camp: the kind's name and level over its cost and its count of copies.
class CampLabel : public WorldCanvas {
public:
    /// Its width, and how far it hangs below the middle of its first line, in layout units.
    static constexpr float kWidth = 356;
    static constexpr float kDrop = 94;

    Label* info_Txt = nullptr;
    Label* cost_Txt = nullptr;
    Label* count_Txt = nullptr;
    Widget* costHolder = nullptr;
    Widget* countHolder = nullptr;

    /// Applies one of the three choices in `PlayerPrefs_Settings`; another changes nothing.
    void SetVisibility(std::string_view visibilityID);

private:
    void Build() override;
};

}  // namespace muster
