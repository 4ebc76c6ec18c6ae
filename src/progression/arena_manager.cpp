/*
 * Keeps the claims of the trophy road as one stored text, matched to the road's entries by
 * `saveID`. Each operation loads the whole text afresh, and a change writes all of it back, so no
 * copy in memory can go stale.
 */
#include "progression/arena_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/text.h"
#include "engine/store/player_prefs.h"
#include "progression/progression_views.h"
#include "progression/rewards_troops_manager.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

/// One entry of the road's stored text, "Trophy_50|unlocked.Trophy_100|locked.".
struct Claim {
    std::string saveID;
    bool claimed = false;
};

std::vector<Claim> LoadClaims() {
    const std::string text = PlayerPrefs_Saves::LoadRewardsTrophies();
    std::vector<Claim> claims;
    for (const std::string_view piece : Split(text, '.')) {
        const auto fields = Split(piece, '|');
        // A piece without exactly two fields is dropped, and any state but "unlocked" reads as
        // unclaimed.
        if (fields.size() == 2) claims.push_back({std::string(fields[0]), fields[1] == "unlocked"});
    }
    return claims;
}

void SaveClaims(const std::vector<Claim>& claims) {
    std::string text;
    for (const Claim& claim : claims) text += claim.saveID + (claim.claimed ? "|unlocked." : "|locked.");
    PlayerPrefs_Saves::SaveRewardsTrophies(text);
    PlayerPrefs::Save();
}

}  // namespace

Arena_Manager::Arena_Manager(const ArenaContent& content)
    : Rewards(content.dailyWins), RewardsTrophies(content.trophyRoad) {}

void Arena_Manager::ArenaRewardsTrophies_Creation() {
    // The troops have to be on the road before the loop below, or they would get no stored claim.
    rewardsTroops_Manager->SetArenaRewardsTroops();

    std::vector<Claim> claims = LoadClaims();
    const std::size_t storedCount = claims.size();
    for (const RewardTrophies& entry : RewardsTrophies) {
        // The search includes claims added in this loop, so two entries with one `saveID` are
        // stored once.
        if (std::ranges::count(claims, entry.saveID, &Claim::saveID) == 0) claims.push_back({entry.saveID});
    }
    // Claims are only added here, so an equal count means nothing changed and the write can be
    // skipped.
    if (claims.size() != storedCount) SaveClaims(claims);
}

bool Arena_Manager::IsRewardTrophiesUnlocked(std::string_view saveID) const {
    return std::ranges::any_of(LoadClaims(),
                               [&](const Claim& claim) { return claim.claimed && claim.saveID == saveID; });
}

void Arena_Manager::UnlockRewardTrophies(std::string_view saveID) {
    std::vector<Claim> claims = LoadClaims();
    // Earlier claims stay claimed, and an id that is not stored changes none.
    for (Claim& claim : claims) claim.claimed = claim.claimed || claim.saveID == saveID;
    SaveClaims(claims);

    const auto entry = std::ranges::find(RewardsTrophies, saveID, &RewardTrophies::saveID);
    if (entry == RewardsTrophies.end()) return;
    const bool claimed = IsRewardTrophiesUnlocked(saveID);
    const bool reached = PlayerPrefs_Saves::LoadTrophiesMax() >= entry->rewardTrophies;
    // The card is addressed by its place in `RewardsTrophies`. With a best count of 120, an
    // unclaimed entry at 100 is marked as ready to claim, and a claimed one is not.
    view->SetRewardTrophiesMarks(static_cast<int>(entry - RewardsTrophies.begin()), claimed, reached && !claimed);
}

}  // namespace muster
