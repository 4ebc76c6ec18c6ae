#pragma once

// Raising a troop kind's level with cards and gold.

#include "state/army.h"

namespace muster {

class Army_Manager;
class PlayerLevel_Manager;

/// Where a kind stands on the way to its next level. At the top level that takes nothing and gives nothing.
struct UpgradeProgress {
    static UpgradeProgress Of(const Army_Manager& army_Manager, Army army);

    Rarity rarity = Rarity::None;
    int level = 1;
    int cards = 0;

    bool AtTop() const { return level >= kMaxTroopLevel; }
    int CardsNeeded() const;
    int GoldNeeded() const;
    int ExpGained() const;
    /// It has the cards for another level, whatever the gold.
    bool IsReady() const { return !AtTop() && cards >= CardsNeeded(); }
    /// There is another level, and cards are missing for it.
    bool IsShort() const { return cards < CardsNeeded(); }
    /// The price in gems of the cards that are missing.
    int GemsForMissingCards() const;
};

/// The gems that one card of that rarity costs.
int GetPriceGemsBasedOnRarity(Rarity rarity);

/// Buys the cards that the kind lacks for its next level, and says whether the gems sufficed.
bool BuyMissingCards(Army_Manager& army_Manager, Army army);

struct UpgradeResult {
    enum Outcome { Done, AtTop, TooFewCards, TooLittleGold };

    Outcome outcome = Done;
    int missingGold = 0;
    int expGained = 0;
    bool playerLevelRose = false;
};

/// Raises the kind by one level and the player by at most one. A refusal changes nothing.
UpgradeResult UpgradeTroop(Army_Manager& army_Manager, PlayerLevel_Manager& playerLevel_Manager, Army army);

}  // namespace muster
