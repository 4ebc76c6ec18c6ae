/*
 * Turns the amounts per kind into a shuffled chest order and stores it as numbers, each followed
 * by a bar. Init reads the stored text first and shuffles only when no chest comes out of it, so a
 * stored order survives restarts.
 */
#include "progression/chest_possibilities.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/store/player_prefs.h"
#include "state/general_functions.h"
#include "state/player_prefs_saves.h"

namespace muster {

void ChestPossibilities::Init() {
    LoadSequence(PlayerPrefs_Saves::LoadChestSequence());
    if (!chestList.empty()) return;
    PlayerPrefs_Saves::SaveChestSequence(GenerateSequence());
    PlayerPrefs::Save();
}

std::string ChestPossibilities::GenerateSequence() {
    chestList.clear();
    for (std::size_t kind = 0; kind < amounts.size(); ++kind) {
        chestList.insert(chestList.end(), std::max(amounts[kind], 0), static_cast<ChestType>(kind));
    }
    GeneralFunctions::ShuffleList(chestList);

    std::string text;
    for (const ChestType chest : chestList) text += std::to_string(static_cast<int>(chest)) + '|';
    return text;
}

void ChestPossibilities::LoadSequence(std::string_view str) {
    chestList.clear();
    auto parts = Split(str, '|');
    // In a text such as "2|0|" the last part is only what follows the final bar.
    parts.pop_back();
    for (const std::string_view part : parts) {
        const int kind = ParseInt(part).value_or(-1);
        // Text that is no number becomes -1 and is skipped, like a kind outside amounts.
        if (kind >= 0 && kind < std::ssize(amounts)) chestList.push_back(static_cast<ChestType>(kind));
    }
}

}  // namespace muster
