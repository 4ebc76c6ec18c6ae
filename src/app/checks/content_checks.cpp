/*
 * Holds the table of content checks and runs them in two ways. CheckContentForPlay lets the first
 * exception through, so later checks do not run, while ContentComplaints carries on past failures
 * and gathers their messages for the scopes asked for.
 */
#include "app/checks/content_checks.h"

#include <algorithm>
#include <exception>

namespace muster {

namespace {

/// Every check, in the order in which they run. A new check is a function added here.
constexpr ContentCheck kChecks[] = {
    {CheckScope::Play, CheckBattle},         {CheckScope::Play, CheckCampaign},
    {CheckScope::Play, CheckCamps},          {CheckScope::Play, CheckScenery},
    {CheckScope::Play, CheckScreens},        {CheckScope::Play, CheckSounds},
    {CheckScope::Play, CheckTroopArt},       {CheckScope::Art, CheckTriangleBudgets},
    {CheckScope::Art, CheckAllClipsAreUsed}, {CheckScope::Art, CheckSharedModelParts},
};

}  // namespace

void CheckContentForPlay(const GameContent& content) {
    for (const ContentCheck& check : kChecks) {
        if (check.scope == CheckScope::Play) check.run(content);
    }
}

std::vector<std::string> ContentComplaints(const GameContent& content, std::initializer_list<CheckScope> scopes) {
    std::vector<std::string> complaints;
    for (const ContentCheck& check : kChecks) {
        if (std::ranges::find(scopes, check.scope) != scopes.end()) GatherComplaint(complaints, check.run, content);
    }
    return complaints;
}

// A check stops at its first exception, so each call adds one complaint at most.
void GatherComplaint(std::vector<std::string>& complaints, void (*check)(const GameContent&),
                     const GameContent& content) {
    try {
        check(content);
    } catch (const std::exception& error) {
        // Two checks that fail with the same text leave one complaint, in the place of the first.
        if (std::ranges::find(complaints, error.what()) == complaints.end()) complaints.emplace_back(error.what());
    }
}

}  // namespace muster
