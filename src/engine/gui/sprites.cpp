/*
 * Finds pictures by name, first in the manifest of built pictures, then among the sources added by
 * prefix. Has and Load both go through ShapeOf, which reads the manifest on its first call, so a
 * built picture wins over a source.
 */
#include "engine/gui/sprites.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace muster {

BOOST_DESCRIBE_STRUCT(SpriteShape, (), (size, border))

void Sprites::AddSource(std::string prefix, Source source) {
    Current().sources.emplace_back(std::move(prefix), std::move(source));
}

bool Sprites::Has(const Sprite& sprite) {
    return ShapeOf(sprite) || Current().SourceOf(sprite);
}

const SpriteShape* Sprites::ShapeOf(const Sprite& sprite) {
    auto& shapes = Current().shapes;
    if (!shapes) shapes = DataNode::Load(AssetPath("pictures/manifest.json")).As<std::map<Sprite, SpriteShape>>();
    const auto found = shapes->find(sprite);
    return found == shapes->end() ? nullptr : &found->second;
}

ImageData Sprites::Load(const Sprite& sprite) {
    if (ShapeOf(sprite)) return ImageData::ReadPng(AssetPath("pictures/" + sprite + ".png"));
    // With the prefix "icon/", the name "icon/axe" reaches the source as "axe".
    if (const auto* source = Current().SourceOf(sprite)) return source->second(sprite.substr(source->first.size()));
    LogWarning("There is no picture named \"{}\"", sprite);
    return {};
}

const Sprites::PrefixedSource* Sprites::SourceOf(const Sprite& sprite) const {
    // Of two matching prefixes the one added first wins, even if the other is longer.
    const auto found = std::ranges::find_if(sources, [&](const auto& s) { return sprite.starts_with(s.first); });
    return found == sources.end() ? nullptr : &*found;
}

}  // namespace muster
