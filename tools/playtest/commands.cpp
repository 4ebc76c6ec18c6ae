/*
 * Splits a line into words and runs the command that the first one names. RunCommand looks it up
 * in a table merged from the families, hands it the remaining words through Arguments, and refuses
 * words left unread. Every failure is an exception.
 */
#include "playtest/commands.h"

#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace muster::playtest {

namespace {

Commands AllCommands() {
    Commands all;
    // merge does not overwrite, so if two families share a name, the earlier family keeps it.
    for (const auto family :
         {LifeCycleCommands, InputCommands, WidgetCommands, ArmyCommands, SaveCommands, CheckCommands, TrialCommands})
        all.merge(family());
    return all;
}

}  // namespace

// Only a view is held, so the text must outlive the Arguments.
Arguments::Arguments(std::string_view text) : rest(Trim(text)) {}

std::string Arguments::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
}

int Arguments::Integer() {
    const std::string word = Word();
    const auto value = ParseInt(word);
    if (!value) throw std::runtime_error("\"" + word + "\" is not a whole number");
    return *value;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double value = NAN;
    // The whole word must be read: "12x" stops at the x. "1e999" is read to its end but leaves
    // value at NAN, which the second test refuses, as it does "inf".
    if (std::from_chars(word.data(), end, value).ptr != end || !std::isfinite(value)) {
        throw std::runtime_error("\"" + word + "\" is not a number");
    }
    return value;
}

double Arguments::Duration() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("time cannot run backward");
    return seconds;
}

Json RunCommand(PlaySession& session, std::string_view line) {
    static const Commands commands = AllCommands();
    Arguments arguments(line);
    if (arguments.AtEnd() || Trim(line).starts_with('#')) return nullptr;
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no command \"" + name + "\"");
    Json value = command->second(session, arguments);
    // Only the command knows how many words it takes, so this check comes after it has acted.
    if (!arguments.AtEnd()) throw std::runtime_error(name + " does not take \"" + arguments.Rest() + "\"");
    return value;
}

}  // namespace muster::playtest
