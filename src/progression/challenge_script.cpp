/*
 * Loads the authored challenges, and reports a pressed one in two steps, the second from a routine
 * so that the press returns without waiting.
 */
#include "progression/challenge_script.h"

#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {
namespace {

constexpr float kChallengeSeconds = 3;

}  // namespace

BOOST_DESCRIBE_STRUCT(ChallengeValues, (), (serial, title, description))

std::vector<ChallengeValues> LoadChallenges() {
    return DataNode::Load(DataPath("challenges.json")).As<std::vector<ChallengeValues>>();
}

void ChallengeScript::CompleteIt() {
    // An entry without an id reports nothing and keeps its flag.
    if (ChallengeId.empty()) return;
    backend->StartChallenge();
    StartRoutine(CompleteChallenge());
    isComplete = !isComplete;
}

Routine ChallengeScript::CompleteChallenge() {
    co_await Seconds(kChallengeSeconds);
    backend->CompleteChallenge(ChallengeId, "1");
}

}  // namespace muster
