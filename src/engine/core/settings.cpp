#include "engine/core/settings.h"

#include <fmt/core.h>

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
        const std::string text = assignment.substr(equals + 1);
        const DataNode stored = file[key];
        const auto value = stored.IsText() ? ordered_json(text) : ordered_json::parse(text, nullptr, false);
        const std::string wanted = stored.Json().type_name();
        if (value.type_name() != wanted) throw DataError(fmt::format("--set: {}: must be a {}", key, wanted));
        values[key] = value;
    }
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
