#pragma once

#include "army/camp_content.h"
#include "battle/battle_content.h"
#include "progression/challenge_script.h"
#include "progression/extras_content.h"
#include "progression/player_level_manager.h"
#include "progression/progression_content.h"
#include "state/troop_kind.h"
#include "ui/environment/place.h"

namespace muster {

/// The authored rules and numbers of the game. Making one reads and checks them, and throws DataError.
struct GameContent {
    TroopRoster troops = LoadTroopRoster();
    CampContent camp = LoadCampContent();
    ExtrasContent extras = LoadExtrasContent();
    BattleContent battle = LoadBattleContent();
    std::vector<PlayerLevelValues> playerLevels = LoadPlayerLevels();
    std::vector<ChallengeValues> challenges = LoadChallenges();
    Places places = LoadPlaces();
    ProgressionContent progression = LoadProgressionContent(troops);
};

}  // namespace muster
