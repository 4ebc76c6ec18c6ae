#pragma once

#include "ui/kit/controls.h"

namespace muster {

/// A tab's button and the page that it shows.
struct Tab {
    TabButton* button;
    Widget* page;
};

/// The wooden sheet below a full screen's header that holds its pages, 1800x826, with room for tabs above it.
Node<Image> TabSheet();
/// The tab at `position`, from 0, on the top edge of a `TabSheet`.
Node<TabButton> SheetTab(int position, std::string_view text);

/// Shows `page` and hides the others, whose tabs shrink and darken.
void SelectTab(const Widget* page, std::initializer_list<Tab> tabs);

}  // namespace muster
