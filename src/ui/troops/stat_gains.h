#pragma once

// Both work on a sheet that already shows the kind's plain values at `level`.

namespace muster {

class StatSheet;
struct TroopKind;

/// Turns green the tiles that the next level changes, and writes the change after their number.
void ShowNextLevelGains(StatSheet& sheet, const TroopKind& kind, int level);

/// Turns green the tiles that differ from the level before.
void MarkLastLevelGains(StatSheet& sheet, const TroopKind& kind, int level);

}  // namespace muster
