#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/game_content.h"
#include "app/platform.h"
#include "playtest/screenshots.h"

namespace muster::skirmish {

class Skirmish;

/// Fights the battle that a line of JSON asks for, and answers with a line of JSON. docs/balance.md gives both forms.
class Referee {
public:
    explicit Referee(const LaunchOptions& options = {}) : platform(options) {}

    /// A line that cannot be used is answered with its error.
    std::string Answer(const std::string& line);

private:
    nlohmann::ordered_json Fight(const nlohmann::ordered_json& request);
    nlohmann::ordered_json Shoot(Skirmish& skirmish, const std::string& file);

    playtest::Screenshots screenshots;
    Platform platform;
    const GameContent content;
};

}  // namespace muster::skirmish
