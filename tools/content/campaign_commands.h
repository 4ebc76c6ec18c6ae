#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/level_values.h"

// The subcommands for authoring levels and sieges (docs/campaign.md). They print to standard output.

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::content {

/// Lists every level with its troops, power and difficulty. False if one's set-up is wrong.
bool ListLevels(const GameContent& content);

/// Lists every siege with its garrison, waves and cool-down. False if one's set-up is wrong.
bool ListSieges(const GameContent& content);

/// The level that a troop stands at where nobody has said which; `content check` refuses it.
inline constexpr int kUnsetLevel = 0;

/// A level's `formation` and `army` drawn from a grid text.
struct LevelDraft {
    std::vector<std::string> formation;
    /// One entry a kind, with its level.
    std::vector<ArmyValues> army;
    /// The kinds whose level is `kUnsetLevel`, for the designer to set.
    std::vector<Army> unset;
};

/// Draws the troops of a grid text as a level. Each kind keeps its level in `replaced`, the level that the grid is to
/// replace; any other stands at `kUnsetLevel`. Throws `DataError` where the text holds no troop, is not sound, has
/// troops on each other's cells, or would make a formation that the game cannot read.
LevelDraft LevelFromGrid(const GameContent& content, std::string_view grid, const LevelValues* replaced);

/// Prints `LevelFromGrid` for the level of that number, or for a new level with 0, and warns of the levels to set.
void PrintLevelFromGrid(const GameContent& content, const std::string& grid, int replacedNumber);

}  // namespace muster::content
