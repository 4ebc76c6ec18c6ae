#pragma once

#include <array>
#include <string_view>

#include "engine/anim/animation_listener.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_library.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component.h"

namespace muster {

/// Plays a controller's states as its parameters direct, and tells a listener of their events:
///
///     figure.Add<ModelRenderer>("troops/Knight");
///     figure.Add<Animator>(AnimatorLibrary::Get("troops/Knight")).SetTrigger(Animator::StringToHash("Rest"));
///
/// It poses the ModelRenderer that is on its object when it wakes; for one elsewhere, set that renderer's `poseSource`.
/// Animators advance at the end of each physics step, so the frame rate cannot change what happens, and work out a
/// pose only when drawn. A hidden animator waits where it is.
class Animator : public Listed<Animator>, public PoseSource {
public:
    explicit Animator(const AnimatorController& controller);

    static constexpr NameHash StringToHash(std::string_view name) { return HashName(name); }

    /// The listener must outlive the animator or be replaced, and must not make a new animator while it is called.
    void SetListener(AnimationListener* newListener) { listener = newListener; }

    /// A parameter that the controller lacks is ignored. Floats start at 1, the others at 0.
    void SetFloat(NameHash parameter, float value);
    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(NameHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(NameHash parameter) { SetFloat(parameter, 1); }

    float GetFloat(NameHash parameter) const;
    bool GetBool(NameHash parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(NameHash parameter) const { return static_cast<int>(GetFloat(parameter)); }

    const std::string& StateName() const { return state->name; }

    /// Lets time pass, taking transitions and firing every event on the way, however long the stretch.
    void Advance(float seconds);

    void Awake() override;
    void WritePose(const Model& model, std::span<JointPose> pose) const override;

private:
    /// A place in a clip, in rounds of the clip.
    struct Playhead {
        const Clip* clip = nullptr;
        float progress = 0;
        float rate = 0;  ///< Rounds a second.

        void Sample(const Model& model, float secondsAhead, std::span<JointPose> pose) const;
    };

    void PassStops(float seconds);
    void FireNextEvent();
    void EndRound();
    bool TakeTransition(bool atEnd);
    bool IsOpen(const Transition& transition, bool atEnd) const;
    void Enter(const Transition& transition);
    void StartClip();
    void SetNextEvent(std::size_t index);
    void RefreshRate();

    Playhead current;
    float nextStop = 0;  ///< The progress of the next event or of the clip's end; infinite once it has played out.
    float fadeLeft = 0;
    bool mustReconsider = false;

    Playhead previous;  ///< As it stood when the fade began.
    float fadeSeconds = 0;
    float pace = 1;
    std::size_t nextEvent = 0;
    const AnimatorController& controller;
    const AnimatorState* state;
    AnimationListener* listener = nullptr;
    std::array<float, AnimatorController::kMaxParameters> parameters{};
};

}  // namespace muster
