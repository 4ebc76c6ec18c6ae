#pragma once

#include <vector>

#include "ui/campaign/enemy_army_list.h"

namespace muster {

/// One player of an arena match on a ribbon of their side's colour: level, name and trophies.
class DuelistPlate : public Image {
public:
    explicit DuelistPlate(Sprite sprite) : Image(std::move(sprite)) {}

    Label* level = nullptr;
    Label* playerName = nullptr;
    Label* trophies = nullptr;

private:
    void Build() override;
};

/// The battle HUD: the enemy's army as a strip along the bottom, and in the arena both players at the top.
struct Game_Gui : PanelHolder {
    Widget* armyInfoScroll_Rect = nullptr;
    ScrollView* armyInfoView_Rect = nullptr;
    std::vector<EnemyTile*> ArmyInfoRects;

    Widget* gameArenaPanel = nullptr;
    Label* gamePlayerLevel_Txt = nullptr;
    Label* gameTrophiesPlayer_Txt = nullptr;
    Label* gameNamePlayer_Txt = nullptr;
    Label* gameEnemyLevel_Txt = nullptr;
    Label* gameTrophiesEnemy_Txt = nullptr;
    Label* gameNameEnemy_Txt = nullptr;

    /// The count-down before an arena match.
    AnimatedWidget* fightSkeletonGraphic = nullptr;

    /// Sizes the strip's frame for content of that width; what does not fit scrolls.
    void SetArmyInfoScrollViewSize(float xSize) const;
};

void LayOut(Game_Gui& game_Gui);

}  // namespace muster
