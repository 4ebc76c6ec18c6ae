/*
 * Loaded content is altered one number at a time, and the art checks must refuse it with a message
 * on that number. The checks read the content object itself, so each case works on the shared copy
 * and puts it back.
 */
#include <gmock/gmock.h>

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "app/platform.h"
#include "engine/core/data.h"

namespace muster {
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
    };
    const Platform platform{LaunchOptions()};
    GameContent content;
    for (const auto& each : cases) {
        TroopKind& kind = *std::ranges::find(content.troops.kinds, each.army, &TroopKind::army);
        // A full copy, restored after the check, so that the next case meets no change but its
        // own.
        const TroopKind sound = kind;
        each.spoil(kind);
        EXPECT_THAT([&] { CheckTroopArt(content); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.complaint)));
        kind = sound;
    }
    TroopKind& dragon = *std::ranges::find(content.troops.kinds, Army::Dragon, &TroopKind::army);
    // The model stays as it is; the smaller footprint alone must make its triangles too many.
    dragon.cellType = CellType::_1x1;
    EXPECT_THAT([&] { CheckTriangleBudgets(content); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("models/troops/Dragon.json: has")));
    // The Dragon still has its small footprint here, so this also shows that the check for play
    // does not apply the triangle budgets.
    EXPECT_NO_THROW(CheckContentForPlay(content));
}

}  // namespace
}  // namespace muster
