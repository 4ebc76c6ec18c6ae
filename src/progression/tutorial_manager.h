#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace muster {

class AnimatedWidget;
class Grid_Manager;
class Label;
class Widget;

/// Walks a new player from the first tap on a camp to the first upgrade, one hint at a time. Each step's operation
/// acts only in its own step, and moves on by one; the scene binds them to its events. From step 4 on the step is
/// saved. A game that was closed before that starts over, with an empty grid.
class TutorialManager : public Component {
public:
    Grid_Manager* grid_Manager = nullptr;

    /// The box that speaks in steps 0 to 3.
    Widget* selectCamp_CanvasGroup = nullptr;
    Label* selectCamp_Text = nullptr;
    /// Points at a camp.
    GameObject* selectCamp_gameObject = nullptr;
    /// The drag hint, and the place in the world that it marks.
    AnimatedWidget* dragTroop_skeletonAnimation = nullptr;
    GameObject* dragTroop_gameObject = nullptr;
    GameObject* tutorialTrans = nullptr;
    GameObject* powerCost = nullptr;
    std::vector<GameObject*> powerCostSelected;
    /// The hints of steps 4 to 9.
    GameObject* tapChallenges = nullptr;
    GameObject* tapBattleChallenge = nullptr;
    GameObject* tapBattleChallenge2 = nullptr;
    GameObject* stoneChestInfo = nullptr;
    GameObject* tapUpgrade = nullptr;

    /// Starts with the tutorial finished, and leaves the saves alone.
    bool skip = false;

    void Awake() override;
    void Start() override;

    bool IsTutorial() const { return isTutorial; }
    /// The step whose operation acts next.
    int CurrentStep() const { return currentStep; }
    /// Runs the operation of the current step.
    void RunCurrentStep();

    void Step_Welcome();
    void Step_SelectCamp();
    void Step_DragTroop();
    void Step_PowerCost();
    void Step_KeepAddingTroops();
    void SideStep_TapDisablePowerCost();
    void Step_TapChallenges();
    void Step_TapBattleChallenge() { SwapHints(5, tapChallenges, tapBattleChallenge); }
    void Step_TapBattleChallenge2() { SwapHints(6, tapBattleChallenge, tapBattleChallenge2); }
    void Step_TapBattleChallenge2_Completed() { SwapHints(7, tapBattleChallenge2, nullptr); }
    void Step_StoneChestInfo() { SwapHints(8, nullptr, stoneChestInfo); }
    void Step_TapUpgrade() { SwapHints(9, stoneChestInfo, tapUpgrade); }
    void Step_TapUpgrade_Completed();

    /// Shows the power-cost hint for three seconds.
    void ShowPowerCost();
    /// Move the drag hint on when a kind has no copy left.
    void MaxSpearMan();
    void MaxKnight();

    bool CanSelectTroop() const { return !isTutorial || currentStep > 0; }
    bool IsLevelStepCompleted() const { return skip || currentStep > 4; }
    bool IsMenuStepCompleted() const { return skip || currentStep > 9; }
    bool IsTutorialTroops() const { return currentStep < 9; }

private:
    static constexpr int kFirstSavedStep = 4;
    static constexpr int kLastStep = 10;

    /// Moves on from `step`, saving it first where it is one that is saved; false when it is not the current one.
    bool Take(int step);
    void SwapHints(int step, GameObject* hidden, GameObject* shown);
    void Say(const char* text);
    void RestartDragHint();
    void SetPowerCost(bool state);
    Routine DisablePowerCost();

    int currentStep = -1;
    bool isTutorial = false;
    RoutineHandle powerCostShown;
};

}  // namespace muster
