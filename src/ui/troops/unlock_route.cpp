/*
 * Looks up an icon name and a title pattern for a reward system in one shared switch, so both
 * public functions fall back to empty text for a system without a route.
 */
#include "ui/troops/unlock_route.h"

#include <fmt/core.h>

namespace muster {
namespace {

struct Route {
    const char* icon = "";
    const char* title = "";
};

Route RouteOf(RewardTroopSystem system) {
    switch (system) {
        case RewardTroopSystem::ArenaSystem: return {"info_arena", "Reach {} Trophies! "};
        case RewardTroopSystem::SiegeSystem: return {"info_siege", "Complete Siege {}"};
        case RewardTroopSystem::LevelSystem: return {"info_level", "Complete Challenge {}"};
        case RewardTroopSystem::SpinSystem: return {"info_spin", "Unlock At Spin!"};
        default: return {};
    }
}

}  // namespace

Sprite GetRewardInfoBasedOnSystem(RewardTroopSystem rewardSystem) {
    return RouteOf(rewardSystem).icon;
}

std::string GetInfoRewardTitle(RewardTroopSystem system, int targetIndex) {
    // `fmt::runtime` is needed because the pattern is chosen at run time. Siege with index 3 gives
    // "Complete Siege 3"; the spin title has no braces, so the index is ignored.
    return fmt::format(fmt::runtime(RouteOf(system).title), targetIndex);
}

}  // namespace muster
