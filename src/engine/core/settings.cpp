/*
 * Holds the settings file and the command line's overrides as two separate nodes. The overrides
 * are parsed against the file, whose value decides how each text is read, and a lookup then
 * prefers the override.
 */
#include "engine/core/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/paths.h"

namespace muster {

namespace {

using nlohmann::ordered_json;

DataNode ParseOverrides(const DataNode& file, const std::vector<std::string>& overrides) {
    auto values = ordered_json::object();
    for (const std::string& assignment : overrides) {
        const std::size_t equals = assignment.find('=');
        if (equals == assignment.npos) throw DataError("--set " + assignment + ": must have the form KEY=VALUE");
        const std::string key = assignment.substr(0, equals);
        // Only the first equals sign splits, so a=b=c sets a to "b=c".
        const std::string text = assignment.substr(equals + 1);
        // The type is not judged here: the file's own value may be what is wrong, and it is checked first.
        const auto inFile = file.Json().find(key);
        // With a text in the file, 12 stays the text "12"; otherwise it becomes a number.
        const bool isText = inFile != file.Json().end() && inFile->is_string();
        // The last argument makes bad JSON come back as discarded instead of throwing.
        auto value = isText ? ordered_json(text) : ordered_json::parse(text, nullptr, false);
        // When a key is given twice, the later value wins.
        values[key] = value.is_discarded() ? ordered_json(text) : std::move(value);
    }
    // The replace handler swaps invalid UTF-8 for a substitute character, where dump would
    // otherwise throw.
    return DataNode::Parse(values.dump(-1, ' ', false, ordered_json::error_handler_t::replace), "--set");
}

}  // namespace

Settings::Settings(const DataNode& file, const std::vector<std::string>& overrides)
    : file(file), overridden(ParseOverrides(file, overrides)) {}

Settings::Settings(const std::vector<std::string>& overrides)
    : Settings(DataNode::Load(DataPath("settings.json")), overrides) {}

DataNode Settings::Field(std::string_view key) {
    return IsOverridden(key) ? Current().overridden[key] : Current().file[key];
}

bool Settings::IsOverridden(std::string_view key) {
    return Current().overridden.Has(key);
}

}  // namespace muster
