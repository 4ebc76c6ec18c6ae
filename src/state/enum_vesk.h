#pragma once

#include <boost/describe/enum.hpp>

/// The enumerations of the backend protocol. Their member names are what travels.
namespace muster::EnumVesk {

BOOST_DEFINE_ENUM_CLASS(NetEntity, user, settings, troop, leaderboard, action, chest, fight)

BOOST_DEFINE_ENUM_CLASS(NetAction, create, login, upgradeTroop, upgradeField, addCoins, addGems, set_army_data,
                        select_army, set_siege_data, get_player_settings, info, get_game_settings, get_all_settings,
                        settings, users, level_up, unlock, alltime, by_country, by_guild, complete_challenge,
                        start_challenge, set_data, reset, purchase, open, get_siege_countdown_time,
                        siege_countdown_reset, siege_countdown_decrease, fight, start_siege_countdown, add_rewards,
                        complete, cancel_fight, set_name, endurance_purchase, time)

/// Which family of backend values a bound label shows.
BOOST_DEFINE_ENUM_CLASS(TypeOfSettings, Game, Player, Upgrade, Troop, MyTroop, Challenge, UI)

}  // namespace muster::EnumVesk
