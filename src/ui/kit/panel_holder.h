#pragma once

#include "engine/gui/builder.h"
#include "engine/gui/canvas.h"

namespace muster {

/// The order of the main scene's canvases, from back to front. Of two on one layer, the later made is in front.
enum class CanvasLayer {
    /// Surfaces that move the battle and enemy-grid cameras.
    Field,
    Camp,
    Battle,
    /// The levels, the sieges, the arena, the upgrade list and the extras.
    Menu,
    Collection,
    Leaderboard,
    Shop,
    Results,
    /// Offers, chest information, the settings, the level-up and power-up cards.
    Dialog,
    Rewards,
    Tutorial,
    Rate,
    Notification,
    Info,
    Loading,
    /// The notice that progress is not being saved, which nothing may hide.
    Saves,
};

Node<Canvas> MakeCanvas(CanvasLayer layer);
/// A point of the world, under `parent`, around which a hint is drawn at the size of the panels, behind them and behind
/// the signs of the world, such as the camps', so that it hides none of them.
Node<WorldCanvas> FieldMarker(GameObject& parent);

/// The four references with which every panel's holder begins.
struct PanelHolder {
    Canvas* thisCanvas = nullptr;
    Raycaster* thisGraphicRaycaster = nullptr;
    /// Fades the panel or stops its input.
    Widget* thisCanvasGroup = nullptr;
    /// The root of its widgets. It fills the screen, and is unseen unless it is given a picture.
    Image* thisPanel = nullptr;

    /// Makes the canvas, with `id` as the holder's name, and returns the panel for the layout to fill.
    Node<Image> MakePanel(const std::string& id, CanvasLayer layer);

    /// Shows or hides the panel and leaves its objects active, so that it keeps its contents and its animations.
    void SetCanvas(bool state) const { thisCanvas->enabled = thisGraphicRaycaster->enabled = state; }
    void SetPanel(bool state) const { thisPanel->SetActive(state); }
    bool IsShown() const { return thisCanvas->enabled && thisPanel->ActiveInHierarchy(); }
};

}  // namespace muster
