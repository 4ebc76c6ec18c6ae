#include <CLI/CLI.hpp>

#include "app/game_content.h"
#include "app/platform.h"
#include "content/checks.h"
#include "engine/core/log.h"

namespace muster {
namespace {

void Check() {
    if (!CheckContent(GameContent())) throw CLI::RuntimeError(1);
    LogInfo("The content is in order.");
}

int Run(int argc, char** argv) {
    const Platform platform{LaunchOptions()};
    CLI::App commandLine("Checks, shows and edits the content in data/.");
    commandLine.require_subcommand(1);
    commandLine.add_subcommand("check", "Loads all of data/ and fails on any error")->callback(Check);
    CLI11_PARSE(commandLine, argc, argv);
    return 0;
}

}  // namespace
}  // namespace muster

int main(int argc, char** argv) try {
    return muster::Run(argc, argv);
} catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
