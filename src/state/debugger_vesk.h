#pragma once

#include <string_view>

namespace muster {

enum class DebugStatus { Log, Warning, Error };

/// The developers' log, which is silent unless the setting `developer` is on.
class DebuggerVesk {
public:
    static void Log(std::string_view message, DebugStatus status = DebugStatus::Log);
};

}  // namespace muster
