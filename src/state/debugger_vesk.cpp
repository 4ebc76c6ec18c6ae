/*
 * Hands each message to the engine log at the level its status picks, reading the `developer`
 * setting anew on every call.
 */
#include "state/debugger_vesk.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace muster {

void DebuggerVesk::Log(std::string_view message, DebugStatus status) {
    if (!Settings::Get<bool>("developer")) return;
    switch (status) {
        case DebugStatus::Log: return LogInfo("{}", message);
        case DebugStatus::Warning: return LogWarning("{}", message);
        case DebugStatus::Error: return LogError("{}", message);
    }
}

}  // namespace muster
