/*
 * Leads the player through a hand-out that has already been credited. GetRewards fills the ledger
 * and builds the tiles, then OpenSteps shows the first step, and from there each tap on a button
 * moves on. `currentRewardIndex` picks the step, and one past the last means the totals; a chest
 * branches off into its cards and its grid and then returns to the strip. Close ends it by calling
 * what OpenSteps was given and then `finished`.
 */
#include "ui/rewards/rewards_panel.h"

#include "army/army_manager.h"
#include "battle/audio_manager.h"
#include "engine/gui/widget_tweens.h"
#include "ui/camp/camp_panel.h"
#include "ui/camp/profile_texts.h"
#include "ui/rewards/reward_looks.h"
#include "ui/rewards/rewards_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

/// The large picture of a reward: a heap, where its icon is only a coin or a gem.
Sprite LargePicture(std::string_view rewardID) {
    if (rewardID == RewardsID::RewardIdGold) return "gold_pack_2";
    const std::optional<Army> kind = KindFromName(rewardID);
    return kind ? UiSp(*kind) : GetRewardSpriteBasedOnID(rewardID);
}

/// Has the card leap out of the chest, and its details follow.
void DealCard(ChestCard& card) {
    // Comes first because it ends all tweens of the card; called after the move below, it would
    // stop that move.
    SpringUp(*card.card);
    card.card->PlaceAt({-540, 40});
    Tween::LocalMove(*card.card, Vec3(0), 0.35f).SetEase(Ease::OutCubic);
    Tween::Kill(*card.details);
    card.details->alpha = 0.2f;
    Fade(*card.details, 1, 0.35f).SetEase(Ease::InQuad);
}

}  // namespace

RewardsPanel::RewardsPanel(Ui_Manager& ui)
    : PanelFamily(ui, SetUpStep::Battle),
      rewards_Gui(Ui_Manager::Hold(ui.rewards_Gui)),
      ledger(*ui.army_Manager, *ui.chestManager) {
    // Has to come before Init, which attaches the clicks to buttons that are made here.
    LayOut(rewards_Gui);
}

void RewardsPanel::Init() {
    // The buttons are silent because the handlers play a sound of their own, which differs between
    // a plain step, a card and the grid.
    OnClick(rewards_Gui.continueRewardSteps_Btn, [this] { ContinueRewardSteps(); }, PressSound::None);
    OnClick(rewards_Gui.continueRewardStepsChests_Btn, [this] { ContinueRewardStepsChests(); }, PressSound::None);
    // Leaving has to go through Close, which gives the caller its canvas back.
    ui.IgnoreBackWhile(*rewards_Gui.thisPanel);
}

void RewardsPanel::HandOut(const Reward& reward, Canvas& from) {
    GetRewards({reward});
    Present(from);
}

void RewardsPanel::Present(Canvas& from) {
    from.enabled = false;
    // `from` is held by reference until the panel closes, so the canvas has to live that long.
    OpenSteps([this, &from](Army troopUnlocked) {
        from.enabled = true;
        if (troopUnlocked == Army::None) return;
        ui.CloseFrontPanel();
        ui.camp->SetNewTroopPanel(troopUnlocked);
    });
    // Takes the first tap for the player: a chest opens at once, and a single plain reward goes
    // straight to the totals.
    ContinueRewardSteps();
}

void RewardsPanel::GetArenaReward(const Reward& reward, Canvas& from) {
    // The last field is passed as false whatever the given reward says; the rest is taken over.
    HandOut({reward.rewardID, reward.rewardTier, reward.rewardNumber, false}, from);
}

void RewardsPanel::GetRewards(const std::vector<Reward>& rewards) {
    ledger.ResetGameRewardCurrentValues();
    ledger.GetRewards(rewards);
    // The totals, the strip and the steps all come from the ledger, so it has to be filled first.
    // The totals are also kept for `finished`, which gets them when the panel closes.
    TotalRewardValues = ledger.GetTotalRewards();
    rewards_Gui.SetTotalRewardPanel(TotalRewardValues);
    rewards_Gui.SetRewardsSteps(ledger.CurrentRewards);

    // The gold and gem texts are not renewed here but in Close, after the steps have been shown.
    ui.profile->SetTotalCardsText();
    ui.camp->SetUpgradeIndicator_Txt();
    credited();
}

void RewardsPanel::GetRewardsStones() {
    ledger.GetRewardsStones();
    credited();
}

void RewardsPanel::OpenSteps(std::function<void(Army)> leave) {
    onClosed = std::move(leave);
    currentRewardIndex = 0;
    rewards_Gui.SetPanel(true);
    // Puts the panel back to the strip, as the last hand-out may have closed it from a chest's
    // grid.
    SetRewardStepsPanel(View::Strip);
    SetRewardStep1Panel();
}

