#pragma once

namespace muster {

struct GameContent;

/// Runs every check of data/, logging each one that fails. True if all pass.
bool CheckContent(const GameContent& content);

// The checks, a file each. Each throws DataError at its first complaint.
void CheckSounds(const GameContent& content);

}  // namespace muster
