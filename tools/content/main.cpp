/*
 * The command line of the content tool. Run starts the platform, describes the subcommands and
 * parses the arguments, and the parse itself calls the function behind the chosen subcommand.
 * Options are written into one Operands object that the callbacks share. A failure ends in exit
 * code 1, through CLI11 when a check says no and through main when something else throws.
 */
#include <CLI/CLI.hpp>

#include "app/game_content.h"
#include "app/platform.h"
#include "content/campaign_commands.h"
#include "content/checks.h"
#include "content/contact_sheet.h"
#include "content/previews.h"
#include "content/troop_commands.h"
#include "engine/core/log.h"

namespace muster::content {
namespace {

void Check() {
    // Made before the content is loaded and kept until the check is over.
    const DataFileCache reading;
    // Thrown instead of returned, because a callback has no result: CLI11_PARSE turns it into the
    // exit code.
    if (!CheckContent(GameContent())) throw CLI::RuntimeError(1);
    LogInfo("The content is in order.");
}

/// What the subcommands take; only one of them runs.
struct Operands {
    std::vector<std::string> names;
    std::string name;
    std::string file;
    int number = 0;
    SheetOptions sheet;
};

// The callbacks hold `operands` by reference and run during the parse, so it must live until then.
// By that time the options have been filled in.
void AddPreviews(CLI::App& commandLine, Operands& operands) {
    CLI::App* model = commandLine.add_subcommand("model", "Draws models from several sides");
    // The names come as one argument split at commas. Without the ban on extra arguments, this
    // option would also swallow the file name that follows.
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

void AddSheet(CLI::App& commandLine, Operands& operands) {
    CLI::App* sheet = commandLine.add_subcommand("sheet", "Draws the troops and their clips as a contact sheet");
    sheet->add_option("file", operands.file, "The PNG to write")->required();
    sheet->add_option("--kinds", operands.sheet.kinds, "Such as Knight,Archer")->delimiter(',');
    sheet->add_option("--pictures", operands.sheet.pictures, "Such as Card,run,attack")->delimiter(',');
    sheet->add_option("--tile", operands.sheet.tile, "The side of one picture, in pixels")->check(CLI::Range(16, 1024));
    // A 0 cannot be given here; leaving the option out keeps the default of a row for each kind.
    sheet->add_option("--columns", operands.sheet.columns, "Fills rows of this many pictures")
        ->check(CLI::Range(1, 64));
    sheet->callback([&] { DrawContactSheet(operands.sheet, operands.file); });
}

void AddCampaignCommands(CLI::App& commandLine, Operands& operands) {
    commandLine.add_subcommand("levels", "Checks and lists the levels, with their difficulty")->callback([] {
        // The levels are listed in any case, and a false result only sets the exit code.
        if (!ListLevels(GameContent())) throw CLI::RuntimeError(1);
    });
    commandLine.add_subcommand("sieges", "Checks and lists the sieges")->callback([] {
        if (!ListSieges(GameContent())) throw CLI::RuntimeError(1);
    });
    CLI::App* level =
        commandLine.add_subcommand("level-from-grid", "Prints a grid text as a level's formation and army");
    level->add_option("grid", operands.name, "Such as .|0|0|Knight.|0|1|Archer")->required();
    // Without this option the number stays 0.
    level->add_option("--level", operands.number,
                      "The number of the level that the grid replaces, whose levels it keeps");
    level->callback([&] { PrintLevelFromGrid(GameContent(), operands.name, operands.number); });

    CLI::App* troops = commandLine.add_subcommand("troops", "Lists the troops' numbers at every level");
    troops->add_option("kinds", operands.names, "Such as Knight,Archer; all of them without")->delimiter(',');
    troops->callback([&] { ListTroops(GameContent(), operands.names); });
}

int Run(int argc, char** argv) {
    // Comes before everything else and lasts until Run returns, so the subcommands all run within
    // its lifetime.
    const Platform platform{LaunchOptions()};
    CLI::App commandLine("Checks, shows and edits the content in data/.");
    // Exactly one subcommand must be given, which is why they can share their operands.
    commandLine.require_subcommand(1);
    commandLine.add_subcommand("check", "Loads all of data/ and fails on any error")->callback(Check);
    commandLine.add_subcommand("camps", "Lists where the camps stand around each size of grid")->callback([] {
        ListCamps(GameContent());
    });
    // Declared outside the parse, since the callbacks added below refer to it.
    Operands operands;
    AddPreviews(commandLine, operands);
    AddSheet(commandLine, operands);
    AddCampaignCommands(commandLine, operands);
    // Runs the chosen callback. On a parse error, a request for help or a RuntimeError it returns
    // from Run at once with the matching exit code, so the line below is reached only on success.
    CLI11_PARSE(commandLine, argc, argv);
    return 0;
}

}  // namespace
}  // namespace muster::content

// The try spans the whole body, so an exception from loading or drawing is logged and becomes exit
// code 1 instead of ending the program abruptly.
int main(int argc, char** argv) try { return muster::content::Run(argc, argv); } catch (const std::exception& error) {
    muster::LogError("{}", error.what());
    return 1;
}
