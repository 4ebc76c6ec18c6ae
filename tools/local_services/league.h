#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/net/key_values.h"
#include "local_services/account_book.h"
#include "local_services/house_armies.h"

namespace muster::local_services {

/// The numbers of data/local_services/league.json.
struct LeagueRules {
    /// What a win and a defeat are worth against an equal, and how many trophies of difference shift both by one.
    int winTrophies = 0;
    int loseTrophies = 0;
    int trophiesPerStep = 1;
    /// How far an opponent's rating lies from the player's, at most.
    int ratingSpread = 0;
    /// The house players' trophies run from the first count down to the second, and drift by up to the third each day.
    int topTrophies = 0;
    int bottomTrophies = 0;
    int dailyDrift = 0;
};
BOOST_DESCRIBE_STRUCT(LeagueRules, (),
                      (winTrophies, loseTrophies, trophiesPerStep, ratingSpread, topTrophies, bottomTrophies,
                       dailyDrift))

/// The ranking: the registered players, and house players to make up the hundred.
class League {
public:
    /// Throws DataError.
    League(const AccountBook& book, const HouseArmies& armies);

    /// Whether a registered or a house player has the name, in any letter case.
    bool IsTaken(const std::string& name) const;

    /// The six arrays of the leaderboard on that day.
    KeyValues Top(DateTime now) const;

    const LeagueRules rules;

private:
    ArenaAccount HousePlayer(int place, long day) const;

    const AccountBook& book;
    const HouseArmies& armies;
};

}  // namespace muster::local_services
