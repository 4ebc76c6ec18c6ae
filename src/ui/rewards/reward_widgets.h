#pragma once

#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "ui/kit/kit.h"

namespace muster {

/// A reward on a tile of any size: its picture, and its count across the lower edge.
class RewardTile : public Image {
public:
    Image* icon = nullptr;
    Label* count = nullptr;
    /// Hidden at first.
    Image* receivedMark = nullptr;

    void Show(std::string_view rewardID, int number);

protected:
    void Build() override;
};

/// Sparkles that fly out from a point and fade.
class SparkleBurst : public Widget {
public:
    void Burst(Color color, float reach);

private:
    void Build() override;

    std::vector<Image*> sparkles;
    RandomGenerator chance{1};
};

/// Has a widget spring up from nothing after `delay` seconds.
void SpringUp(Widget& widget, float delay = 0);

/// The x of item `index` of a row of `count` that is centred on 0.
constexpr float CenteredX(int index, int count, float spacing) {
    return spacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

/// The x of item `index` of a grid with four columns, spread evenly over `width`.
constexpr float ColumnX(int index, float width, float itemWidth) {
    return CenteredX(index % 4, 4, itemWidth + (width - 4 * itemWidth) / 5);
}

}  // namespace muster
