#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/tween/ease.h"

namespace muster {

/// A part's pose at one time of a clip. What a key leaves out stays as in the key before it.
struct WidgetKey {
    float time = 0;
    Vec2 position;
    Vec2 scale{1};
    float angle = 0;
    float alpha = 1;
    /// Of the way from the key before to this one.
    Ease ease = Ease::InOutSine;
};

/// The keys of one part in one clip, in the order of time.
struct WidgetTrack {
    std::vector<WidgetKey> keys;

    WidgetKey Sample(float time) const;
};

struct WidgetClip {
    float duration = 0;
    /// By part. A part with no track is hidden.
    std::map<std::string, WidgetTrack> tracks;
};

/// A picture, or else a word.
struct WidgetPart {
    std::string name;
    std::string sprite;
    std::string text;
    Vec2 size;
    Vec2 pivot{0.5f};
    Color color;
};

struct WidgetAnimation {
    /// From back to front.
    std::vector<WidgetPart> parts;
    std::map<std::string, WidgetClip> clips;

    /// Reads data/gui/animations/<name>.json. Throws DataError.
    static WidgetAnimation Load(const std::string& name);
};

}  // namespace muster
