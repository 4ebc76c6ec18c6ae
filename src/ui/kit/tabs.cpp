/*
 * Places a sheet and its tabs, and switches pages by going through all tabs, so that one call sets
 * both the chosen page and the others.
 */
#include "ui/kit/tabs.h"

#include "ui/kit/frames.h"

namespace muster {

Node<Image> TabSheet() {
    return Frame("panel_wood").At(0, -kHeaderHeight / 2 - 46).Size(1800, 826);
}

Node<TabButton> SheetTab(int position, std::string_view text) {
    // Tab 1 is at 626. Steps of 376 leave 6 units between tabs 370 wide.
    const float x = 250 + 376 * static_cast<float>(position);
    return Pressable<TabButton>(std::string(text)).Pivot(kBottom).At(kTopLeft, x, -9).Size(370, 96);
}

// A `page` that no tab has hides every page in `tabs`.
void SelectTab(const Widget* page, std::initializer_list<Tab> tabs) {
    for (const Tab& tab : tabs) {
        const bool selected = tab.page == page;
        tab.page->SetActive(selected);
        tab.button->SetSelected(selected);
        ButtonAnim::SetRestScale(*tab.button, selected ? 1 : 0.85f);
    }
}

}  // namespace muster
