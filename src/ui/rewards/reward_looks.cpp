/*
 * Maps a reward id to its picture, colour, title and rarity, so that tiles, cards and the large
 * picture agree. Currencies are matched first, then chests, and what is left is tried as the name
 * of a troop kind; an id that matches nothing gets an empty or neutral answer, not an error.
 */
#include "ui/rewards/reward_looks.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/text.h"
#include "progression/reward_text.h"
#include "ui/kit/general_gui.h"
#include "ui/portraits/portraits.h"

namespace muster {

Sprite GetRewardSpriteBasedOnID(std::string_view rewardID) {
    if (rewardID == RewardsID::RewardIdGold) return general_Gui.goldSR;
    if (rewardID == RewardsID::RewardIdGems) return general_Gui.gemSR;
    if (rewardID == RewardsID::RewardIdRandom) return general_Gui.random;
    // A chest's sprite is its id in lower case. The rewards panel adds \"_open\" to this name for
    // the open chest, so the two have to keep the same pattern.
    if (IsChestID(rewardID)) return ToLower(rewardID);
    const std::optional<Army> kind = KindFromName(rewardID);
    return kind ? PortraitSprite(*kind, Portrait::Reward) : "";
}

Color GetColorBasedOnID(std::string_view rewardID, Rarity rarity) {
    if (rewardID == RewardsID::RewardIdGold) return general_Gui.goldColor;
    if (rewardID == RewardsID::RewardIdGems) return general_Gui.gemsColor;
    // Without a rarity the colour has an alpha of 0, so whatever is tinted with it vanishes.
    // Callers that want a chest to glow have to choose a colour themselves.
    return rarity == Rarity::None ? Color{0, 0, 0, 0} : general_Gui.ColorOf(rarity);
}

std::string GetChestTitle(std::string_view rewardID) {
    static const std::map<std::string_view, std::string_view> titles{
        {RewardsID::RewardIdChest_1, "Silver Chest"},
        {RewardsID::RewardIdChest_2, "Gold Chest"},
        {RewardsID::RewardIdChest_3, "Rare Chest"},
        {RewardsID::RewardIdChest_4, "Epic Chest"},
        {RewardsID::RewardIdChest_5, "Mythic Chest"},
        {RewardsID::RewardIdChest_6, "Zenthar Chest"},
        {RewardsID::RewardIdChest_Common, "Stone Chest - Common"},
        {RewardsID::RewardIdChest_Rare, "Stone Chest - Rare"},
        {RewardsID::RewardIdChest_Epic, "Stone Chest - Epic"},
        {RewardsID::RewardIdChest_Legendary, "Stone Chest - Legendary"},
    };
    const auto title = titles.find(rewardID);
    return title == titles.end() ? "" : std::string(title->second);
}

Rarity RarityOfReward(std::string_view rewardID) {
    // Gold, gems and chests name no kind, so they fall through to `Army::None`.
    return RarityOf(KindFromName(rewardID).value_or(Army::None));
}

std::string TimesText(int count) {
    return fmt::format("x{}", count);
}

}  // namespace muster
