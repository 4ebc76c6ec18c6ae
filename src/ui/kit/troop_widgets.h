#pragma once

#include <array>

#include "engine/gui/builder.h"
#include "state/army.h"
#include "ui/kit/progress_bar.h"

namespace muster {

struct TroopKind;

/// How far a kind's cards have come toward its next level.
class CardProgress : public ProgressBar {
public:
    CardProgress() : ProgressBar("bar_yellow") {}

    Image* readyArrow = nullptr;
    Image* readyMark = nullptr;

    /// The cards against those needed, which is 1 at the top level.
    void ShowCount(Rarity rarity, int level, int cards);
    /// The same, but at the top level a full bar that reads "Max Lvl".
    void Show(Rarity rarity, int level, int cards);

private:
    void Build() override;
};

/// A kind's card, 260x360: its figure on its rarity's colours, with its name, its level and its cards. It is a button
/// that does not sink; make it with `Pressable<TroopCard>()` where it should.
class TroopCard : public Button {
public:
    Image* figure = nullptr;
    Image* frame = nullptr;
    Image* portrait = nullptr;
    Image* rarityBadge = nullptr;
    Image* levelBadge = nullptr;
    Label* level = nullptr;
    Label* title = nullptr;
    CardProgress* progress = nullptr;
    /// Hidden until the card is locked; `unlockRoute` on it shows how the kind is won.
    Widget* lockCover = nullptr;
    Image* unlockRoute = nullptr;

    void Show(const TroopKind& kind, int kindLevel, int cards);
    /// Call after `Show`.
    void SetLocked(bool locked);

private:
    void Build() override;
};

/// One statistic: an icon, a title and a value.
class StatTile : public Image {
public:
    StatTile(Sprite glyph, std::string text) : Image("cell_brown"), glyph(std::move(glyph)), text(std::move(text)) {}

    Image* icon = nullptr;
    Label* title = nullptr;
    Label* value = nullptr;
    Image* changeMarker = nullptr;

    /// A green tile with an arrow, for a value that the next level raises.
    void SetChanged(bool changed);

private:
    void Build() override;

    Sprite glyph;
    std::string text;
};

/// A kind's eight statistics as a table that fills its rectangle; a tile wants about 250x90.
class StatSheet : public Widget {
public:
    explicit StatSheet(int columns) : columns(columns) {}

    StatTile* cost = nullptr;
    StatTile* availability = nullptr;
    StatTile* damage = nullptr;
    StatTile* dps = nullptr;
    StatTile* health = nullptr;
    StatTile* hitSpeed = nullptr;
    StatTile* range = nullptr;
    StatTile* speed = nullptr;

    std::array<StatTile*, 8> Tiles() const { return {cost, availability, damage, dps, health, hitSpeed, range, speed}; }
    /// The plain values at a level, with no tile marked as changed.
    void Show(const TroopKind& kind, int level);

private:
    void Build() override;

    int columns;
};

}  // namespace muster
