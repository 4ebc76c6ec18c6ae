/*
 * Lists the troop kinds and finds one by name, leaving None out of both.
 */
#include "state/army.h"

#include <algorithm>

#include "engine/core/enum_names.h"

namespace muster {

const std::array<Army, kKindCount>& AllKinds() {
    static const auto kinds = [] {
        std::array<Army, kKindCount> list{};
        // kKindCount must equal the number of kinds besides None, since the copy does not check
        // the array's end.
        std::ranges::remove_copy(EnumValues<Army>(), list.begin(), Army::None);
        return list;
    }();
    return kinds;
}

std::optional<Army> KindFromName(std::string_view nameID) {
    const std::optional<Army> army = EnumFromName<Army>(nameID);
    return army == Army::None ? std::nullopt : army;
}

}  // namespace muster
