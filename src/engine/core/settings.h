#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/facade.h"

namespace muster {

/// The build's settings: a flat JSON object whose keys the command line may override.
class Settings : public Facade<Settings> {
public:
    /// Each override is KEY=VALUE, for a key of `file`, with a value of that key's type. Throws DataError otherwise.
    Settings(const DataNode& file, const std::vector<std::string>& overrides);

    /// Reads data/settings.json.
    explicit Settings(const std::vector<std::string>& overrides = {});

    template <class T>
    static T Get(std::string_view key) {
        return Field(key).As<T>();
    }

    /// The setting with its place, for checks that must name it.
    static DataNode Field(std::string_view key);

    /// Whether the command line gave this key its value.
    static bool IsOverridden(std::string_view key);

private:
    DataNode file;
    DataNode overridden;
};

}  // namespace muster
