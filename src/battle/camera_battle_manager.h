#pragma once

#include <array>
#include <optional>

#include "army/gesture.h"
#include "battle/battle_content.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace muster {

class Army_Manager;
class Camera;
class GameController;

/// The camera that watches a battle. One finger slides it along the field and two move it nearer or away; it also flies
/// back to its start pose before a fight, and in from the castle when a siege opens.
class CameraBattleManager : public Component {
public:
    explicit CameraBattleManager(const BattleCameraSettings& settings) : settings(settings) {}

    GameController* gameController = nullptr;
    Army_Manager* army_Manager = nullptr;
    Camera* gameCamera = nullptr;
    Camera* touchCamera = nullptr;  ///< An orthographic camera that turns finger travel into world units.

    /// While set, no gesture moves the camera.
    bool blockTouches = false;

    void OnBeginDrag(const PointerEvent& eventData);
    void OnDrag(const PointerEvent& eventData);
    void OnEndDrag(const PointerEvent& eventData);

    /// Flies back to the start pose, unless it is near the middle already, and then starts the battle if asked to.
    void PlayCinematic(bool startBattle);
    void PlaySiegeStartCinematic();

    /// Cuts any flight short and returns to the start position, which takes in the armies and their grounds as they
    /// are by the end of this frame.
    void ResetEverything();
    /// Until the next reset, the start view shows this ground too: (least x, least z, greatest x, greatest z).
    void KeepInView(Vec4 plot) { landmark = plot; }
    /// Whether it stands in its start pose, and not on the way through it.
    bool StandsAtStart() const;
    /// Whether it is on one of its flights.
    bool IsFlying() const { return flying; }
    /// Forgets the fingers that are down.
    void ResetPointerIDs();

    void Awake() override;
    void LateUpdate() override;

private:
    struct Finger {
        int pointerID = Gesture::kNoPointer;
        Vec2 lastPos{0};
    };

    Finger* FindFinger(int pointerID);
    int CountFingers() const;
    float FingerDistance() const { return glm::distance(fingers[0].lastPos, fingers[1].lastPos); }
    bool PinchHasSettled() const;

    void Pan(Vec2 from, Vec2 to);
    void Pinch();
    Routine SmoothOutMovement();
    void MoveTo(Vec3 position);
    void ClampCameraPosition();

    /// Works out the start position and goes there, if a reset has asked for it.
    void FrameArmies();
    void EndCinematic(bool startBattle);

    const BattleCameraSettings& settings;
    std::array<Finger, 2> fingers;
    Vec3 currentDisplacement{0};
    Vec3 startPosCamera{0};
    float lastZoomDist = 0;
    float zoomEndedTime = -1000;
    std::optional<Vec4> landmark;
    bool needsFraming = false;
    bool flying = false;
    RoutineHandle glide;
};

}  // namespace muster
