/*
 * Joins the left-out troops into one phrase, with commas only between entries; an empty list gives
 * an empty text.
 */
#include "army/level_editing.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace muster {

std::string LevelEditing::LeftOutText() const {
    std::string text;
    for (const auto& [cell, army] : leftOut) {
        text += fmt::format("{}the {} at ({}, {})", text.empty() ? "" : ", ", EnumName(army), cell.x, cell.z);
    }
    return text;
}

}  // namespace muster
