#pragma once

#include <boost/describe/enum.hpp>

namespace muster {

/// The panel in front, or `Between` during a transition.
BOOST_DEFINE_ENUM_CLASS(WhichGuiIsOpen, Between, Camp_Gui, Arena_Gui, Username, Siege_Gui, TimeSkip_Gui, Levels_Gui,
                        FlagsShop_Gui, Upgrade_Gui, Shop_Gui, Extras_Gui, Collection_Gui, PrepareLevels_Gui,
                        PrepareSiege_Gui, UpgradeCard_Gui, Game_Gui, Results_Gui, ChestInfo_Gui, MessageShop,
                        LevelUpCard, PowerUp, ResetConfirm, Leaderboard_Gui, LeaderboardSpectate_Gui, Settings_Gui)

}  // namespace muster
