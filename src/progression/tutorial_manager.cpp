/*
 * Drives a chain of hints in which currentStep names the operation that may act. Awake loads the
 * step, Start runs it, and from then on events call the operations. Each step passes through Take,
 * which refuses a call out of turn, saves where due and moves on before the hint changes. A
 * speaking box serves the early steps, and swaps of hint objects the later ones.
 */
#include "progression/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "army/grid_manager.h"
#include "engine/gui/animated_widget.h"
#include "engine/gui/label.h"
#include "engine/gui/widget_tweens.h"
#include "engine/store/player_prefs.h"
#include "state/player_prefs_saves.h"

namespace muster {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPowerCostSeconds = 3;

}  // namespace

void TutorialManager::Awake() {
    currentStep = skip ? kLastStep : PlayerPrefs_Saves::LoadTutorialStep();
    isTutorial = currentStep < kLastStep;
    // The early steps have the player fill the grid and are replayed from the first, so it must be
    // empty again.
    if (currentStep < kFirstSavedStep) grid_Manager->ResetGrid(true);
}

void TutorialManager::Start() {
    // A negative step is no valid index into kSteps.
    currentStep = std::max(currentStep, 0);
    RunCurrentStep();
}

void TutorialManager::RunCurrentStep() {
    using T = TutorialManager;
    // An operation's position here is the number that it gives to Take; the two must stay in line.
    static constexpr std::array kSteps{&T::Step_SelectCamp,          &T::Step_DragTroop,
                                       &T::Step_PowerCost,           &T::Step_KeepAddingTroops,
                                       &T::Step_TapChallenges,       &T::Step_TapBattleChallenge,
                                       &T::Step_TapBattleChallenge2, &T::Step_TapBattleChallenge2_Completed,
                                       &T::Step_StoneChestInfo,      &T::Step_TapUpgrade,
                                       &T::Step_TapUpgrade_Completed};
    if (isTutorial) (this->*kSteps.at(currentStep))();
}

bool TutorialManager::Take(int step) {
    if (!isTutorial || currentStep != step) return false;
    if (step >= kFirstSavedStep) {
        // The step taken is saved, not the next one: closed after step 6, the game loads 6 and
        // shows that hint again.
        PlayerPrefs_Saves::SaveTutorialStep(step);
        PlayerPrefs::Save();
    }
    currentStep = std::min(step + 1, kLastStep);
    return true;
}

void TutorialManager::Step_Welcome() {
    if (!isTutorial) return;
    ++currentStep;
    Step_SelectCamp();
}

void TutorialManager::Step_SelectCamp() {
    if (!Take(0)) return;
    Say("Tap on a camp to select it.");
    selectCamp_gameObject->SetActive(true);
}

void TutorialManager::Step_DragTroop() {
    if (!Take(1)) return;
    selectCamp_gameObject->SetActive(false);
    // A fade still running is killed so that two do not pull at the same box, and the text changes
    // only once the box has faded out.
    Tween::Kill(*selectCamp_CanvasGroup);
    Fade(*selectCamp_CanvasGroup, 0, kFadeSeconds).OnComplete([this] {
        Say("Drag a troop from the camp to the grid.");
        RestartDragHint();
    });
}

void TutorialManager::Step_PowerCost() {
    // Taking step 2 makes 3 current, so the next hint follows in the same call.
    if (Take(2)) Step_KeepAddingTroops();
}

void TutorialManager::Step_KeepAddingTroops() {
    if (!Take(3)) return;
    Say("Drag more troops to add them to our army.");
    RestartDragHint();
}

void TutorialManager::SideStep_TapDisablePowerCost() {
    if (!isTutorial || currentStep != 3) return;
    powerCostShown.Stop();
    SetPowerCost(false);
    Step_KeepAddingTroops();
}

void TutorialManager::Step_TapChallenges() {
    if (!Take(4)) return;
    Tween::Kill(*selectCamp_CanvasGroup);
    selectCamp_CanvasGroup->SetActive(false);
    dragTroop_gameObject->SetActive(false);
    tapChallenges->SetActive(true);
}

void TutorialManager::Step_TapUpgrade_Completed() {
    if (!Take(kLastStep)) return;
    tapUpgrade->SetActive(false);
    // Take leaves currentStep at 10, so this flag is what ends the tutorial now; the saved 10 does
    // so for later runs.
    isTutorial = false;
}

void TutorialManager::SwapHints(int step, GameObject* hidden, GameObject* shown) {
    if (!Take(step)) return;
    // Step 7 has nothing to show and step 8 nothing to hide, hence the null checks.
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
}

void TutorialManager::Say(const char* text) {
    selectCamp_Text->text = text;
    Tween::Kill(*selectCamp_CanvasGroup);
    Fade(*selectCamp_CanvasGroup, 1, kFadeSeconds);
}

void TutorialManager::RestartDragHint() {
    dragTroop_gameObject->SetActive(true);
    dragTroop_skeletonAnimation->SetAnimation("Holding_generic", true);
}

void TutorialManager::MaxSpearMan() {
    RestartDragHint();
    tutorialTrans->SetPosition({0, 0, 0});
}

void TutorialManager::MaxKnight() {
    RestartDragHint();
    tutorialTrans->SetPosition({0, 0, -3});
}

void TutorialManager::ShowPowerCost() {
    SetPowerCost(true);
    Restart(powerCostShown, DisablePowerCost());
}

void TutorialManager::SetPowerCost(bool state) {
    powerCost->SetActive(state);
    for (GameObject* highlight : powerCostSelected) highlight->SetActive(state);
}

Routine TutorialManager::DisablePowerCost() {
    co_await Seconds(kPowerCostSeconds);
    SetPowerCost(false);
    // Has no effect once step 3 is past.
    Step_KeepAddingTroops();
}

}  // namespace muster
