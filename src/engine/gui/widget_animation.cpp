/*
 * Reads widget animations from JSON, refuses data that playback could not use, and samples a track
 * at a given time. `Load` fills the structs through their described fields, while a track has its
 * own `ReadData`, because its keys build on one another.
 */
#include "engine/gui/widget_animation.h"

#include <algorithm>

#include "engine/core/paths.h"

namespace muster {

BOOST_DESCRIBE_STRUCT(WidgetKey, (), (time, position, scale, angle, alpha, ease))
BOOST_DESCRIBE_STRUCT(WidgetClip, (), (duration, tracks))
BOOST_DESCRIBE_STRUCT(WidgetPart, (), (name, sprite, text, size, pivot, color))
BOOST_DESCRIBE_STRUCT(WidgetAnimation, (), (parts, clips))

void ReadData(const DataNode& node, WidgetTrack& track) {
    // Lives outside the loop so that fields a key leaves out keep the last values. Only the ease
    // goes back to its default for each key.
    WidgetKey key;
    for (const DataNode& item : node.Items()) {
        key.ease = WidgetKey().ease;
        ReadFields(item, key);
        // `Sample` searches by time and needs this order. A later key without a time repeats the
        // one before and is refused.
        item.Require(track.keys.empty() || key.time > track.keys.back().time, "must come after the key before it");
        track.keys.push_back(key);
    }
    // `Sample` takes the first or last key outside the track's span, so there must be one.
    node.Require(!track.keys.empty(), "needs a key");
}

WidgetKey WidgetTrack::Sample(float time) const {
    // Finds the first key later than `time`. With keys at 0 and 2, a time of 0.5 gives 0.25 before
    // easing; a time before the first key or from the last one on holds that key's pose.
    const auto next = std::ranges::upper_bound(keys, time, {}, &WidgetKey::time);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const WidgetKey& last = next[-1];
    const float t = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
    return {time, Lerp(last.position, next->position, t), Lerp(last.scale, next->scale, t),
            Lerp(last.angle, next->angle, t), Lerp(last.alpha, next->alpha, t)};
}

WidgetAnimation WidgetAnimation::Load(const std::string& name) {
    const DataNode file = DataNode::Load(DataPath("gui/animations/" + name + ".json"));
    auto animation = file.As<WidgetAnimation>();
    for (const auto& [clipName, clip] : file["clips"].Members()) {
        clip["duration"].Require(animation.clips[clipName].duration > 0, "must be above 0");
        for (const auto& [part, track] : clip["tracks"].Members()) {
            // Refuses a track whose part is unknown and one whose part name occurs twice.
            track.Require(std::ranges::count(animation.parts, part, &WidgetPart::name) == 1, "must name one part");
        }
    }
    return animation;
}

}  // namespace muster
