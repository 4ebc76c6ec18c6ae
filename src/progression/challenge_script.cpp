#include "progression/challenge_script.h"

namespace muster {
namespace {

constexpr float kChallengeSeconds = 3;

}  // namespace

void ChallengeScript::CompleteIt() {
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
