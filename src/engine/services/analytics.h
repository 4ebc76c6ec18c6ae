#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/signal.h"

namespace muster {

/// An analytics service: named events, and the standard events of a level.
class Analytics {
public:
    struct Event {
        std::string name;
        std::optional<int> levelIndex;
    };

    virtual void Send(const Event& event) = 0;

    void CustomEvent(std::string name) { Send({std::move(name)}); }
    void LevelStart(int index) { Send({"level_start", index}); }
    void LevelComplete(int index) { Send({"level_complete", index}); }
    void LevelFail(int index) { Send({"level_fail", index}); }

protected:
    ~Analytics() = default;
};

/// Stands in for a real service: appends each event to a file, as a line of JSON.
class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(std::filesystem::path file) : file(std::move(file)) {}

    void Send(const Event& event) override;

    Signal<const Event&> sent;

private:
    std::filesystem::path file;
};

}  // namespace muster
