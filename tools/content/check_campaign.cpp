/*
 * Checks that the campaign's maps, unlocks and sieges agree with each other. The two maps are
 * loaded with the number of levels and of sieges, every kind must be won in exactly one way, and
 * each siege's castle must have a model file.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "app/game_content.h"
#include "content/checks.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "ui/campaign/map_view.h"

namespace muster::content {
namespace {

void CheckEachKindIsWonOnce(const GameContent& content) {
    const std::vector<RewardTroop> unlocks = content.progression.unlocks.All();
    for (const Army kind : AllKinds()) {
        // Adds the starting kinds and the unlocks together. A sum of 0 means the kind can never be
        // won, and 2 that it is given twice, so both are refused.
        const auto ways = std::ranges::count(content.camp.ArmyAvailableInspector, kind) +
                          std::ranges::count(unlocks, EnumName(kind), &RewardTroop::title);
        if (ways == 1) continue;
        throw DataError(
            fmt::format("unlocks.json: {} must be either a starting kind or unlocked in one place", EnumName(kind)));
    }
}

}  // namespace

void CheckCampaign(const GameContent& content) {
    const std::vector<SiegeValues>& sieges = content.progression.sieges.sieges;
    MapLayout::Load("campaign", content.progression.levels.levels.size());
    MapLayout::Load("sieges", sieges.size());
    CheckEachKindIsWonOnce(content);
    for (const SiegeValues& siege : sieges) {
        if (std::filesystem::exists(DataPath("models/" + siege.castle + ".json"))) continue;
        throw DataError(fmt::format("sieges.json: the castle of {} is no model: {}", siege.nameKey, siege.castle));
    }
}

}  // namespace muster::content
