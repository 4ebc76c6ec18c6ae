/*
 * Makes the canvases on which panels and world markers are drawn, with the layer's number as the
 * canvas's order.
 */
#include "ui/kit/panel_holder.h"

namespace muster {

Node<Canvas> MakeCanvas(CanvasLayer layer) {
    return Make<Canvas>(static_cast<int>(layer));
}

Node<WorldCanvas> FieldMarker(GameObject& parent) {
    auto& marker = parent.CreateChild<WorldCanvas>("Marker", WorldCanvas::kSignOrder - 1);
    marker.keepsScreenSize = true;
    return Node(marker);
}

Node<Image> PanelHolder::MakePanel(const std::string& id, CanvasLayer layer) {
    // The canvas must be bound first, as the raycaster is taken from it and the panel is put in
    // it.
    MakeCanvas(layer).Id(id).Bind(thisCanvas).Bind(thisCanvasGroup);
    thisGraphicRaycaster = &thisCanvas->raycaster;
    return Picture().Fit(ImageFit::Cover).PART(thisPanel).In(*thisCanvas);
}

}  // namespace muster
