/*
 * Loads the backend settings, then asks a League made from the house armies for its top list and
 * reads every army on it back with ReadOutsideArmy, so that an army that does not fit the field
 * fails here.
 */
#include "app/game_content.h"
#include "content/checks.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "local_services/league.h"
#include "online/game_server/outside_army.h"

namespace muster::content {

void CheckOnline(const GameContent& content) {
    DataNode::Load(DataPath("local_services/backend_settings.json"));
    const local_services::AccountBook nobody("");
    const local_services::HouseArmies armies(content.troops);
    const KeyValues top = local_services::League(nobody, armies).Top({});
    // Entry i of both lists describes the same army, so they must be equally long.
    const auto grids = top.GetTextArray("LEADERBOARD_GRID");
    const auto summaries = top.GetTextArray("LEADERBOARD_ARMY_LEVELS");
    for (size_t i = 0; i < grids.size(); ++i) {
        if (!ReadOutsideArmy(grids[i], summaries[i], content.troops)) {
            throw DataError("local_services/house_armies.json: the army " + summaries[i] + " does not fit the field");
        }
    }
}

}  // namespace muster::content
