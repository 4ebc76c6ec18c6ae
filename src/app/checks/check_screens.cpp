#include "app/checks/content_checks.h"
#include "app/checks/data_references.h"
#include "engine/core/data.h"
#include "engine/core/paths.h"
#include "engine/gui/widget_animation.h"
#include "engine/render/model.h"
#include "online/game_server/data_types.h"

namespace muster {
namespace {

/// The animations that the screens name, such as the hand that shows how to drag.
constexpr const char* kScreenAnimations[] = {"countdown", "drop_place", "hand", "loading"};
/// The models that the camp names itself: the floor under the grid and the arrows around a chosen troop.
constexpr const char* kCampModels[] = {"scenery/parade_ground", "markers/selection_arrow"};

void CheckAnimation(const std::string& name) {
    WidgetAnimation::Load(name);
    const DataNode file = DataFile("gui/animations/" + name + ".json");
    for (const DataNode& part : file["parts"].Items()) {
        if (const auto sprite = part.Find("sprite")) RequirePicture(*sprite);
    }
}

}  // namespace

void CheckScreens(const GameContent&) {
    for (const char* name : kScreenAnimations) CheckAnimation(name);
    for (const std::string& name : ListFiles(DataPath("gui/animations"), ".json")) CheckAnimation(name);
    for (const char* model : kCampModels) ModelLibrary::Get(model);
    DataTypes::USERNAMES_LIST();
}

}  // namespace muster