void RewardsPanel::Close() {
    // The glide of the totals starts late and runs for a while, so a quick tap can close the panel
    // before it is over.
    Tween::Kill(*rewards_Gui.rewardsTotalView_Rect->content);
    rewards_Gui.SetPanel(false);
    ui.profile->SetGoldTexts();
    ui.profile->SetGemsTexts();
    // `onClosed` is emptied before it is called, so a callback that opens new steps can set it
    // again without losing it. It must not be empty here, since calling an empty function throws.
    std::exchange(onClosed, nullptr)(ledger.troopUnlocked);
    finished(TotalRewardValues);
}

const Reward* RewardsPanel::CurrentReward() const {
    // Null once the index has passed the last step, which is how the other methods know that the
    // totals are due.
    return currentRewardIndex < std::ssize(ledger.CurrentRewards) ? &ledger.CurrentRewards[currentRewardIndex]
                                                                  : nullptr;
}

std::vector<RewardItem> RewardsPanel::ChestItems() const {
    // Uses the index of the step, so it is only valid while that step is current; past the last
    // one `at` throws.
    return ReadRewardText(ledger.RewardValues.at(currentRewardIndex));
}

void RewardsPanel::SetRewardStepsPanel(View view) {
    const bool isChest = view == View::Chest;
    rewards_Gui.rewardsSteps1Panel->SetActive(!isChest);
    rewards_Gui.rewardsSteps2Panel->SetActive(isChest);
    // The grid's visibility also tells ContinueRewardStepsChests that a chest is finished, so it
    // has to be off before the next chest opens.
    rewards_Gui.rewardsGotScroll_Rect->SetActive(false);
    rewards_Gui.rewardStep2_Rect->SetActive(true);
    rewards_Gui.itemsLeft->SetActive(false);
    rewards_Gui.stage->PlaceAt(isChest ? Vec2(-280, 40) : Vec2(0, -50));
    rewards_Gui.stage->SetScale(isChest ? 1.2f : 1);
}

void RewardsPanel::SetMood(Rarity rarity, Color color) {
    rewards_Gui.backdrop->sprite = rarity == Rarity::None ? "backdrop_slate" : RaritySprite("backdrop_", rarity);
    rewards_Gui.rays->color = color;
    rewards_Gui.sparkles->Burst(color, 380);
}

void RewardsPanel::SetRewardStep1Panel() {
    // Gives each tile its distance from the current step. With step 2 current the places are -2,
    // -1, 0, 1 and so on; at the totals all are below 0 and count as done.
    for (int step = 0; StepTile * tile : rewards_Gui.RewardsStep1TRs) tile->SetPlace(step++ - currentRewardIndex);

    const Reward* reward = CurrentReward();
    rewards_Gui.stage->SetActive(reward != nullptr);
    rewards_Gui.rewardName_Txt->SetActive(reward != nullptr);
    if (!reward) return ShowTotals();

    const bool isChest = IsChestID(reward->rewardID);
    // Called for its effect on the balance, so that later cards count on from it: with 100 gold
    // held, a step of 50 and then a chest's 30 show 180. A chest is left out, as its items are
    // revealed card by card. Running this twice for one step would add it twice.
    if (!isChest) ledger.Reveal({reward->rewardID, reward->rewardNumber});
    rewards_Gui.continueRewardSteps_Btn->label->text = isChest ? "Open" : "Next";
    rewards_Gui.rewardsStep1View_Rect->CenterOn(*rewards_Gui.RewardsStep1TRs[currentRewardIndex]);
    SetRewardImage(*reward);
}

void RewardsPanel::SetRewardImage(const Reward& reward) {
    const ArmyInspector* troop = ui.army_Manager->GetValuesBasedOnID(reward.rewardID);
    const bool isChest = IsChestID(reward.rewardID);
    const Rarity rarity = RarityOfReward(reward.rewardID);

    rewards_Gui.reward_Img->sprite = LargePicture(reward.rewardID);
    // A troop goes by its name and a chest by its title; for anything else the id itself is shown.
    rewards_Gui.rewardName_Txt->text =
        troop ? troop->name : (isChest ? GetChestTitle(reward.rewardID) : reward.rewardID);
    rewards_Gui.rewardCount_Txt->text = (troop ? "Unlocked! - " : "") + TimesText(reward.rewardNumber);
    rewards_Gui.rewardCount_Txt->SetActive(!isChest);
    SpringUp(*rewards_Gui.reward_Img);
    // A chest has no rarity, and the colour for that is clear, so gold is given instead to keep
    // the rays and sparkles visible.
    SetMood(rarity, isChest ? theme::kGold : GetColorBasedOnID(reward.rewardID, rarity));
}

