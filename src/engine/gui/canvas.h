#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/gui/widget.h"

namespace muster {

class Camera;

/// A canvas's switch for input.
struct Raycaster {
    bool enabled = true;
};

/// The root of a tree of widgets. It covers the screen, scaled so that 1920x1080 units just fit: one side has that
/// length and the other is longer. Canvases with a greater sort order lie in front.
class Canvas : public Widget {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;
    /// When off, the canvas is neither drawn nor hit, but its objects stay active.
    bool enabled = true;
    Raycaster raycaster;

    /// Screen pixels for each layout unit.
    static float ScreenScale();
    /// Every live canvas, from back to front.
    static std::vector<Canvas*> All();

    /// Takes on the screen's shape.
    virtual void FitScreen();
    std::optional<Placement> PlaceWithin(const Placement& parent) const override;

protected:
    void Build() override;
    virtual std::optional<Affine> ToScreen() const;
};

/// A canvas that stands at a point of the world and faces the camera, in front of all models. Move, parent and scale
/// it like any object; give it a size with `SetSize`.
class WorldCanvas : public Canvas {
public:
    /// The order of the signs of the world, which stand over things and name them. Hints of the world draw behind
    /// them, so that no sign is hidden.
    static constexpr int kSignOrder = -10;

    explicit WorldCanvas(int sortOrder = kSignOrder) : Canvas(sortOrder) {}

    /// The camera that it belongs to: it shows only while that one is enabled. With none, the foremost camera.
    Handle<Camera> camera;
    /// The length of a layout unit in the world, at scale 1.
    float unitLength = 0.01f;
    /// Makes its units those of the screen's canvases, however near or far it is.
    bool keepsScreenSize = false;

    void FitScreen() override {}

protected:
    std::optional<Affine> ToScreen() const override;
};

}  // namespace muster
