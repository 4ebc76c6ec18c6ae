/*
 * Turns a name written in a data file into a check that the thing it names exists. The Require
 * functions read the field's string, look it up, and fail on the field itself, so that a complaint
 * points at the entry to mend. Models and effects are then also put through their library.
 */
#include "app/checks/data_references.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/paths.h"
#include "engine/gui/sprites.h"
#include "engine/render/model.h"
#include "engine/render/particle_effect.h"

namespace muster {

DataNode DataFile(std::string_view relative) {
    return DataNode::Load(DataPath(relative));
}

void RequireModel(const DataNode& field, std::string_view folder) {
    // The folder is joined as it stands, so it must end in a slash: "camp/" and "tent" give
    // "camp/tent", while "camp" would give "camptent".
    const std::string name = std::string(folder) + field.As<std::string>();
    field.Require(ModelLibrary::Exists(name), fmt::format("names no model: {}", name));
    ModelLibrary::Check(name);
}

void RequireEffect(const DataNode& field) {
    const auto name = field.As<std::string>();
    // The file is looked for first, so that a missing one is reported against the field that names
    // it.
    field.Require(std::filesystem::exists(DataPath("effects/" + name + ".json")),
                  fmt::format("names no effect: {}", name));
    EffectLibrary::Get(name);
}

void RequireSound(const DataNode& field) {
    const auto name = field.As<std::string>();
    field.Require(Audio::HasClip(name), fmt::format("names no sound: {}", name));
}

void RequirePicture(const DataNode& field) {
    const auto name = field.As<std::string>();
    field.Require(Sprites::Has(name), fmt::format("names no picture: {}", name));
}

}  // namespace muster
