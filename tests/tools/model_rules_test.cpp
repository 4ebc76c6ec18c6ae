/*
 * Small model files are written into a temporary folder, and CheckModelsDrawAlone runs over the
 * folder once for each text of leg.json. A colour that a part names without a default must be
 * reported by name, while a part whose palette lists the default must pass.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/checks/content_checks.h"
#include "app/platform.h"
#include "engine/core/data.h"

namespace muster {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(ModelRules, ASharedPartMustListTheDefaultsOfTheColoursThatItNames) {
    const Platform platform{LaunchOptions()};
    const fs::path folder = fs::path(testing::TempDir()) / "model_rules";
    fs::create_directories(folder / "figures");
    // Each call replaces the text before it, and the temporary stream closes at the end of the
    // statement, so the check reads a complete file.
    const auto write = [&](const char* text) { std::ofstream(folder / "figures/leg.json") << text; };
    // The palette of every model stays out of it, as it is no model.
    std::ofstream(folder / "palette.json") << R"({"skin": "#F2B98C"})";

    // A null complaint marks a file that must pass. In the third case trim is defined, but through
    // fur, which is not, so the message names fur.
    const struct {
        const char* file;
        const char* complaint;
    } cases[] = {
        {R"({"parts": [{"box": [1, 1, 1], "color": "fur"}]})", "\"fur\" is in no palette"},
        {R"({"parts": [{"box": [1, 1, 1]}]})", "has no color"},
        {R"({"palette": {"trim": "fur*0.8"}, "parts": [{"box": [1, 1, 1], "color": "trim"}]})", "\"fur\" is in no"},
        {R"({"palette": {"fur": "bone"}, "color": "fur", "parts": [{"box": [1, 1, 1]}]})", nullptr},
    };
    for (const auto& [file, complaint] : cases) {
        write(file);
        if (complaint) {
            EXPECT_THAT([&] { CheckModelsDrawAlone(folder.string()); }, ThrowsMessage<DataError>(HasSubstr(complaint)))
                << file;
        } else {
            EXPECT_NO_THROW(CheckModelsDrawAlone(folder.string())) << file;
        }
    }

    // A part that fails for another reason is not told that it left a colour to its includers.
    write(R"({"parts": [{"box": [1, 1, 1], "color": "skin", "at": [600, 0, 0]}]})");
    // The colour skin is in palette.json, so the position of 600, beyond the limit of 500, is all
    // that the message may speak of.
    EXPECT_THAT([&] { CheckModelsDrawAlone(folder.string()); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("parts[0].at: must lie within 500"),
                                               Not(HasSubstr("every model must draw on its own")))));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace muster
