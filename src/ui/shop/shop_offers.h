#pragma once

// What the shop sells, and for how many gems.

#include <array>

#include "state/army.h"
#include "state/chests.h"

namespace muster {

enum class ChestPricing { Chest_1 = 80, Chest_2 = 120, Chest_3 = 220, Chest_4 = 550, Chest_5 = 900, Chest_6 = 2500 };
enum class GoldPackPricing { GoldPack_1 = 50, GoldPack_2 = 450, GoldPack_3 = 2000, GoldPack_4 = 3500 };

struct ChestOffer {
    ChestType type;
    ChestPricing price;
    /// It is sold only once a kind of this rarity is unlocked.
    Rarity needs = Rarity::None;
};

struct GoldPack {
    int gold;
    GoldPackPricing price;
};

inline constexpr std::array<ChestOffer, 6> kChestOffers{{
    {ChestType::Chest_1, ChestPricing::Chest_1},
    {ChestType::Chest_2, ChestPricing::Chest_2},
    {ChestType::Chest_3, ChestPricing::Chest_3},
    {ChestType::Chest_4, ChestPricing::Chest_4, Rarity::Epic},
    {ChestType::Chest_5, ChestPricing::Chest_5, Rarity::Epic},
    {ChestType::Chest_6, ChestPricing::Chest_6, Rarity::Legendary},
}};

inline constexpr std::array<GoldPack, 4> kGoldPacks{{
    {1000, GoldPackPricing::GoldPack_1},
    {10000, GoldPackPricing::GoldPack_2},
    {50000, GoldPackPricing::GoldPack_3},
    {100000, GoldPackPricing::GoldPack_4},
}};

}  // namespace muster
