/*
 * Plays a queue of clips on a fixed set of child widgets. Build makes one widget for each part of
 * the animation, and from then on Step advances the clock every frame while Pose writes the front
 * clip's sampled keys into the widgets. The front of the queue is the clip that plays, and `time`
 * counts from its start.
 */
#include "engine/gui/animated_widget.h"

#include "engine/gui/builder.h"
#include "engine/gui/widget_animation.h"

namespace muster {

AnimatedWidget::AnimatedWidget(const std::string& animationName)
    : animation(std::make_shared<WidgetAnimation>(WidgetAnimation::Load(animationName))) {}

void AnimatedWidget::Build() {
    for (const WidgetPart& part : animation->parts) {
        Widget& made = part.text.empty() ? Picture(part.sprite).Tint(part.color).Root()
                                         : Text(part.text, part.size.y).Tint(part.color).Root();
        Node(made).Size(part.size.x, part.size.y).Pivot(part.pivot).Alpha(0).Id('.' + part.name).In(*this);
        // Pose pairs parts[i] with animation->parts[i], so both lists must keep the same order.
        parts.push_back(&made);
    }
    EveryFrame([this] { Step(Time::Delta()); });
}

void AnimatedWidget::ClearTracks() {
    queue.clear();
    time = 0;
}

void AnimatedWidget::SetAnimation(const std::string& clip, bool loop, std::function<void()> onComplete) {
    ClearTracks();
    AddAnimation(clip, loop, std::move(onComplete));
}

void AnimatedWidget::AddAnimation(const std::string& clip, bool loop, std::function<void()> onComplete) {
    if (!animation->clips.contains(clip)) throw DataError("there is no clip named " + clip);
    queue.push_back({clip, loop, std::move(onComplete)});
    // Shows a first clip at once; if another is playing, this only repeats its present pose.
    Pose();
}

std::string AnimatedWidget::CurrentAnimation() const {
    return queue.empty() ? "" : queue.front().clip;
}

void AnimatedWidget::Step(float seconds) {
    if (queue.empty()) return;
    const float duration = animation->clips.at(queue.front().clip).duration;
    time += seconds;
    if (time < duration) return Pose();

    // Taken out of the entry so that a looping clip reports its end once, and so that the call
    // below survives a callback that clears the queue.
    const std::function<void()> onComplete = std::exchange(queue.front().onComplete, {});
    const bool goesOn = queue.front().loop || queue.size() > 1;
    // The overshoot carries over: 1.03 seconds into a clip of 1 second, the next starts at 0.03. A
    // last clip that does not loop holds its end.
    time = goesOn ? time - duration : duration;
    if (queue.size() > 1) queue.erase(queue.begin());
    Pose();
    if (onComplete) onComplete();
}

// Needs a queue that is not empty. A part without a track in the clip is hidden by an alpha of 0.
void AnimatedWidget::Pose() {
    const WidgetClip& clip = animation->clips.at(queue.front().clip);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto track = clip.tracks.find(animation->parts[i].name);
        const WidgetKey pose = track == clip.tracks.end() ? WidgetKey{.alpha = 0} : track->second.Sample(time);
        parts[i]->SetAnchoredPosition(pose.position);
        parts[i]->localScale = Vec3(pose.scale, 1);
        parts[i]->SetAngle(pose.angle);
        parts[i]->alpha = pose.alpha;
    }
}

}  // namespace muster
