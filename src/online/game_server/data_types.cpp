#include "online/game_server/data_types.h"

#include <algorithm>
#include <cctype>

#include "engine/core/data.h"
#include "engine/core/paths.h"

namespace muster {
namespace {

constexpr size_t kShortestHandle = 3;
constexpr size_t kLongestHandle = 16;

bool IsHandle(const std::string& name) {
    return name.size() >= kShortestHandle && name.size() <= kLongestHandle &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); });
}

/// Every beginning with every ending, then the popular ones a second time, evenly picked.
std::vector<std::string> LoadNicknames() {
    const DataNode file = DataNode::Load(DataPath("online/nicknames.json"));
    file.AllowOnly({"beginnings", "endings", "popular"});
    const auto endings = file["endings"].As<std::vector<std::string>>();
    std::vector<std::string> names;
    for (const DataNode& beginning : file["beginnings"].Items()) {
        for (const std::string& ending : endings) {
            names.push_back(beginning.As<std::string>() + ending);
            beginning.Require(IsHandle(names.back()), "does not give 3 to 16 letters and digits with " + ending);
        }
    }
    const int distinct = static_cast<int>(names.size());
    const int popular = file["popular"].As<int>();
    // The upper bound also rejects an empty list, since no count is both at least 0 and less than
    // 0.
    file["popular"].Require(popular >= 0 && popular < distinct, "must be less than the number of names");
    // Multiplying before dividing spreads the picks: with 10 names and 4 popular ones, the indices
    // are 0, 2, 5 and 7. They stay below distinct, so a repeated name is never picked from the
    // added ones.
    for (int i = 0; i < popular; ++i) names.push_back(names[i * distinct / popular]);
    return names;
}

}  // namespace

const std::vector<std::string>& DataTypes::USERNAMES_LIST() {
    static const std::vector<std::string> kNames = LoadNicknames();
    return kNames;
}

}  // namespace muster