void RewardsPanel::ShowTotals() {
    rewards_Gui.backdrop->sprite = "backdrop_slate";
    rewards_Gui.continueRewardSteps_Btn->label->text = "Collect";
    rewards_Gui.rewardsTotalScroll_Rect->SetActive(true);
    for (float delay = 0; RewardTile * tile : rewards_Gui.RewardsTotalTRs)
        SpringUp(*tile, std::exchange(delay, delay + 0.05f));

    // The rarest cards come last, so a row that is too long glides on to show them.
    const ScrollView& totals = *rewards_Gui.rewardsTotalView_Rect;
    MoveAnchoredX(*totals.content, -totals.MaxOffset(), 1.2f).SetEase(Ease::InOutSine).SetDelay(1.2f);
}

void RewardsPanel::ContinueRewardSteps() {
    const Reward* reward = CurrentReward();
    // Leaves the index where it is, since the chest stays the current step until LeaveChest. It
    // also returns before the click sound, as the first card plays its own.
    if (reward && IsChestID(reward->rewardID)) return OpenChest(*reward);

    if (reward) {
        ++currentRewardIndex;
        SetRewardStep1Panel();
    } else {
        Close();
    }
    ui.audio_Manager->MenuClick();
}

void RewardsPanel::OpenChest(const Reward& chest) {
    currentRewardIndexChests = 0;
    rewards_Gui.rewardInfoTitle_Txt->text =
        GetChestTitle(chest.rewardID) + " - " + Ui_Manager::GetTierTitle(chest.rewardTier);
    // Keeps the stage's picture and only swaps it for the open chest; the next strip step sets it
    // anew.
    rewards_Gui.reward_Img->sprite = GetRewardSpriteBasedOnID(chest.rewardID) + "_open";
    rewards_Gui.continueRewardStepsChests_Btn->label->text = "Next";
    SetRewardStepsPanel(View::Chest);
    SetRewardStep2Panel();
}

void RewardsPanel::SetRewardStep2Panel() {
    const std::vector<RewardItem> items = ChestItems();
    const RewardItem& item = items.at(currentRewardIndexChests);
    ChestCard& card = *rewards_Gui.rewardStep2_Rect;
    if (const ArmyInspector* troop = ui.army_Manager->GetValuesBasedOnID(item.rewardID)) {
        // Reveal changes the balance, so it is called in just one of the two branches and once for
        // each card.
        card.ShowTroop(item, *troop, ledger.Reveal(item));
    } else {
        card.ShowCurrency(item, ledger.Reveal(item));
    }
    // Counts what is still to come after this card: three items give 2, 1 and 0.
    rewards_Gui.itemsLeft->SetCount(static_cast<int>(items.size()) - currentRewardIndexChests - 1);

    DealCard(card);
    Pulse(*rewards_Gui.reward_Img, 1.12f);
    SetMood(RarityOfReward(item.rewardID), card.kind->color);
    ui.audio_Manager->ChestReward();
}

void RewardsPanel::ContinueRewardStepsChests() {
    // With three items, opening the chest shows the first, two taps show the others, the third tap
    // brings the grid and the fourth leaves.
    if (rewards_Gui.rewardsGotScroll_Rect->ActiveSelf()) return LeaveChest();
    if (++currentRewardIndexChests < std::ssize(ChestItems())) return SetRewardStep2Panel();
    ShowChestGrid();
}

void RewardsPanel::ShowChestGrid() {
    rewards_Gui.rewardStep2_Rect->SetActive(false);
    rewards_Gui.rewardsGotScroll_Rect->SetActive(true);
    rewards_Gui.SetRewardGotContent(ChestItems());
    rewards_Gui.continueRewardStepsChests_Btn->label->text = "Continue";
    SetMood(Rarity::None, theme::kGold);
    ui.audio_Manager->FinalChestReward();
}

void RewardsPanel::LeaveChest() {
    // Moved on before the test below, so that CurrentReward speaks of the next step. A chest given
    // twice is two steps, so the first one's grid leads back to the strip.
    ++currentRewardIndex;
    // A chest that was bought or won on its own needs no totals after its grid.
    const WhichGuiIsOpen state = ui.GetWhichGuiIsOpen();
    if (!CurrentReward() && (state == WhichGuiIsOpen::Shop_Gui || state == WhichGuiIsOpen::Extras_Gui)) {
        Close();
    } else {
        SetRewardStepsPanel(View::Strip);
        SetRewardStep1Panel();
    }
    ui.audio_Manager->MenuClick();
}

}  // namespace muster
