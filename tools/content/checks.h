#pragma once

namespace muster {

struct GameContent;

}  // namespace muster

namespace muster::content {

/// Runs every check of data/, the game's and the artists', logging each one that fails. True if all pass.
bool CheckContent(const GameContent& content);

/// The data of the stand-ins for the online services, which the game itself never reads.
void CheckOnline(const GameContent& content);

/// Logs where each layout puts each camp, then checks that none overlap.
void ListCamps(const GameContent& content);

}  // namespace muster::content
