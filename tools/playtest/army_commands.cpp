#include "army/army_manager.h"
#include "army/camera_rig.h"
#include "army/drag_troop_manager.h"
#include "engine/gui/rect.h"
#include "engine/render/camera.h"
#include "playtest/commands.h"
#include "playtest/play_session.h"

namespace muster::playtest {

namespace {

constexpr int kFinger = 0;
constexpr int kMovesPerDrag = 6;

MainScene& Camp(PlaySession& session) {
    MainScene* scene = session.Running().Main();
    if (!scene || !scene->army_Manager->camps.ActiveInHierarchy()) throw std::runtime_error("the camp is not shown");
    return *scene;
}

Vec2 OnScreen(const MainScene& scene, Vec3 point) {
    const Vec2 pixel = scene.menuCamera->mainCamera->WorldToScreenPoint(point);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(pixel)) throw std::runtime_error("that place is off the screen");
    return pixel;
}

Vec3 ReadCell(Arguments& arguments) {
    const int x = arguments.Integer();
    return {x, 0, arguments.Integer()};
}

void Press(PlaySession& session, Vec2 point) {
    session.Running().platform.input.PointerDown(kFinger, point);
    session.Frame();
}

void Lift(PlaySession& session, Vec2 point) {
    session.Running().platform.input.PointerUp(kFinger, point);
    session.Frame();
}

void DragAndLift(PlaySession& session, Vec2 from, Vec2 to) {
    for (int move = 1; move <= kMovesPerDrag; ++move) {
        session.Running().platform.input.PointerMove(kFinger, Lerp(from, to, static_cast<float>(move) / kMovesPerDrag));
        session.Frame();
    }
    Lift(session, to);
}

/// place KIND X Z: drags a copy from its camp so that its primary cell, the one that the grid text names, is (X, Z).
Json PlaceTroop(PlaySession& session, Arguments& arguments) {
    const MainScene& scene = Camp(session);
    const std::string name = arguments.Word();
    const ArmyInspector* kind = scene.army_Manager->GetValuesBasedOnID(name);
    if (!kind || !kind->isAvailable) throw std::runtime_error("there is no camp of \"" + name + "\"");
    const Vec3 center = ReadCell(arguments) + Footprint({}, kind->cellType).Center();
    const Vec2 to = OnScreen(scene, center + SetGetOffSet(center, center, kind->cellType));
    const Vec2 from = OnScreen(scene, kind->Camp->Position());

    Press(session, from);
    if (scene.dragTroop_Manager->SelectedCamp() != kind->Camp) {
        Lift(session, from);
        throw std::runtime_error("a press does not reach the camp of " + name);
    }
    // With no copy left there is nothing to drag, and the finger would only pan the view.
    kind->CanAddTroop() ? DragAndLift(session, from, to) : Lift(session, from);
    return nullptr;
}

/// drag X Z TO_X TO_Z: holds the troop on one cell until it is picked up, and drags it to another cell or off the grid.
Json Drag(PlaySession& session, Arguments& arguments) {
    const MainScene& scene = Camp(session);
    const Vec2 from = OnScreen(scene, ReadCell(arguments));
    const Vec2 to = OnScreen(scene, ReadCell(arguments));
    Press(session, from);
    session.Wait(scene.content.camp.timeDelay + Time::kPhysicsStep * 2);
    DragAndLift(session, from, to);
    return nullptr;
}

}  // namespace

Commands ArmyCommands() {
    return {{"place", PlaceTroop}, {"drag", Drag}};
}

}  // namespace muster::playtest
