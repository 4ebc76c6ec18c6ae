/*
 * Runs the extras screen: opens it in place of the camp panel, switches its pages and trades
 * stones for chests. The constructor lays out the widgets, and Init then fills them and binds the
 * buttons. The chest cards keep no count of their own: SetStoneChests reads the stored stones
 * again after every change it is told of, and passes on to the marks that call the player here.
 * The wheels' methods of the same class are in prize_wheels.cpp.
 */
#include "ui/extras/extras_panel.h"

#include <fmt/core.h>

#include "battle/audio_manager.h"
#include "engine/core/enum_names.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"
#include "ui/camp/camp_gui.h"
#include "ui/extras/extras_gui.h"
#include "ui/kit/tabs.h"
#include "ui/rewards/rewards_panel.h"
#include "ui/shop/shop_panel.h"
#include "ui/ui_manager.h"

namespace muster {

ExtrasPanel::ExtrasPanel(Ui_Manager& ui, const ExtrasContent& content, NetworkClock& clock)
    : PanelFamily(ui, SetUpStep::Extras), extras_Gui(ui.Hold(ui.extras_Gui)), content(content), clock(clock) {
    // Must come before Init, which follows the widget pointers that are null until this call binds
    // them.
    LayOut(extras_Gui);
}

void ExtrasPanel::Init() {
    SetStoneChests();
    SetStoneChestPanel();
    SetSpinnerRewards();
    SetSpinnerSuperRewards();
    BindWheels();
    // Credited rewards may include stones, so the cards are read again.
    ui.rewards->credited.Add([this] { SetStoneChests(); });
    ui.shop->BindCounters(*extras_Gui.gold_Btn, *extras_Gui.gems_Btn, ShopOpener::Extras);

    OnClick(ui.camp_Gui->extras_Btn, [this] { OpenExtras(); });
    OnClick(extras_Gui.stoneChests_Btn, [this] { SetStoneChestPanel(); });
    OnClick(extras_Gui.spin_Btn, [this] { SetSpinPanel(); });
    OnClick(extras_Gui.quests_Btn, [this] { SetQuestsPanel(); });
    OnClose(extras_Gui.back_Btn, WhichGuiIsOpen::Extras_Gui, [this] { CloseExtras(); });
    for (StoneChestCard* chest : extras_Gui.StoneChests()) {
        OnClick(chest->info, [this, chest] { ui.shop->SetChestInfo(chest->Type()); });
        // The button has no press sound of its own; GetStoneChest plays the failure sound when it
        // refuses.
        OnClick(chest->open, [this, chest] { GetStoneChest(*chest); }, PressSound::None);
    }
}

void ExtrasPanel::OpenExtras() {
    extras_Gui.SetCanvas(true);
    ui.camp_Gui->SetPanel(false);
    SetSpinnerSuperPriceText();
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Extras_Gui);
}

void ExtrasPanel::CloseExtras() {
    extras_Gui.SetCanvas(false);
    ui.camp_Gui->SetPanel(true);
    ui.SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
}

void ExtrasPanel::SelectPage(const Widget* page) {
    SelectTab(page, {{extras_Gui.stoneChests_Btn, extras_Gui.stoneChestsPanel},
                     {extras_Gui.spin_Btn, extras_Gui.spinPanel},
                     {extras_Gui.quests_Btn, extras_Gui.questsPanel}});
}

void ExtrasPanel::SetStoneChestPanel() {
    SelectPage(extras_Gui.stoneChestsPanel);
}

void ExtrasPanel::SetSpinPanel() {
    // Brought up to date before the page shows, so that no old count appears.
    SetSpinnerText();
    SelectPage(extras_Gui.spinPanel);
}

void ExtrasPanel::SetQuestsPanel() {
    SelectPage(extras_Gui.questsPanel);
}

void ExtrasPanel::SetStoneChests() {
    int openable = 0;
    for (StoneChestCard* chest : extras_Gui.StoneChests()) {
        const int stones = PlayerPrefs_Saves::LoadStones(chest->rarity);
        const int price = content.ChestPrice(chest->rarity);
        chest->progress->SetRatio(stones, price);
        chest->open->sprite = stones >= price ? extras_Gui.chestUnlocked : extras_Gui.chestLocked;
        // Counts kinds of chest, not chests: 25 stones at a price of 10 add 1, not 2. Exactly 10
        // stones are enough.
        if (stones >= price) ++openable;
    }
    extras_Gui.stoneChestsIndicator->SetCount(openable);
    // Has to follow SetCount, because it reads whether the badge is active.
    SetExtrasIndicator();
}

void ExtrasPanel::GetStoneChest(const StoneChestCard& chest) {
    const int price = content.ChestPrice(chest.rarity);
    // A locked chest's button only looks different and can still be pressed, so the price is
    // checked here, and the player is told what is lacking.
    if (PlayerPrefs_Saves::LoadStones(chest.rarity) < price) {
        const std::string_view rarity = EnumName(chest.rarity);
        ui.ShowInfo(fmt::format("Not Enough {} Stones", rarity), fmt::format("Info_Stone_{}", rarity));
        return ui.audio_Manager->MenuFail();
    }
    ui.rewards->HandOut({std::string(EnumName(chest.Type())), Tier::Tier_1, 1}, *extras_Gui.thisCanvas);
    // SaveStones takes a change, not a total: with 12 stones and a price of 10, -10 leaves 2.
    PlayerPrefs_Saves::SaveStones(chest.rarity, -price);
    PlayerPrefs::Save();
    // Handing out the chest may already have refreshed the cards, before the stones were taken, so
    // they are refreshed once more.
    SetStoneChests();
}

void ExtrasPanel::SetExtrasIndicator() {
    const bool hasSpins = VideoSpinsLeft() > 0;
    extras_Gui.spinIndicator->SetActive(hasSpins);
    // The badge is hidden at a count of 0, so its state tells whether any chest can be opened.
    ui.camp_Gui->extras_Btn->mark->SetActive(extras_Gui.stoneChestsIndicator->ActiveSelf() || hasSpins);
}

}  // namespace muster
