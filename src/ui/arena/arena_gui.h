#pragma once

#include <array>
#include <vector>

#include "state/environment_type.h"
#include "ui/kit/kit.h"

namespace muster {

class TextInput;

/// One of the five arenas, as the panel presents it.
struct ArenaLook {
    const char* title;
    const char* picture;
    EnvironmentType environment;
    /// The ground of its stretch of the trophy road.
    Color color;
};

/// In the order of the trophy divisions.
inline constexpr std::array<ArenaLook, 5> kArenas{{
    {"Forest Arena", "arena_forest", EnvironmentType::Forest, Color::Hex(0x4F9A3C)},
    {"Swamp Arena", "arena_swamp", EnvironmentType::Swamp, Color::Hex(0x3F7F72)},
    {"Desert Arena", "arena_desert", EnvironmentType::Desert, Color::Hex(0xD19A48)},
    {"Volcano Arena", "arena_volcano", EnvironmentType::Volcano, Color::Hex(0xB0452C)},
    {"Ice Arena", "arena_ice", EnvironmentType::Ice, Color::Hex(0x5FA9DB)},
}};

/// The reward for one of the day's wins.
class DailyRewardSlot : public Image {
public:
    explicit DailyRewardSlot(int win) : Image("cell_brown"), win(win) {}

    Image* picture = nullptr;
    Label* amount = nullptr;
    Widget* receivedMark = nullptr;
    /// Frames the reward of the next win.
    Image* nextMark = nullptr;

private:
    void Build() override;

    int win;
};

/// A reward on the trophy road.
class RoadCard : public Image {
public:
    RoadCard() : Image("cell_brown") {}

    Image* picture = nullptr;
    Label* amount = nullptr;
    Label* threshold = nullptr;
    Widget* claimedMark = nullptr;
    Widget* lockedMark = nullptr;
    Button* claim_Btn = nullptr;

private:
    void Build() override;
};

/// Where an arena begins on the trophy road.
class RoadSection : public Widget {
public:
    explicit RoadSection(const ArenaLook& arena) : arena(arena) {}

    Label* threshold = nullptr;
    /// The arena's stretch of the road, which starts here.
    Image* ground = nullptr;

private:
    void Build() override;

    const ArenaLook& arena;
};

struct Arena_Gui : PanelHolder {
    /// Everything but the name form and the search overlay.
    Widget* arenaPanel = nullptr;
    /// The arena's picture, the daily rewards and the buttons.
    Widget* inspectPanel = nullptr;
    Button* back_Btn = nullptr;
    Button* searchBattle_Btn = nullptr;
    Button* arenaLeaderboard_Btn = nullptr;
    Image* arena_Img = nullptr;
    Image* arenaGlow = nullptr;
    Label* arenaTitle_Txt = nullptr;

    ProfileBadge* profile = nullptr;
    Label* arenaName_Txt = nullptr;
    Label* arenaTrophies_Txt = nullptr;
    Label* arenaPlayerLevel_Txt = nullptr;
    Label* arenaExpInfo_Txt = nullptr;
    Image* arenaExpForeground = nullptr;

    Label* infoTitle_Txt = nullptr;
    std::vector<DailyRewardSlot*> RewardRects;

    ScrollView* roadScroll = nullptr;
    /// The road itself. Its origin is at no trophies, and a unit along it is one trophy.
    Widget* rewardsTrophiesContent_Rect = nullptr;
    ProgressBar* progress_Rect = nullptr;
    Image* Trophy_Img = nullptr;
    /// In the order of `kArenas`.
    std::vector<RoadSection*> ArenaRects;
    std::vector<RoadCard*> RewardsTrophiesRects;

    Widget* searchBattlePanel = nullptr;
    AnimatedWidget* searchAnimation = nullptr;
    Button* closeSearchBattle_Btn = nullptr;

    Widget* usernamePanel = nullptr;
    TextInput* usernameInputField = nullptr;
    Button* username_Btn = nullptr;
    Button* closeUserName_Btn = nullptr;
    Widget* blockPanel = nullptr;
    Widget* loadingCanvasGroup = nullptr;
};

void LayOut(Arena_Gui& arena_Gui);

/// Makes the road long enough for `trophies`.
void SetRoadLength(const Arena_Gui& arena_Gui, float trophies);

}  // namespace muster
