#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "progression/chest_possibilities.h"
#include "progression/test_unlock.h"
#include "state/chests.h"

namespace muster {

class Army_Manager;

/// The chests as authored in data/chests.json.
struct ChestContent {
    std::array<ChestsLevels, 5> tiers;
    ChestPossibilities sequence;
};

/// The member of a tier's set that defines that kind of chest.
CustomChest ChestsLevels::* ChestSlot(ChestType type);

/// Finds chest definitions by reward id and tier, and opens them into gold, gems and cards of the unlocked kinds.
/// It credits nothing: the caller adds what the contents text lists.
class ChestManager : public Component {
public:
    explicit ChestManager(const ChestContent& content);

    Army_Manager* army_Manager = nullptr;
    TestUnlock testUnlock;

    /// Opens a chest and returns its contents as a reward text. `isRandom` moves the chest sequence on.
    std::string OpenChestByName(std::string_view chestName, int tierID, bool isRandom);
    std::string OpenCustomChest(const CustomChest& chestToUnlock);

    /// The definition to show for a chest; the tier's `chest_1` for a name that is none of the ten on sale.
    const CustomChest& GetChestByName(std::string_view chestName, int tierID) const;

    /// The definitions of tier 2 to 5; those of tier 1 for any other number.
    const ChestsLevels& GetChestsLevelsByLevel(int level) const;

    /// What the next random chest will be.
    ChestType GetNextChestType() const;

    /// What the random chest opened last was.
    ChestType GetPreviousChestType() const;

    void IncreaseSequenceIndex();

    void Awake() override;

private:
    void TestUnlockCards(Army kind, int cards);
    bool IsInSequence(int index) const;

    const std::array<ChestsLevels, 5>& tiers;
    ChestPossibilities chestPossibilities;
};

}  // namespace muster
