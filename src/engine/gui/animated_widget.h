#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/widget.h"

namespace muster {

struct WidgetAnimation;

/// A few pictures and words that move by keyframed clips, read from data/gui/animations/<name>.json.
class AnimatedWidget : public Widget {
public:
    /// Throws DataError for a bad file.
    explicit AnimatedWidget(const std::string& animationName);

    /// Stops, and forgets the queued clip and the completion.
    void ClearTracks();
    /// Starts a clip in place of all that plays or waits. `onComplete` runs when it first reaches its end.
    void SetAnimation(const std::string& clip, bool loop, std::function<void()> onComplete = {});
    /// Queues a clip to start when the one before it reaches its end.
    void AddAnimation(const std::string& clip, bool loop, std::function<void()> onComplete = {});
    /// Empty when no clip is set.
    std::string CurrentAnimation() const;

private:
    struct Entry {
        std::string clip;
        bool loop;
        std::function<void()> onComplete;
    };

    void Build() override;
    void Step(float seconds);
    void Pose();

    std::shared_ptr<const WidgetAnimation> animation;
    std::vector<Widget*> parts;
    std::vector<Entry> queue;
    float time = 0;
};

}  // namespace muster
