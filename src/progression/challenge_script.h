#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace muster {

class Button;
class Label;

/// A challenge as authored in data/challenges.json.
struct ChallengeValues {
    std::string serial;
    std::string title;
    std::string description;
};

/// Throws DataError.
std::vector<ChallengeValues> LoadChallenges();

/// What a challenge tells the backend.
class ChallengeReporter {
public:
    virtual void StartChallenge() = 0;
    virtual void CompleteChallenge(const std::string& challengeSerial, const std::string& result) = 0;

protected:
    ~ChallengeReporter() = default;
};

/// One challenge entry. A press reports its start to the backend at once, and its completion three seconds later.
class ChallengeScript : public Component {
public:
    ChallengeReporter* backend = nullptr;
    Button* CompleteButton = nullptr;
    Label* ChallengeName = nullptr;
    /// The challenge's serial at the backend.
    std::string ChallengeId;
    bool isComplete = false;

    void CompleteIt();

private:
    Routine CompleteChallenge();
};

}  // namespace muster
