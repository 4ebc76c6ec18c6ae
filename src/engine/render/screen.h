#pragma once

#include "engine/core/facade.h"
#include "engine/core/math.h"

namespace muster {

/// The size in pixels of what the game is shown on. It needs no window, so cameras and panels work headless.
class Screen : public Facade<Screen> {
public:
    Screen(int width, int height) : width(width), height(height) {}

    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }

    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }

private:
    int width;
    int height;
};

}  // namespace muster
