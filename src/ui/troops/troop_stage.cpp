#include "ui/troops/troop_stage.h"

#include <algorithm>

#include "army/army_manager.h"
#include "engine/gui/widget.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "ui/kit/general_gui.h"

namespace muster {
namespace {

/// High above the camp, where the stage's camera sees nothing else.
const Vec3 kHallPosition{0, 200, 0};
/// Every figure is scaled to fit this width and height, which the camera's view holds with a margin.
const Vec2 kFigureRoom{3.5f, 2.7f};
const Vec2 kViewSize{4.2f, 3.7f};
const Vec3 kViewCenter{0, 1, 0};
constexpr float kCameraDistance = 15;
constexpr float kCameraPitch = 10;

constexpr float kFacing = 208;
constexpr float kSwayDegrees = 14;
constexpr float kSwayRadiansPerSecond = 0.6f;

float ScaleToFit(const Model& model) {
    const Vec3 size = model.max - model.min;
    return std::min(kFigureRoom.x / std::max(size.x, size.z), kFigureRoom.y / size.y);
}

}  // namespace

void TroopStage::Awake() {
    Object().localPosition = kHallPosition;
    hall = &Object().Add<ModelRenderer>("troop_stage");
    hall->isScenery = true;
    turntable = &Object().CreateChild("Turntable");
    army_Manager.troopUpgrades.SetParent(turntable, false);

    camera = &Object().CreateChild("Camera").Add<Camera>();
    camera->Object().localPosition = kViewCenter - Euler({kCameraPitch, 0, 0}) * kForward * kCameraDistance;
    camera->farClipPlane = 3 * kCameraDistance;
    camera->depth = 10;
}

void TroopStage::Present(Army army, const Widget& newWindow) {
    window = &newWindow;
    army_Manager.SetTroopUpgrade(army);
    hall->sideColor = general_Gui.ColorOf(RarityOf(army));
    figure = army_Manager.GetValuesBasedOnID(army).TroopUpgrade;
}

std::optional<FieldOnScreen::Thing> TroopStage::TroopOnScreen() const {
    if (!figure || !Object().ActiveInHierarchy()) return std::nullopt;
    // The room that every figure is scaled to, as it faces the camera over the middle of the turntable.
    const float reach = kFigureRoom.x / 2;
    const Bounds room{{-reach, 0, 0}, {reach, kFigureRoom.y, 0}};
    const std::optional<Rect> area = ProjectedBox(*camera, Object().WorldMatrix(), room);
    if (!area) return std::nullopt;
    return FieldOnScreen::Thing{figure, *area};
}

void TroopStage::Celebrate() {
    figure->model->Flash(theme::kGold, 0.9f);
    Tween::Kill(*turntable);
    turntable->localScale = Vec3(0.7f);
    Tween::Scale(*turntable, 1, 0.55f).SetEase(Ease::OutBack);
}

void TroopStage::LateUpdate() {
    if (!figure) return;
    figure->localScale = Vec3(ScaleToFit(figure->model->GetModel()));
    turntable->localRotation = Euler({0, kFacing + kSwayDegrees * std::sin(Time::Now() * kSwayRadiansPerSecond), 0});
    AimCamera();
}

/// Zooms so that the view fits the window, and looks aside so that it lies there.
void TroopStage::AimCamera() {
    const Rect rect = window->ScreenRect();
    if (rect.IsEmpty()) return;
    const float unitsPerPixel = std::max(kViewSize.x / rect.Size().x, kViewSize.y / rect.Size().y);
    camera->fieldOfView = 2 * Degrees(std::atan(Screen::Size().y * unitsPerPixel / 2 / kCameraDistance));
    const Vec2 aside = (Screen::Size() / 2.0f - rect.Center()) * unitsPerPixel / kCameraDistance;
    camera->Object().localRotation =
        Euler({kCameraPitch - Degrees(std::atan(aside.y)), Degrees(std::atan(aside.x)), 0});
}

}  // namespace muster
