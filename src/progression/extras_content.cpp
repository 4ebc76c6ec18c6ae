/*
 * Reads chest prices and the two wheels from a data file, checking values as they are read, and
 * turns a roll into a wheel slot. LoadExtrasContent only finds the file; the checks are in
 * ReadExtrasContent, which takes any node.
 */
#include "progression/extras_content.h"

#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "progression/progression_content.h"

namespace muster {
namespace {

int ReadPositive(const DataNode& node) {
    const int number = node.As<int>();
    node.Require(number >= 1, "must be 1 or more");
    return number;
}

WheelSlots ReadWheel(const DataNode& node) {
    WheelSlots slots;
    const std::vector<DataNode> items = node.Items();
    // The loop below indexes the items by slot, so their number must be settled first.
    node.Require(items.size() == slots.size(), "must have six slots");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        items[i].AllowOnly({"spinReward", "possibility"});
        slots[i].spinReward = LoadReward(items[i]["spinReward"]);
        slots[i].possibility = items[i]["possibility"].As<float>();
        items[i]["possibility"].Require(slots[i].possibility >= 0, "must not be negative");
    }
    return slots;
}

}  // namespace

int ExtrasContent::ChestPrice(Rarity rarity) const {
    // The rarity's number is the index, so the prices must stand in the order of the enum. Number
    // 0 has a price of 0, and at throws for a number past the end.
    return std::array{0, chestCommonPrice, chestRarePrice, chestEpicPrice, chestLegendaryPrice}.at(
        static_cast<int>(rarity));
}

ExtrasContent LoadExtrasContent() {
    return ReadExtrasContent(DataNode::Load(DataPath("extras.json")));
}

ExtrasContent ReadExtrasContent(const DataNode& file) {
    ExtrasContent content{
        .chestCommonPrice = ReadPositive(file["chestCommonPrice"]),
        .chestRarePrice = ReadPositive(file["chestRarePrice"]),
        .chestEpicPrice = ReadPositive(file["chestEpicPrice"]),
        .chestLegendaryPrice = ReadPositive(file["chestLegendaryPrice"]),
        .SpinnerRewards = ReadWheel(file["SpinnerRewards"]),
        .SpinnerSuperRewards = ReadWheel(file["SpinnerSuperRewards"]),
        .spinFreeTimes = ReadPositive(file["spinFreeTimes"]),
        .spinSuperPrice = ReadPositive(file["spinSuperPrice"]),
    };
    file["SpinnerSuperRewards"].Require(KindFromName(content.SpinnerSuperRewards[0].spinReward.rewardID).has_value(),
                                        "must have a troop kind in its first slot");
    return content;
}

int GetNextSpinnerGift(const WheelSlots& slots, float roll) {
    float sum = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        sum += slots[i].possibility;
        if (roll <= sum) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace muster
