#include <fmt/core.h>

#include <string_view>

#include "app/checks/content_checks.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/render/model_file.h"

namespace muster {

void CheckModelsDrawAlone(const std::string& folder) {
    for (const std::string& name : ListFiles(folder, ".json")) {
        if (name == "palette") continue;
        try {
            CheckModelFile(DataNode::Load(fmt::format("{}/{}.json", folder, name)), ModelLibrary::Parts());
        } catch (const DataError& error) {
            // Only a colour that the part leaves to its includers is this rule's; any other fault speaks for itself.
            const std::string_view problem = error.what();
            if (!problem.ends_with("is in no palette") && !problem.ends_with("has no color")) throw;
            throw DataError(
                fmt::format("{}; every model must draw on its own, so a shared part lists the default of "
                            "each colour that it names",
                            problem));
        }
    }
}

void CheckSharedModelParts(const GameContent&) {
    CheckModelsDrawAlone(DataPath("models"));
}

}  // namespace muster
