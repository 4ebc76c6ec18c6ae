#pragma once

#include "ui/troops/troop_view.h"

namespace muster {

class ArmyInspector;

/// A kind's entry in the collection's list.
class CollectionCard : public Button {
public:
    explicit CollectionCard(Army army) : army(army) {}

    const Army army;

    /// A locked kind shows the icon of its unlock route, and while it is selected, the route in words.
    void Show(const ArmyInspector& record, bool selected);
    /// Marks a kind that has the cards for its next level.
    void SetReady(bool ready) { readyArrow->SetActive(ready); }

private:
    void Build() override;

    Image* figure = nullptr;
    Label* title = nullptr;
    Label* level = nullptr;
    Image* readyArrow = nullptr;
    Widget* lockCover = nullptr;
    Image* unlockRoute = nullptr;
    Widget* unlockInfo = nullptr;
    Label* unlockTitle = nullptr;
    Image* unlockInfoRoute = nullptr;
    Image* selectionFrame = nullptr;
};

/// The album of all kinds: their list, and beside it the one that is selected.
struct Collection_Gui : TroopView_Gui {
    ScrollView* collectionScroll_Scroll = nullptr;
    /// In the order of the list.
    std::vector<CollectionCard*> CollectionRects;
    Button* previous_Btn = nullptr;
    Button* next_Btn = nullptr;
    PriceButton* getCards_Btn = nullptr;

    ExpGauge* experience = nullptr;
    Label* playerLevelLevelUpCard_Txt = nullptr;
    Image* expForeGroundLevelUpCard = nullptr;
    Label* expInfoLevelUpCard_Txt = nullptr;
    Label* expGainedLevelUpCard_Txt = nullptr;

    void LayOut();
    /// Stacks the cards in the order of `CollectionRects`, and numbers their ids by it.
    void PlaceCards();
};

}  // namespace muster
