/*
 * Maps canvases to the screen and lists them in drawing order. Build registers a canvas through a
 * CanvasEntry, which All collects. PlaceWithin ignores its parent's placement and starts afresh
 * from ToScreen, which subclasses may override.
 */
#include "engine/gui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace muster {
namespace {

/// Enters its canvas in the world's lists.
class CanvasEntry : public Listed<CanvasEntry> {};

}  // namespace

float Canvas::ScreenScale() {
    // The smaller ratio wins: a screen of 2400x1080 has scale 1, and its canvas is 2400x1080
    // units.
    return std::min(Screen::Size().x / kReferenceWidth, Screen::Size().y / kReferenceHeight);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (const CanvasEntry& entry : World::Current().All<CanvasEntry>()) {
        // The cast holds because only Canvas::Build adds this component.
        canvases.push_back(static_cast<Canvas*>(&entry.Object()));
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Canvas::Build() {
    Add<CanvasEntry>();
    SetAnchor(kCenter);
    FitScreen();
}

void Canvas::FitScreen() {
    // A screen without area keeps the last size, which avoids a division by zero.
    if (ScreenScale() > 0) SetSize(Screen::Size() / ScreenScale());
}

std::optional<Placement> Canvas::PlaceWithin(const Placement&) const {
    if (!enabled || !ActiveInHierarchy() || alpha <= 0) return std::nullopt;
    const std::optional<Affine> toScreen = ToScreen();
    if (!toScreen || toScreen->Determinant() == 0) return std::nullopt;
    return Inherit({.clip = {{}, Screen::Size()}, .blocksRaycasts = raycaster.enabled, .onCanvas = true}, *toScreen);
}

std::optional<Affine> Canvas::ToScreen() const {
    const Vec2 scale = ScreenScale() * Vec2(localScale);
    return Affine{{scale.x, 0}, {0, scale.y}, Screen::Size() / 2.0f};
}

}  // namespace muster
