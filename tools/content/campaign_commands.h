#pragma once

#include <string>

// The subcommands for authoring levels and sieges (docs/campaign.md). They print to standard output.

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::content {

/// Lists every level with its troops, power and difficulty. False if one's set-up is wrong.
bool ListLevels(const GameContent& content);

/// Lists every siege with its garrison, waves and cool-down. False if one's set-up is wrong.
bool ListSieges(const GameContent& content);

/// Prints a grid text as the `formation` and `army` of a level. Throws if the text is not sound.
void PrintLevelFromGrid(const GameContent& content, const std::string& grid);

}  // namespace muster::content
