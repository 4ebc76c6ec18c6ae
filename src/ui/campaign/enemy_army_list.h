#pragma once

#include <functional>
#include <vector>

#include "state/army.h"
#include "ui/kit/kit.h"

namespace muster {

/// One kind of an enemy army: its portrait, its level and how many there are.
class EnemyTile : public Image {
public:
    static constexpr float kWidth = 146;
    static constexpr float kHeight = 148;

    Army army = Army::None;
    Label* level = nullptr;
    Image* countBadge = nullptr;
    Label* count = nullptr;
    Widget* defeatedMark = nullptr;

    void Show(const ArmyValues& troops);
    void SetDefeated(bool defeated);

    /// Counts one troop less; with the last, the kind is marked as defeated.
    void RemoveOne();

protected:
    void Build() override;

private:
    Image* portrait = nullptr;
    Image* frame = nullptr;
    int remaining = 0;
};

/// An enemy army as a scrolling grid of tiles in four columns, in display order.
class EnemyArmyList : public Image {
public:
    EnemyArmyList() : Image("inset_wood") {}

    std::vector<EnemyTile*> ArmyInfoRects;

    /// Replaces the tiles by those of `army`, made by `makeTile` if they are to be more than plain ones.
    void Show(const std::vector<ArmyValues>& army, const std::function<EnemyTile&()>& makeTile = {});

private:
    void Build() override;

    ScrollView* view = nullptr;
};

}  // namespace muster
