#pragma once

#include "engine/core/facade.h"

namespace muster {

/// Game time. It stands still while the application is paused. During a physics step it reads as that step's time.
class Time : public Facade<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// A longer frame counts as this long, so a slow machine plays slower instead of falling ever further behind.
    static constexpr float kLongestFrame = 0.1f;

    /// Seconds since the world began.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return Current().now; }

    /// The length of this frame, or of this physics step.
    static float Delta() { return Current().delta; }

    static long FrameCount() { return Current().frameCount; }

    /// How far this frame lies past the latest physics step, from 0 to 1 of a step.
    static float StepFraction() { return static_cast<float>((Current().now - Current().stepTime) / kPhysicsStep); }

    static float Scale() { return Current().scale; }
    static void SetScale(float scale) { Current().scale = scale; }

private:
    friend class World;

    double now = 0;
    double stepTime = 0;
    float delta = 0;
    float scale = 1;
    long frameCount = 0;
};

}  // namespace muster
