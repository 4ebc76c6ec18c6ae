#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace muster {

enum class DecalShape {
    Tiles,   ///< A chequered board of one-unit cells with a border.
    Blob,    ///< A soft round shadow.
    Marker,  ///< A rounded frame with a pale filling, whose line keeps its width at any size.
};

/// A see-through rectangle that lies on the ground under its object, in the object's x and z. Decals are drawn in the
/// order of their shapes, and need no lifting off y = 0.
class Decal : public Listed<Decal> {
public:
    Decal(DecalShape shape, Vec2 size, Color color) : shape(shape), size(size), color(color) {}

    DecalShape shape;
    Vec2 size;  ///< Multiplied by the object's scale in x and z.
    Color color;
};

}  // namespace muster
