#pragma once

#include "engine/gui/builder.h"

namespace muster {

/// A sunken bar with a fill and a text over it, which takes its size from the bar's height.
class ProgressBar : public Image {
public:
    explicit ProgressBar(Sprite fillSprite) : Image("bar_back"), fillSprite(std::move(fillSprite)) {}

    Image* fill = nullptr;
    Label* label = nullptr;

    /// Fills it to `part` of `whole` and writes "part/whole". With a `whole` of 0 it is full.
    void SetRatio(int part, int whole);

protected:
    void Build() override;

private:
    Sprite fillSprite;
};

}  // namespace muster
