#include <gmock/gmock.h>

#include "app/game_content.h"
#include "app/platform.h"
#include "content/checks.h"
#include "engine/core/data.h"

namespace muster::content {
namespace {

TEST(TroopArtCheck, RefusesNumbersThatTheModelOrClipsDoNotFit) {
    const struct {
        Army army;
        void (*spoil)(TroopKind&);
        const char* complaint;
    } cases[] = {
        {Army::Knight, [](TroopKind& kind) { kind.stats.clientStats.attackInfo_Melee[0].specialAnimID = 2; },
         "no clip for \"attack2\""},
        {Army::Archer, [](TroopKind& kind) { kind.stats.clientStats.attackInfo_Melee.emplace_back(); },
         "0 of AnimationEvent_AttackMelee"},
        {Army::Cannon, [](TroopKind& kind) { kind.stats.clientStats.attackInfo_Ranged[0].projectileStartPos.y += 1; },
         "projectileStartPos"},
        {Army::Catapult, [](TroopKind& kind) { kind.stats.clientStats._speed = 1; }, "no clip for \"walk\""},
        {Army::Dragon, [](TroopKind& kind) { kind.cellType = CellType::_1x1; }, "may have 600"},
    };
    const Platform platform{LaunchOptions()};
    GameContent content;
    for (const auto& each : cases) {
        TroopKind& kind = *std::ranges::find(content.troops.kinds, each.army, &TroopKind::army);
        const TroopKind sound = kind;
        each.spoil(kind);
        EXPECT_THAT([&] { CheckTroopArt(content); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.complaint)));
        kind = sound;
    }
}

}  // namespace
}  // namespace muster::content
