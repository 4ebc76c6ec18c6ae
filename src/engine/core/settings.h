#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/facade.h"

namespace muster {

/// The build's settings: a flat JSON object whose keys the command line may override. Reading a key checks only its
/// type; what each key must hold is for the game to check at its start.
class Settings : public Facade<Settings> {
public:
    /// Each override is KEY=VALUE, and throws DataError otherwise. Its value is a text where the file's value of the
    /// key is one, and JSON where it is not; a value that is no JSON stays a text, for the check to name.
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

    /// The file as it stands, and the overrides as an object of their own, whose complaints name `--set`.
    static const DataNode& File() { return Current().file; }
    static const DataNode& Overrides() { return Current().overridden; }

private:
    DataNode file;
    DataNode overridden;
};

}  // namespace muster
