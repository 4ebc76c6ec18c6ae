/*
 * Checks that bad prices and wheel slots are refused with a message that points to them, and that
 * a roll picks the right wheel slot.
 */
#include "progression/extras_content.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {
namespace {

TEST(ExtrasContent, RefusesBadPricesAndWheelsByField) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"op": "replace", "path": "/chestEpicPrice", "value": 0})", "chestEpicPrice"},
        {R"({"op": "replace", "path": "/spinFreeTimes", "value": 0})", "spinFreeTimes"},
        {R"({"op": "replace", "path": "/spinSuperPrice", "value": -5})", "spinSuperPrice"},
        {R"({"op": "remove", "path": "/SpinnerRewards/5"})", "six slots"},
        {R"({"op": "replace", "path": "/SpinnerRewards/1/spinReward", "value": "Glod x5"})", "spinReward"},
        {R"({"op": "replace", "path": "/SpinnerSuperRewards/0/spinReward", "value": "Gold x5"})", "troop kind"},
    };
    // The unchanged file has to load first; otherwise a refusal below might not come from the
    // patch. Patching returns a changed copy, so each fault starts from sound data.
    const DataNode sound = DataNode::Load(DataPath("extras.json"));
    EXPECT_NO_THROW(ReadExtrasContent(sound));
    for (const auto& [change, complaint] : faults) {
        const auto patch = nlohmann::ordered_json::array({nlohmann::ordered_json::parse(change)});
        const DataNode broken = DataNode::Parse(sound.Json().patch(patch).dump(), "extras.json");
        EXPECT_THAT([&] { ReadExtrasContent(broken); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

TEST(ExtrasContent, ARollFallsOnTheFirstSlotWhoseRunningSumReachesIt) {
    WheelSlots slots;
    slots[0].possibility = 0.25f;
    slots[2].possibility = 0.25f;
    slots[5].possibility = 0.25f;
    // The running sums are 0.25, 0.25, 0.5, 0.5, 0.5 and 0.75. A roll of 0.25 still belongs to
    // slot 0, 0.26 passes over the empty slot 1 to slot 2, and 0.76 is beyond the last sum and
    // falls back to slot 0. Quarters are exact in binary, so the edges can be tested with
    // equality.
    for (const auto& [roll, slot] : {std::pair{0.0f, 0}, {0.25f, 0}, {0.26f, 2}, {0.75f, 5}, {0.76f, 0}}) {
        EXPECT_EQ(GetNextSpinnerGift(slots, roll), slot) << roll;
    }
}

}  // namespace
}  // namespace muster
