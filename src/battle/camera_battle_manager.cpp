/*
 * Moves the battle camera by finger drags, by a glide after a drag, and by tweened flights. One
 * taken finger slot pans along x; two pinch along the line to the ground under their midpoint.
 * ResetEverything only asks for a new start position; FrameArmies works it out once, at the next
 * LateUpdate or flight, and both flights end there. Gestures are blocked during a flight and
 * allowed again when it completes or is reset.
 */
#include "battle/camera_battle_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/grid_manager.h"
#include "battle/game_controller.h"
#include "battle/start_pose.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/collider.h"
#include "engine/tween/tween.h"
#include "state/layers.h"

namespace muster {
namespace {

/// Fingers never leave a pinch together, so the camera ignores the one that stays for this long.
constexpr float kPauseAfterPinch = 0.1f;
constexpr float kPinchRayLength = 1000;

}  // namespace

void CameraBattleManager::Awake() {
    gameCamera->Object().SetRotation(Euler(settings.framing.rotation));
    ResetEverything();
}

void CameraBattleManager::LateUpdate() {
    FrameArmies();
}

void CameraBattleManager::OnBeginDrag(const PointerEvent& eventData) {
    // Searching for kNoPointer finds a free slot; with both taken, a further finger is ignored.
    Finger* slot = FindFinger(Gesture::kNoPointer);
    if (!slot) return;
    glide.Stop();
    *slot = {eventData.pointerId, eventData.position};
    // Measured afresh so that a new pinch does not jump by the distance of an earlier pair.
    lastZoomDist = FingerDistance();
}

void CameraBattleManager::OnDrag(const PointerEvent& eventData) {
    Finger* finger = FindFinger(eventData.pointerId);
    if (!finger) return;
    const Vec2 from = std::exchange(finger->lastPos, eventData.position);
    if (CountFingers() == 1) {
        Pan(from, eventData.position);
    } else if (!blockTouches) {
        Pinch();
    }
}

void CameraBattleManager::OnEndDrag(const PointerEvent& eventData) {
    // The fingers are counted before the slot is freed below, or the tests would miss the one that
    // is leaving.
    if (CountFingers() == 2) zoomEndedTime = Time::Now();
    const bool wasPanning = CountFingers() == 1;
    if (Finger* finger = FindFinger(eventData.pointerId)) finger->pointerID = Gesture::kNoPointer;
    if (wasPanning && !blockTouches && PinchHasSettled()) Restart(glide, SmoothOutMovement());
}

void CameraBattleManager::PlayCinematic(bool startBattle) {
    FrameArmies();
    GameObject& camera = gameCamera->Object();
    if (std::abs(camera.Position().x - startPosCamera.x) <= settings.offset) return EndCinematic(startBattle);

    blockTouches = true;
    flying = true;
    Tween::Kill(camera);
    Tween::Rotate(camera, settings.framing.rotation, settings.cinematicMoveDuration)
        .SetEase(settings.cinematicMoveEase)
        .SetDelay(settings.cinematicMoveDelay);
    Tween::Move(camera, startPosCamera, settings.cinematicMoveDuration)
        .SetEase(settings.cinematicMoveEase)
        .SetDelay(settings.cinematicMoveDelay)
        .OnComplete([this, startBattle] { EndCinematic(startBattle); });
}

void CameraBattleManager::PlaySiegeStartCinematic() {
    // This has to come before the camera is placed: a framing still pending would move it later,
    // during the flight, and the flight would aim at the old start position.
    FrameArmies();
    GameObject& camera = gameCamera->Object();
    blockTouches = true;
    flying = true;
    Tween::Kill(camera);
    camera.SetPosition(settings.siegeStartPos);
    camera.SetRotation(Euler(settings.siegeStartRot));
    Tween::Rotate(camera, settings.framing.rotation, settings.siegeStartDuration)
        .SetEase(settings.siegeRotStartEase)
        .SetDelay(settings.siegeStartDelay);
    Tween::Move(camera, startPosCamera, settings.siegeStartDuration)
        .SetEase(settings.siegeStartEase)
        .SetDelay(settings.siegeStartDelay)
        .OnComplete([this] { blockTouches = flying = false; });
}

void CameraBattleManager::ResetEverything() {
    blockTouches = flying = false;
    Tween::Kill(gameCamera->Object());
    // A fly-in that is cut short would otherwise leave the camera facing the castle.
    gameCamera->Object().SetRotation(Euler(settings.framing.rotation));
    gameCamera->Object().SetPosition(startPosCamera);
    gameCamera->fieldOfView = settings.framing.fieldOfView;
    // The landmark is dropped here, so KeepInView has to be called after a reset and before the
    // next framing.
    landmark.reset();
    needsFraming = true;
}

void CameraBattleManager::ResetPointerIDs() {
    fingers = {};
}

CameraBattleManager::Finger* CameraBattleManager::FindFinger(int pointerID) {
    const auto found = std::ranges::find(fingers, pointerID, &Finger::pointerID);
    return found == fingers.end() ? nullptr : &*found;
}

int CameraBattleManager::CountFingers() const {
    return static_cast<int>(std::ssize(fingers) - std::ranges::count(fingers, Gesture::kNoPointer, &Finger::pointerID));
}

bool CameraBattleManager::PinchHasSettled() const {
    return Time::Now() - zoomEndedTime > kPauseAfterPinch;
}

void CameraBattleManager::Pan(Vec2 from, Vec2 to) {
    // The camera goes against the finger: a drag from world x 3 to 1 moves it by +2. The value is
    // stored even when the move is held back, and SmoothOutMovement glides on from it.
    currentDisplacement = touchCamera->ScreenToWorldPoint({from, 0}) - touchCamera->ScreenToWorldPoint({to, 0});
    if (!blockTouches && PinchHasSettled()) MoveTo(gameCamera->Object().Position() + kRight * currentDisplacement.x);
}

void CameraBattleManager::Pinch() {
    // Spreading the fingers from 100 to 120 apart at a zoomSpeed of 0.05 gives a step of 1 toward
    // the ground point.
    const float step = (FingerDistance() - lastZoomDist) * settings.zoomSpeed;
    // Updated before the ray test, so that a miss does not add its change to the next step.
    lastZoomDist = FingerDistance();
    const Ray ray = gameCamera->ScreenPointToRay((fingers[0].lastPos + fingers[1].lastPos) / 2.0f);
    const auto hit = Raycast(GetWorld(), ray, kPinchRayLength, Layers::Mask(Layers::CameraGround));
    if (!hit) return;

    const Vec3 position = gameCamera->Object().Position();
    const Vec3 toTarget = hit->point - position;
    MoveTo(glm::length(toTarget) <= std::abs(step) ? hit->point : position + Normalized(toTarget) * step);
}

Routine CameraBattleManager::SmoothOutMovement() {
    while (glm::length(currentDisplacement) > settings.minSpeed_MovementSmoothOut) {
        if (PinchHasSettled()) {
            // The factor has to be below 1 for the glide to die out.
            currentDisplacement *= settings.smoothOutSpeed_Movement;
            MoveTo(gameCamera->Object().Position() + kRight * currentDisplacement.x);
        }
        co_await NextFrame();
    }
}

void CameraBattleManager::MoveTo(Vec3 position) {
    gameCamera->Object().SetPosition(position);
    ClampCameraPosition();
}

void CameraBattleManager::ClampCameraPosition() {
    // The settings hold z the other way round: maxPos.z is the lower bound.
    const Vec3 lower{settings.minPos.x, settings.minPos.y, settings.maxPos.z};
    const Vec3 upper{settings.maxPos.x, settings.maxPos.y, settings.minPos.z};
    gameCamera->Object().SetPosition(glm::clamp(gameCamera->Object().Position(), lower, upper));
}

void CameraBattleManager::FrameArmies() {
    if (!std::exchange(needsFraming, false)) return;
    std::vector<Sight> sights;
    for (const auto* side : {&army_Manager->ArmyPlayer, &army_Manager->ArmyEnemy}) {
        for (const Handle<TroopObject>& troop : *side) {
            if (troop) sights.push_back({troop->Position(), troop->kind.stats.clientStats._extraRadius});
        }
    }
    const auto seeGround = [&sights](Vec4 plot) {
        for (const Vec3& corner : PlotCorners(plot)) sights.push_back({corner});
    };
    if (army_Manager->grid_Manager) {
        for (const BattleGround& ground : army_Manager->grid_Manager->BattleGrounds()) seeGround(ground.plot);
    }
    if (landmark) seeGround(*landmark);

    const StartPose pose = FrameSights(sights, settings.framing, Screen::Aspect());
    MoveTo(pose.position);
    // Read back after MoveTo, which clamps, so that the start position is one the camera can hold
    // and StandsAtStart can match.
    startPosCamera = gameCamera->Object().Position();
    // This is half the height that the game camera sees at that distance: 20 units at 60 degrees
    // give about 11.5.
    touchCamera->orthographicSize = pose.groundDistance * std::tan(Radians(settings.framing.fieldOfView / 2));
}

bool CameraBattleManager::StandsAtStart() const {
    constexpr float kSlack = 1e-3f;
    const GameObject& camera = gameCamera->Object();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return !flying && glm::distance(camera.Position(), startPosCamera) < kSlack &&
           std::abs(glm::dot(camera.Rotation(), Euler(settings.framing.rotation))) > 1 - kSlack;
}

void CameraBattleManager::EndCinematic(bool startBattle) {
    // Cleared before StartBattle, so that anything it sets here would last. The fingers are
    // forgotten last: one held through the flight does nothing until it begins a new drag.
    blockTouches = flying = false;
    if (startBattle) gameController->StartBattle();
    ResetPointerIDs();
}

}  // namespace muster
