/*
 * Opens the file anew for each event, flushes the line so that a failed write is noticed, and
 * emits `sent` even then.
 */
#include "engine/services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace muster {

void AnalyticsFile::Send(const Event& event) {
    nlohmann::ordered_json line{{"event", event.name}};
    if (event.levelIndex) line["level_index"] = *event.levelIndex;
    if (!(std::ofstream(file, std::ios::app) << line << '\n').flush()) LogWarning("Cannot write {}", file.string());
    sent(event);
}

}  // namespace muster
