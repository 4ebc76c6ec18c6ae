#pragma once

#include "ui/kit/kit.h"

namespace muster {

class Army_Manager;
class DisplaySA_Manager;
class SparkleBurst;
struct UpgradeProgress;

/// The player's level and experience, with what an upgrade adds beside them. 560x96.
class ExpGauge : public Widget {
public:
    Label* playerLevel = nullptr;
    Image* fill = nullptr;
    Label* info = nullptr;
    Label* gained = nullptr;

    /// Reads the stored level and experience. A gain of 0 is not shown.
    void Show(int expForLevelUp, int expGained);

private:
    void Build() override;

    ProgressBar* bar = nullptr;
};

/// What the upgrade card and the collection both show of one kind: a window onto the troop stage, with the kind's
/// cards and its upgrade button below, and a sheet of its statistics and its ability at the right.
struct TroopView_Gui : PanelHolder {
    CurrencyButton* gold_Btn = nullptr;
    CurrencyButton* gems_Btn = nullptr;
    Button* back_Btn = nullptr;
    Label* totalCards_Txt = nullptr;

    Widget* stageWindow = nullptr;
    SparkleBurst* sparkles = nullptr;
    Label* name_Txt = nullptr;
    CardProgress* cardProgress_Img = nullptr;
    PriceButton* upgradeCard_Btn = nullptr;

    Image* background_Img = nullptr;
    Image* army_Img = nullptr;
    Image* rarity_Img = nullptr;
    Label* level_Txt = nullptr;
    Label* rarity_Txt = nullptr;
    Label* type_Txt = nullptr;
    Label* description_Txt = nullptr;

    StatSheet* stats = nullptr;
    Label* cost_Txt = nullptr;
    Label* availability_Txt = nullptr;
    Label* damage_Txt = nullptr;
    Label* dps_Txt = nullptr;
    Label* health_Txt = nullptr;
    Label* hitSpeed_Txt = nullptr;
    Label* range_Txt = nullptr;
    Label* speed_Txt = nullptr;

    Widget* abillitySection = nullptr;
    Image* abillity_Img = nullptr;
    Image* abillityUnlockedMark = nullptr;
    Label* abillity_Txt = nullptr;
    Label* abillityDescription_Txt = nullptr;
    std::vector<StatTile*> AbillitiesRects;
    /// Covers the ability's numbers until the level unlocks it.
    Widget* lockedPanel = nullptr;

    /// Fills everything but `army_Img` from the kind's record and its saves. With enough cards, the next level's gains
    /// are shown too.
    void ShowTroop(const Army_Manager& army_Manager, const DisplaySA_Manager& displaySA_Manager, Army army) const;

protected:
    /// These lay out parts of the panel, which must have been made. The stage fills what `leftMargin` leaves free.
    Node<Widget> Header(std::string_view title);
    Node<Widget> Stage(float leftMargin);
    Node<Image> Sheet();

private:
    Node<Widget> Summary();
    Node<Image> Abillity();
    std::string IdOf(const char* field) const { return thisCanvas->id + '.' + field; }

    void ShowSummary(const TroopKind& kind, int level) const;
    void ResetAbillitiesRects() const;
    void ShowAbillity(const TroopKind& kind, const UpgradeProgress& progress, const DisplaySA_Manager& display) const;
    void ShowUpgradeButton(const UpgradeProgress& progress) const;
};

/// Whether a kind of that level fights with its special ability.
bool HasAbillity(int level);

}  // namespace muster
