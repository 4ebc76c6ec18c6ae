#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace muster::playtest {

class PlaySession;

using Json = nlohmann::ordered_json;

/// The words after a command's name. Each reader takes the next word and throws when it is missing or unfit.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    std::string Word();
    int Integer();
    double Number();

    /// A number that is not negative.
    double Duration();

    /// Everything that is left, blanks included.
    std::string Rest() { return std::string(std::exchange(rest, {})); }

private:
    std::string_view rest;
};

/// Acts on the session and returns its value; a failure is an exception.
using Command = Json (*)(PlaySession& session, Arguments& arguments);
using Commands = std::map<std::string, Command, std::less<>>;

/// Runs one line and returns its value. An empty line, or one that starts with #, does nothing.
Json RunCommand(PlaySession& session, std::string_view line);

// The families of commands, a file each.
Commands LifeCycleCommands();
Commands InputCommands();
Commands WidgetCommands();
Commands ArmyCommands();
Commands SaveCommands();
Commands CheckCommands();
Commands TrialCommands();

}  // namespace muster::playtest
