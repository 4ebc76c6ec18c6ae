#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/play_session.h"

namespace muster::playtest {
namespace {

/// Where the session could not begin, as on data that the game refuses, every command answers with the reason.
struct Session {
    std::optional<PlaySession> session;
    std::string refusal;

    void Begin(const SessionOptions& options) {
        try {
            session.emplace(options);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
    }
};

/// Runs one line and prints its answer. False if it failed.
bool Answer(Session& session, const std::string& line) {
    Json answer;
    try {
        if (!session.session) throw std::runtime_error(session.refusal);
        answer = {{"ok", true}, {"value", RunCommand(*session.session, line)}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (session.session) session.session->Answered();
    return answer["ok"];
}

/// Runs a script up to its first error. A line "include FILE" runs another script, named from this one's folder.
bool RunScript(Session& session, const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) throw std::runtime_error(file.string() + ": cannot be read");
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Arguments words(line);
        if (words.AtEnd() || line.starts_with('#')) continue;
        if (words.Word() == "include" ? RunScript(session, file.parent_path() / words.Rest()) : Answer(session, line))
            continue;
        LogError("{}:{}: failed: {}", file.string(), number, line);
        return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    SessionOptions options;
    std::filesystem::path script;
    const auto readNow = [&](const std::string& text) {
        const auto now = ParseDate(text);
        if (!now) throw CLI::ValidationError("--now", "must have the form 2030-01-01T12:00:00Z");
        options.now = *now;
    };
    CLI::App commandLine("Plays Musterfield without a window, by commands from standard input or a script.");
    AddLaunchOptions(commandLine, options.launch);
    commandLine.add_option_function<std::string>("--now", readNow, "The local services' time at launch");
    commandLine.add_flag("--realtime", options.realtime, "Paces the frames by the wall clock");
    commandLine.add_option("script", script, "A file of commands; the first error ends it");
    CLI11_PARSE(commandLine, argc, argv);

    Session session;
    session.Begin(options);
    bool played = true;
    if (script.empty()) {
        for (std::string line; std::getline(std::cin, line);) Answer(session, line);
    } else {
        played = RunScript(session, script);
    }
    if (session.session) {
        session.session->Close();
        // However the game ended, and under whichever command, changes that were lost make the run a failure.
        if (const auto& lost = session.session->LostChanges()) {
            LogError("{}", *lost);
            return 1;
        }
        // A game that could not start on its saves fails the run as the game's own start does, answered or not.
        if (session.session->RefusedSaves()) return 1;
    }
    return played ? 0 : 1;
}

}  // namespace
}  // namespace muster::playtest

int main(int argc, char** argv) try { return muster::playtest::Run(argc, argv); } catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
