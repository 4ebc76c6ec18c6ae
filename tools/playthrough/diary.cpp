/*
 * Gathers the story of a playthrough and prints it as Markdown tables. Levels and sieges share one
 * way of noting a try, which folds it into the entry for that index, so an entry holds the first
 * day, the last day and the state of the army at the latest try. The caller moves `day` on; the
 * notes only read it.
 */
#include "playthrough/diary.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/main_scene.h"
#include "army/army_manager.h"
#include "engine/core/log.h"
#include "progression/level_manager.h"
#include "progression/siege_manager.h"

namespace muster::playthrough {
namespace {

/// The mean level of the troops on the camp grid, by their power.
float TroopLevel(const Army_Manager& army) {
    // Weighted by cost: two troops of cost 3 at level 4 and one of cost 6 at level 1 give (24 + 6)
    // / 12 = 2.5.
    int sum = 0;
    for (const ArmyInspector& kind : army.GetArmyInspectorValues())
        sum += kind.currentCount * kind.armyCost * kind.level;
    return static_cast<float>(sum) / static_cast<float>(army.currentArmy);
}

}  // namespace

void Diary::NoteLevel(const MainScene& scene, int index, bool won) {
    // The subscript creates a blank entry at the first try, which Note recognises by its 0 tries.
    Note(levels[index], scene, scene.level_Manager->LevelsValues.at(index).name, won);
}

void Diary::NoteSiege(const MainScene& scene, int index, bool won) {
    Note(sieges[index], scene, scene.siege_Manager->GetDisplayName(index), won);
}

void Diary::Note(Entry& entry, const MainScene& scene, const std::string& name, bool won) const {
    const int firstDay = entry.tries == 0 ? day : entry.firstDay;
    // The new entry is built in full before it replaces the old one, so the old count can be read
    // here. Tries on days 2 and 5 leave first day 2, last day 5 and 2 tries, which the table shows
    // as 3 days stuck.
    entry = {name, firstDay, day, entry.tries + 1, scene.army_Manager->currentArmy, TroopLevel(*scene.army_Manager)};
    // Reads the count after the update, so the winning try is included.
    if (won) LogInfo("Day {}: {} fell at try {}", day, name, entry.tries);
}

void Diary::NoteMilestone(const std::string& milestone) {
    const auto isKnown = [&](const auto& noted) { return noted.first == milestone; };
    if (std::ranges::none_of(milestones, isKnown)) milestones.emplace_back(milestone, day);
}

std::vector<int> Diary::LevelTries() const {
    std::vector<int> tries;
    // Follows the map's order by index. A level that was never tried has no entry, so a position
    // here equals the level's index only while none has been skipped.
    for (const auto& [index, entry] : levels) tries.push_back(entry.tries);
    return tries;
}

std::string Diary::Table(const std::string& heading, const Entries& entries) {
    std::string table = fmt::format("| {} | tries | day | days stuck | power | troop level |\n", heading);
    table += "|---|--:|--:|--:|--:|--:|\n";
    for (const auto& [index, entry] : entries) {
        // Indices count from 0, but the table numbers its rows from 1.
        table += fmt::format("| {}. {} | {} | {} | {} | {} | {:.1f} |\n", index + 1, entry.name, entry.tries,
                             entry.lastDay, entry.lastDay - entry.firstDay, entry.power, entry.troopLevel);
    }
    return table;
}

std::string Diary::Report() const {
    std::string report = Table("level", levels) + "\n" + Table("siege", sieges) + "\n| milestone | day |\n|---|--:|\n";
    for (const auto& [milestone, reached] : milestones) report += fmt::format("| {} | {} |\n", milestone, reached);
    return report;
}

}  // namespace muster::playthrough
