#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/facade.h"
#include "engine/core/math.h"
#include "engine/render/image_data.h"

namespace muster {

/// A picture, by its name. The empty name is no picture.
using Sprite = std::string;

/// The shape of a picture in layout units.
struct SpriteShape {
    Vec2 size;
    /// The edges that do not stretch: left, top, right, bottom. All zero for a picture that is not sliced.
    Vec4 border;

    bool IsSliced() const { return border != Vec4(0); }
};

/// The pictures that panels can show: those that the build made, and those that are drawn on demand.
class Sprites : public Facade<Sprites> {
public:
    /// Makes the pixels of a picture, with straight alpha, from the part of its name after the prefix. It is called
    /// with a GL context when the picture is first shown, and may draw.
    using Source = std::function<ImageData(const std::string& name)>;

    /// Serves every name that starts with `prefix`.
    static void AddSource(std::string prefix, Source source);
    static bool Has(const Sprite& sprite);
    /// Null for a picture that is drawn on demand or does not exist.
    static const SpriteShape* ShapeOf(const Sprite& sprite);
    /// With straight alpha. An unknown name is logged and gives no pixels.
    static ImageData Load(const Sprite& sprite);

private:
    using PrefixedSource = std::pair<std::string, Source>;

    const PrefixedSource* SourceOf(const Sprite& sprite) const;

    /// The manifest of the built pictures, read when it is first needed.
    std::optional<std::map<Sprite, SpriteShape>> shapes;
    std::vector<PrefixedSource> sources;
};

}  // namespace muster
