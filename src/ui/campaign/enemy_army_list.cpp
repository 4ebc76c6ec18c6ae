/*
 * Shows an enemy army as a scrolling grid of tiles and keeps count of each kind's survivors. The
 * list throws away its old tiles on every Show, places new ones in display order and publishes
 * them in `ArmyInfoRects`, through which other code can reach a tile to count down its losses.
 */
#include "ui/campaign/enemy_army_list.h"

#include "progression/enemy_army.h"
#include "ui/kit/general_gui.h"
#include "ui/portraits/portraits.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/reward_widgets.h"

namespace muster {

// clang-format off
void EnemyTile::Build() {
    Node(*this).Size(kWidth, kHeight).With({
        Picture().Inset(8, 18, 8, 8).Bind(portrait),
        Picture().Bind(frame),
        Picture("icon_skull").At(0, 2).Size(84).Bind(defeatedMark),
        Picture("badge_slate").At(kTop, 0, -12).Size(108, 40).With({
            Text("", 32).Inset(10, 3, 10, 4).PART(level),
        }),
        Picture().At(kBottom, 0, 14).Size(100, 44).Bind(countBadge).With({
            Text("", 38).Inset(10, 3, 10, 3).PART(count),
        }),
    });
}
// clang-format on

void EnemyTile::Show(const ArmyValues& troops) {
    // A kind recognised from the name wins over the stored enum value, which serves only as the
    // fallback; the rarity and portrait below follow from the result.
    army = KindFromName(troops.nameID).value_or(troops.army);
    remaining = troops.armyCount;
    sprite = GetBackGroundUpgradeBasedOnRarity(RarityOf(army));
    frame->sprite = RaritySprite("card_frame_", RarityOf(army));
    portrait->sprite = PortraitSprite(army, Portrait::Enemy);
    countBadge->sprite = GetBackGroundCountBasedOnRarity(RarityOf(army));
    level->text = LevelText(troops.GetArmyLevel(0));
    count->text = TimesText(remaining);
    SetDefeated(false);
}

void EnemyTile::SetDefeated(bool defeated) {
    defeatedMark->SetActive(defeated);
    grey = portrait->grey = defeated;
    // The tint is set both ways, so passing false fully restores a tile that was greyed before.
    color = portrait->color = defeated ? Color::Hex(0x909090) : Color::Hex(0xFFFFFF);
}

// The count drops before it is written: from 2 the tile shows 1 and stays bright, and from 1 it
// shows 0 and turns grey.
void EnemyTile::RemoveOne() {
    count->text = TimesText(--remaining);
    Pulse(*countBadge, 1.25f);
    SetDefeated(remaining <= 0);
}

void EnemyArmyList::Build() {
    Scroller(ScrollAxis::Vertical).Inset(4).PART(view).In(*this);
}

void EnemyArmyList::Show(const std::vector<ArmyValues>& army, const std::function<EnemyTile&()>& makeTile) {
    constexpr float kGap = 20;
    view->content->DestroyChildren();
    // These pointers lead to the tiles just destroyed, so they have to go with them.
    ArmyInfoRects.clear();

    float y = 0;
    for (int i = 0; const ArmyValues& troops : InDisplayOrder(army)) {
        const int row = i / 4;
        // Centres of rows, measured downwards from the top: the first row lies at 4 - 20 - 74 =
        // -90, the second 168 lower at -258.
        y = 4 - kGap - EnemyTile::kHeight / 2 - static_cast<float>(row) * (EnemyTile::kHeight + kGap);
        // An empty `makeTile` tests as false and gives plain tiles.
        const Node<EnemyTile> tile = makeTile ? Node(makeTile()) : Make<EnemyTile>();
        tile.At(kTop, ColumnX(i++, view->Width(), EnemyTile::kWidth), y)
            .Id("." + troops.nameID)
            .In(*view)
            ->Show(troops);
        ArmyInfoRects.push_back(&*tile);
    }
    // `y` still holds the last row's centre: one row gives 74 + 90 + 20 = 184, which leaves a gap
    // of 20 under the tiles. An empty army leaves `y` at 0 and the height at 94.
    view->content->SetHeight(EnemyTile::kHeight / 2 - y + kGap);
    view->ScrollTo(0);
}

}  // namespace muster
