/*
 * Builds and fills the widgets that present a kind of troop: its card, the progress of its cards
 * and its table of statistics. `Build` makes the children, with their marks and covers hidden, and
 * must have run before a `Show` writes through the pointers. `TroopCard::Show` passes the level
 * and cards on to its `CardProgress`, while `StatSheet::Show` writes into its tiles. The same
 * widget can be shown again for another kind or level.
 */
#include "ui/kit/troop_widgets.h"

#include "state/army_stats_manager.h"
#include "ui/kit/general_gui.h"
#include "ui/kit/motion.h"

namespace muster {

// clang-format off
void CardProgress::Build() {
    // The base makes `fill` and `label`, which the methods below write to.
    ProgressBar::Build();
    AddNodes(*this, {
        Picture("arrow_green").At(kMidLeft, 12, 6).Size(58).Having<Bob>(Vec2(0, 4)).Hidden().PART(readyArrow),
        Picture("frame_selected").Inset(-12).Hidden().PART(readyMark),
    });
    // Puts the mark behind the fill and the text. Its inset of -12 lets it reach past the bar on
    // each side, where it shows as a border.
    readyMark->SetAsFirstSibling();
}

void TroopCard::Build() {
    Node(*this).Size(260, 360).With({
        Picture().Inset(12, 34, 12, 96).PART(figure),
        Picture("fade_down").Fit(ImageFit::Stretch).Row(kBottom, 80, 140, 10).Angle(180).Tint(Color::Hex(0x10141C, 0.85f)),
        Picture().PART(frame),
        Text("", 34).Row(kBottom, 88, 42, 18).PART(title),
        Make<CardProgress>().Row(kBottom, 42, 44, 20).PART(progress),
        Picture().At(kTop, 0, -26).Size(116, 46).PART(levelBadge).With({
            Text("", theme::kSmall).Inset(10, 4, 10, 4).PART(level),
        }),
        Picture("badge_slate").At(kTopLeft, 28, -28).Size(68).With({
            Picture().Inset(9).PART(portrait),
        }),
        Picture().At(kTopRight, -28, -28).Size(66).PART(rarityBadge),
        Picture("white_round").Inset(8).Tint(Color::Hex(0x10141C, 0.45f)).Hidden().PART(lockCover).With({
            Picture().At(0, 26).Size(112).PART(unlockRoute),
            Picture("lock").At(46, -16).Size(64),
        }),
    });
}

// The title is fixed by the constructor's text; the value stays empty until the sheet writes it.
void StatTile::Build() {
    AddNodes(*this, {
        Picture(glyph).Column(kMidLeft, 42, 62, 8).PART(icon),
        Group().Inset(82, 6, 12, 6).With({
            Text(text, 23).Row(kCenter, 19, 26).Align(kMidLeft).Tint(theme::kGold).PART(title),
            Text("", 34).Row(kCenter, -13, 38).Align(kMidLeft).PART(value),
        }),
        Picture("arrow_green").At(kTopRight, -16, -14).Size(40).Hidden().PART(changeMarker),
    });
}

void StatSheet::Build() {
    AddNodes(*this, {
        Make<StatTile>("power", "Power").PART(cost),
        Make<StatTile>("stat_availability", "Troops").PART(availability),
        Make<StatTile>("stat_damage", "Damage").PART(damage),
        Make<StatTile>("stat_dps", "DPS").PART(dps),
        Make<StatTile>("stat_health", "Health").PART(health),
        Make<StatTile>("stat_hit_speed", "Hit Speed").PART(hitSpeed),
        Make<StatTile>("stat_range", "Range").PART(range),
        Make<StatTile>("stat_speed", "Speed").PART(speed),
    });
    // clang-format on
    constexpr float kGap = 8;
    // A cell's size is a share of the sheet: 4 columns give 0.25 by 0.5. The rows fill the height
    // exactly when `columns` divides the eight tiles.
    const Vec2 cell(1 / static_cast<float>(columns), columns / static_cast<float>(Tiles().size()));
    for (int i = 0; StatTile * tile : Tiles()) {
        // The remainder gives the column and the quotient the row. With 4 columns, tile 5 is in
        // column 1 of row 1, so it starts 0.25 to the right and 0.5 down; y is negative because it
        // grows upward.
        const Vec2 topLeft = kTopLeft + Vec2(i % columns, -(i / columns)) * cell;
        tile->SetAnchors(topLeft - Vec2(0, cell.y), topLeft + Vec2(cell.x, 0), Vec2(-kGap));
        ++i;
    }
}

void CardProgress::ShowCount(Rarity rarity, int level, int cards) {
    // The top level has no next one to ask a price for. With 1 in its place, a single card reads
    // "1/1" and counts as ready.
    const int needed = level < kMaxTroopLevel ? ArmyStats_Manager::GetCardsNeeded(rarity, level) : 1;
    const bool ready = cards >= needed;
    SetRatio(cards, needed);
    fill->sprite = ready ? general_Gui.barGreen : general_Gui.barYellow;
    readyArrow->SetActive(ready);
    readyMark->SetActive(ready);
}

// `ShowCount` runs first and sets the sprite, fill, text and marks anew, so a bar that last read
// "Max Lvl" returns to a plain count. At the top level the lines below then replace all of these.
void CardProgress::Show(Rarity rarity, int level, int cards) {
    ShowCount(rarity, level, cards);
    if (level < kMaxTroopLevel) return;
    fill->sprite = GetBarSpriteBasedOnMaxLevelRarity(rarity);
    fill->fillAmount = 1;
    label->text = "Max Lvl";
    readyArrow->SetActive(false);
    readyMark->SetActive(false);
}

// Leaves the lock's state alone, but sets the bar's fill again, which is why `SetLocked` has to
// come afterwards.
void TroopCard::Show(const TroopKind& kind, int kindLevel, int cards) {
    sprite = GetBackGroundUpgradeBasedOnRarity(kind.rarity);
    frame->sprite = RaritySprite("card_frame_", kind.rarity);
    figure->sprite = UiSp(kind.army);
    portrait->sprite = ArmySp(kind.army);
    rarityBadge->sprite = GetRaritySpriteBasedOnID(kind.rarity);
    levelBadge->sprite = GetBackGroundCountBasedOnRarity(kind.rarity);
    title->text = kind.name;
    level->text = LevelText(kindLevel);
    progress->Show(kind.rarity, kindLevel, cards);
}

// Hiding the badge hides the level's text too, as it is a child of the badge. Unlocking does not
// bring back the bar's earlier fill; the next `Show` does.
void TroopCard::SetLocked(bool locked) {
    alpha = locked ? 0.75f : 1;
    levelBadge->SetActive(!locked);
    progress->label->SetActive(!locked);
    lockCover->SetActive(locked);
    if (locked) progress->fill->fillAmount = 1;
}

void StatTile::SetChanged(bool changed) {
    sprite = changed ? "cell_green" : "cell_brown";
    changeMarker->SetActive(changed);
}

void StatSheet::Show(const TroopKind& kind, int level) {
    const ArmyStats& stats = kind.stats;
    // Levels count from 1 and the tables from 0, so level 3 reads index 2. The level must be at
    // least 1.
    const int index = level - 1;
    // The cost, like the range below, is the same at each level and does not use `index`.
    cost->value->SetNumber(kind.armyCost);
    availability->value->SetNumber(stats.serverLevelsStats.at(index).armyCount);
    damage->value->SetNumber(static_cast<int>(stats.GetDamage_Display(index)));
    dps->value->SetNumber(static_cast<int>(stats.GetDPS_Display(index)));
    health->value->SetNumber(static_cast<int>(stats.GetHealth_Display(index)));
    hitSpeed->value->text = RealText(stats.GetAttackSpeed_Display(index)) + "sec";
    range->value->SetNumber(static_cast<int>(stats.serverBaseStats._attackDist));
    // The cast drops the fraction after the scaling: a speed of 1.25 is shown as 12.
    speed->value->SetNumber(static_cast<int>(stats.GetMovementSpeed_Display(index) * 10));
    // Clears the marks of an earlier use, so a caller that wants tiles marked must do it after
    // `Show`.
    for (StatTile* tile : Tiles()) tile->SetChanged(false);
}

}  // namespace muster
