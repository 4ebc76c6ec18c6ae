#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "skirmish/referee.h"

int main(int argc, char** argv) try {
    CLI::App commandLine("Fights battles: one JSON object a line in, one out. See docs/balance.md.");
    muster::LaunchOptions options;
    AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    options.saves.clear();

    muster::skirmish::Referee referee(options);
    // Each answer goes out at once, for whoever waits on it before sending the next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << referee.Answer(line) << '\n' << std::flush;
    return 0;
} catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
