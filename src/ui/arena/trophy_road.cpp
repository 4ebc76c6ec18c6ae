/*
 * Lays out the trophy road once and then keeps its progress and reward marks up to date. `Init`
 * places the arenas, adds a card for each reward and sets the road's length; `Refresh` can then
 * run whenever trophies change. Positions along the road are trophy counts, so they can be
 * compared directly. Progress is measured by the most trophies ever held, so losses do not lock a
 * reward again.
 */
#include "ui/arena/trophy_road.h"

#include <algorithm>

#include "progression/arena_manager.h"
#include "progression/player_level_manager.h"
#include "state/player_prefs_saves.h"
#include "ui/arena/arena_gui.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

constexpr std::array kDivisions{PlayerLevel_Manager::division1, PlayerLevel_Manager::division2,
                                PlayerLevel_Manager::division3, PlayerLevel_Manager::division4,
                                PlayerLevel_Manager::division5};

void PlaceOnRoad(Widget& item, float trophies) {
    item.PlaceAt({trophies, 110});
    item.SetScale(0.95f);
}

}  // namespace

const ArenaLook& ArenaOf(int trophies) {
    // Tiers count from 1 and `kArenas` from 0, so tier 1 gives the first arena. A tier outside the
    // table makes `at` throw.
    return kArenas.at(static_cast<size_t>(PlayerLevel_Manager::TierOfTrophies(trophies)) - 1);
}

TrophyRoad::TrophyRoad(Ui_Manager& ui) : PanelFamily(ui, SetUpStep::Arena), arena_Gui(*ui.arena_Gui) {}

void TrophyRoad::Init() {
    // The order matters: setting the length reads the arenas' positions, and `Refresh` needs the
    // bar's final width and the finished cards.
    SetArenasRects();
    SetArenaRewardsTrophies();
    Refresh();
}

void TrophyRoad::Refresh() {
    SetArenaInfoBasedOnTrophies();
    SetProgressBasedOnTrophies();
    UpdateArenaRewardsTrophies();
}

void TrophyRoad::SetArenasRects() {
    for (size_t i = 0; i < kDivisions.size(); ++i) {
        PlaceOnRoad(*arena_Gui.ArenaRects[i], kDivisions[i]);
        arena_Gui.ArenaRects[i]->threshold->SetNumber(RoundToInt(kDivisions[i]));
    }
}

void TrophyRoad::SetArenaRewardsTrophies() {
    // The road reaches at least to the last division, and further if a reward lies beyond it.
    float length = kDivisions.back();
    for (const RewardTrophies& entry : ui.arena_Manager->RewardsTrophies) {
        // Each call appends cards, so this runs only from `Init`. The cards keep the order of
        // `RewardsTrophies`, which lets the update pair them by index.
        RoadCard& card =
            *Make<RoadCard>().BIND(arena_Gui.RewardsTrophiesRects).In(*arena_Gui.rewardsTrophiesContent_Rect);
        card.name = entry.reward.rewardID + " Trophies";
        card.picture->sprite = GetRewardSpriteBasedOnID(entry.reward.rewardID);
        card.amount->text = TimesText(entry.reward.rewardNumber);
        card.threshold->SetNumber(entry.rewardTrophies);
        PlaceOnRoad(card, static_cast<float>(entry.rewardTrophies));
        // The handler holds its own copy of the entry, so it does not depend on the list's
        // storage.
        OnClick(card.claim_Btn, [this, entry] { Claim(entry); });
        length = std::max(length, card.localPosition.x);
    }
    SetRoadLength(arena_Gui, length);
    // The cards were added after the trophy, which has to be moved to the end to stay on top of
    // them.
    arena_Gui.Trophy_Img->SetAsLastSibling();
}

void TrophyRoad::SetArenaInfoBasedOnTrophies() {
    const ArenaLook& arena = ArenaOf(PlayerPrefs_Saves::LoadTrophiesMax());
    arena_Gui.arenaTitle_Txt->text = arena.title;
    arena_Gui.arena_Img->sprite = arena.picture;
    arena_Gui.arenaGlow->color = arena.color;
}

void TrophyRoad::SetProgressBasedOnTrophies() {
    const float width = arena_Gui.progress_Rect->Width();
    // Clamped so that the trophy stops at the road's end. On a road of 4000, a best of 1000 fills
    // a quarter and 5000 fills it all.
    const float reached = std::clamp(static_cast<float>(PlayerPrefs_Saves::LoadTrophiesMax()), 0.0f, width);
    arena_Gui.progress_Rect->fill->fillAmount = reached / width;
    arena_Gui.Trophy_Img->PlaceAt({reached, 5});
}

void TrophyRoad::UpdateArenaRewardsTrophies() {
    const int best = PlayerPrefs_Saves::LoadTrophiesMax();
    for (int i = 0; i < std::ssize(arena_Gui.RewardsTrophiesRects); ++i) {
        const RewardTrophies& entry = ui.arena_Manager->RewardsTrophies[i];
        // Reaching the exact number is enough: a best of 300 opens the reward at 300.
        const bool reached = best >= entry.rewardTrophies;
        const bool claimed = ui.arena_Manager->IsRewardTrophiesUnlocked(entry.saveID);
        arena_Gui.RewardsTrophiesRects[i]->lockedMark->SetActive(!reached);
        SetRewardTrophiesMarks(i, claimed, reached && !claimed);
    }
}

void TrophyRoad::SetRewardTrophiesMarks(int roadIndex, bool claimed, bool claimable) {
    const RoadCard& card = *arena_Gui.RewardsTrophiesRects.at(roadIndex);
    card.claimedMark->SetActive(claimed);
    card.claim_Btn->SetActive(claimable);
}

void TrophyRoad::ScrollToNext() {
    // Falls back on the trophy if nothing waits to be claimed. With claimable cards at 200 and 600
    // and the trophy at 900, the view centres on 200, the earliest.
    const Widget* next = arena_Gui.Trophy_Img;
    for (const RoadCard* card : arena_Gui.RewardsTrophiesRects) {
        if (card->claim_Btn->ActiveSelf() && card->localPosition.x < next->localPosition.x) next = card;
    }
    arena_Gui.roadScroll->CenterOn(*next);
}

void TrophyRoad::Claim(const RewardTrophies& entry) {
    ui.rewards->GetArenaReward(entry.reward, *arena_Gui.thisCanvas);
    // The `saveID` is the key by which `UpdateArenaRewardsTrophies` asks whether a reward has been
    // claimed.
    ui.arena_Manager->UnlockRewardTrophies(entry.saveID);
}

}  // namespace muster
