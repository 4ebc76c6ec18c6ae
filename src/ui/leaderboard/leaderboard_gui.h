#pragma once

#include <string>
#include <vector>

#include "state/army.h"
#include "ui/kit/kit.h"

namespace muster {

class PointerArea;

/// One row of a leaderboard.
class RankValues : public Image {
public:
    static constexpr float kHeight = 108;
    static constexpr float kSpacing = 116;

    explicit RankValues(int place) : place(place) {}

    Button* grid_Btn = nullptr;
    Image* rank_Img = nullptr;
    Label* rank_Txt = nullptr;
    Image* rankArrow_Img = nullptr;
    Label* rankArrow_Txt = nullptr;
    Label* level_Txt = nullptr;
    Label* name_Txt = nullptr;
    Label* trophies_Txt = nullptr;

    std::string grid;
    std::vector<ArmyValues> ArmyLevels;
    int playerLevel = 0;

    /// Shows how many places the player has risen, or fallen.
    void SetRankChange(int change);
    /// The player's own row stands out.
    void SetOwn(bool isOwn);

private:
    void Build() override;

    /// From 1.
    int place;
};

struct Leaderboard_Gui : PanelHolder {
    /// All but the view of another player's army.
    Widget* leaderboardCanvasGroup = nullptr;
    TabButton* global_Btn = nullptr;
    TabButton* local_Btn = nullptr;
    Button* back_Btn = nullptr;

    ScrollView* globalCanvasGroup = nullptr;
    Widget* rankGlobalContent = nullptr;
    std::vector<RankValues*> RanksValuesGlobal;
    Widget* globalEmpty = nullptr;
    Widget* localCanvasGroup = nullptr;
    AnimatedWidget* loadingSkeletonGraphic = nullptr;

    Widget* spectatePanel = nullptr;
    PointerArea* spectateSurface = nullptr;
    Button* backSpectate_Btn = nullptr;
    Label* spectatePlayerLevel_Txt = nullptr;
    Label* spectateName_Txt = nullptr;
    Label* spectateTrophies_Txt = nullptr;
};

void LayOut(Leaderboard_Gui& leaderboard_Gui);

/// Shows the first `count` rows of the global list, making those that it lacks, and hides the rest.
void InitLeaderBoardGlobal(Leaderboard_Gui& leaderboard_Gui, size_t count);

}  // namespace muster
