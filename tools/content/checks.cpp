/*
 * Gathers the complaints of the play and art checks, adds those of the settings and online checks,
 * and logs the whole list, so that one run shows the failure of each check instead of only the
 * first.
 */
#include "content/checks.h"

#include "app/checks/content_checks.h"
#include "app/game_content.h"
#include "engine/core/log.h"

namespace muster::content {

bool CheckContent(const GameContent& content) {
    std::vector<std::string> complaints = ContentComplaints(content, {CheckScope::Play, CheckScope::Art});
    // These two join the same list, and one complaint from any check makes the result false.
    for (const auto check : {CheckSettings, CheckOnline}) GatherComplaint(complaints, check, content);
    for (const std::string& complaint : complaints) LogError("{}", complaint);
    return complaints.empty();
}

void ListCamps(const GameContent& content) {
    for (const CampLocation& layout : content.camp.locations) {
        LogInfo("Grids of up to {} cells a side", layout.gridSize);
        for (size_t i = 0; i < layout.names.size(); ++i) {
            const Vec3 position = layout.positions[i];
            LogInfo("Putting {} at pos ({}, {}, {})", layout.names[i], position.x, position.y, position.z);
        }
    }
    CheckCamps(content);
}

}  // namespace muster::content
