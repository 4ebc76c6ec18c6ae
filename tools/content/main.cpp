#include <CLI/CLI.hpp>

#include "app/game_content.h"
#include "app/platform.h"
#include "content/checks.h"
#include "content/previews.h"
#include "engine/core/log.h"

namespace muster {
namespace {

void Check() {
    if (!CheckContent(GameContent())) throw CLI::RuntimeError(1);
    LogInfo("The content is in order.");
}

/// What the subcommands take; only one of them runs.
struct Operands {
    std::vector<std::string> names;
    std::string name;
    std::string file;
};

void AddPreviews(CLI::App& commandLine, Operands& operands) {
    CLI::App* model = commandLine.add_subcommand("model", "Draws models from several sides");
    model->add_option("names", operands.names, "Such as troops/Knight,troops/Archer")
        ->required()
        ->delimiter(',')
        ->allow_extra_args(false);
    model->add_option("file", operands.file, "The PNG to write")->required();
    model->callback([&] { PreviewModels(operands.names, operands.file); });

    CLI::App* effect = commandLine.add_subcommand("effect", "Draws the moments of a particle effect");
    effect->add_option("name", operands.name, "A file of data/effects, without its ending")->required();
    effect->add_option("file", operands.file, "The PNG to write")->required();
    effect->callback([&] { PreviewEffect(operands.name, operands.file); });
}

int Run(int argc, char** argv) {
    const Platform platform{LaunchOptions()};
    CLI::App commandLine("Checks, shows and edits the content in data/.");
    commandLine.require_subcommand(1);
    commandLine.add_subcommand("check", "Loads all of data/ and fails on any error")->callback(Check);
    commandLine.add_subcommand("camps", "Lists where the camps stand around each size of grid")->callback([] {
        ListCamps(GameContent());
    });
    Operands operands;
    AddPreviews(commandLine, operands);
    CLI11_PARSE(commandLine, argc, argv);
    return 0;
}

}  // namespace
}  // namespace muster

int main(int argc, char** argv) try { return muster::Run(argc, argv); } catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
