/*
 * Checks the campaign's data across files: maps against the number of levels and sieges, troop
 * kinds against the ways to win them, and sieges against the castle models. The counts come from
 * the parsed progression, while pictures, unlocks and castles are read from the JSON.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "app/game_content.h"
#include "engine/core/data.h"
#include "ui/campaign/map_view.h"

namespace muster {
namespace {

/// The entries of unlocks.json that hand out `kind`.
std::vector<DataNode> UnlocksOf(const DataNode& file, std::string_view kind) {
    std::vector<DataNode> entries;
    for (const char* list : {"LevelTroops", "SiegeTroops", "ArenaTroops"}) {
        if (const auto entry = file[list].Find(kind)) entries.push_back(*entry);
    }
    // The lists above have kinds as keys, so each adds one entry at most; this one holds names,
    // and a name written twice counts twice.
    for (const DataNode& entry : file["SpinTroops"].Items()) {
        if (entry.As<std::string>() == kind) entries.push_back(entry);
    }
    return entries;
}

void CheckEachKindIsWonOnce(const GameContent& content) {
    const DataNode file = DataFile("unlocks.json");
    for (const Army kind : AllKinds()) {
        const std::vector<DataNode> unlocks = UnlocksOf(file, EnumName(kind));
        const bool isStarting = std::ranges::count(content.camp.ArmyAvailableInspector, kind) > 0;
        // The bool adds 0 or 1. A starting kind with no unlock gives 0 + 1 and passes, one that a
        // level also unlocks gives 1 + 1 and fails.
        if (unlocks.size() + isStarting == 1) continue;
        const std::string problem =
            fmt::format("{} must be either a starting kind of camp.json or unlocked in one place", EnumName(kind));
        (unlocks.empty() ? file : unlocks.back()).Fail(problem);
    }
}

/// A map of data/maps, with a stop for each of `stops`, drawn from pictures that there are.
void CheckMap(const std::string& name, std::size_t stops) {
    MapLayout::Load(name, stops);
    for (const DataNode& section : DataFile("maps/" + name + ".json")["sections"].Items()) RequirePicture(section);
}

}  // namespace

void CheckCampaign(const GameContent& content) {
    CheckMap("campaign", content.progression.levels.levels.size());
    CheckMap("sieges", content.progression.sieges.sieges.size());
    CheckEachKindIsWonOnce(content);
    for (const DataNode& siege : DataFile("sieges.json")["sieges"].Items()) RequireModel(siege["castle"]);
}

}  // namespace muster
