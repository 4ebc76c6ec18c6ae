#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace muster {

/// The kinds of chest. The stored chest sequence holds these numbers; the four named for a rarity cost stones.
enum class ChestType {
    Chest_1,
    Chest_2,
    Chest_3,
    Chest_4,
    Chest_5,
    Chest_6,
    Chest_Common,
    Chest_Rare,
    Chest_Epic,
    Chest_Legendary,
    Chest_Crown
};
BOOST_DESCRIBE_ENUM(ChestType, Chest_1, Chest_2, Chest_3, Chest_4, Chest_5, Chest_6, Chest_Common, Chest_Rare,
                    Chest_Epic, Chest_Legendary, Chest_Crown)

/// The chance of each rarity for one card drawn from a chest.
struct CardsPossibilities {
    static constexpr float commonPos = 0.7f;
    static constexpr float rarePos = 0.2f;
    static constexpr float epicPos = 0.08f;
    static constexpr float legendaryPos = 0.02f;
};

/// What one chest holds. Ranges include both ends, and a guarantee holds only once a kind of that rarity is unlocked.
struct CustomChest {
    int totalCards = 0;
    int guaranteedRare = 0;
    int guaranteedEpic = 0;
    /// Any number above 0 guarantees one legendary card.
    int guaranteedLegendary = 0;
    int minGold = 0;
    int maxGold = 0;
    int minGems = 0;
    int maxGems = 0;
    ChestType chestType = ChestType::Chest_1;
    int tierId = 1;
};
BOOST_DESCRIBE_STRUCT(CustomChest, (),
                      (totalCards, guaranteedRare, guaranteedEpic, guaranteedLegendary, minGold, maxGold, minGems,
                       maxGems, chestType, tierId))

/// The chests of one tier.
struct ChestsLevels {
    CustomChest chest_1, chest_2, chest_3, chest_4, chest_5, chest_6;
    CustomChest chest_common, chest_rare, chest_epic, chest_legendary, chest_crown;
};
BOOST_DESCRIBE_STRUCT(ChestsLevels, (),
                      (chest_1, chest_2, chest_3, chest_4, chest_5, chest_6, chest_common, chest_rare, chest_epic,
                       chest_legendary, chest_crown))

}  // namespace muster
