/*
 * Drives the camp screen through launched sessions and checks its mode buttons, tutorial hand,
 * troop tooltip, new troop card and ribbon, save notice, toasts, overlays and back key. Most tests
 * play presets into the saves, launch, act by script or by direct calls on the scene, and then
 * read widgets or the audit, which returns an empty array when it finds nothing wrong. Tests that
 * loop over cases end the session in each pass, because presets and screen size are set ahead of a
 * launch.
 */
#include "ui/camp/camp_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "app/main_scene.h"
#include "army/army_manager.h"
#include "army/camera_rig.h"
#include "army/camp_object.h"
#include "army/drag_troop_manager.h"
#include "engine/core/enum_names.h"
#include "engine/gui/canvas.h"
#include "engine/gui/inspection.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"
#include "ui/camp/camp_gui.h"
#include "ui/overlays/overlays.h"
#include "ui/overlays/overlays_gui.h"
#include "ui/overlays/save_notice.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

class CampScreen : public GameFixture {
protected:
    Ui_Manager& Ui() { return *Scene().ui_Manager; }
    Camp_Gui& Camp() { return *Ui().camp_Gui; }

    /// Each mode button that is shown: its picture, its place, its mark and its bar.
    std::string ModeButtons() {
        // Hidden buttons are left out and the rest follow in a fixed order, so one string
        // comparison covers which buttons show as well as how they look.
        std::string text;
        for (const MenuButton* button : {Camp().arena_Btn, Camp().siege_Btn, Camp().levels_Btn}) {
            if (!button->IsShown()) continue;
            // "menu_siege_locked@-100:4/5 " is the locked siege picture at x -100 with a bar that
            // reads 4/5 and no mark. A "!" after the place stands for the mark. Each entry ends
            // with a space, the last one too.
            text +=
                fmt::format("{}@{}{}{} ", button->sprite, button->localPosition.x, button->mark->IsShown() ? "!" : "",
                            button->progress->IsShown() ? ":" + button->progress->label->text : "");
        }
        return text;
    }
};

TEST(NumberTexts, DigitsAreGroupedInThreesFromTheRight) {
    // The negative case has exactly three digits: a grouping that counted the sign as a digit
    // would give "- 123".
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {950, "950"}, {1234, "1 234"}, {123456, "123 456"}, {1000000, "1 000 000"}, {-123, "-123"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GroupDigits(number), text);
}

TEST_F(CampScreen, ModeButtonsOpenWithProgress) {
    // The stages build on each other, since the saves outlive each session: the fourth presets
    // only a siege and still has the five levels of the third. The shown buttons stand 200 apart
    // around the middle, so one is at 0, two are at -100 and 100, and three are at -200, 0 and
    // 200.
    const std::pair<const char*, const char*> stages[] = {
        {"", "menu_challenges_locked@0 "},
        {"preset LevelsCompleted 4", "menu_siege_locked@-100:4/5 menu_challenges@100! "},
        {"preset LevelsCompleted 5", "menu_arena_locked@-200:0/1 menu_siege@0! menu_challenges@200 "},
        {"preset SiegesCompleted 1", "menu_arena@-200! menu_siege@0 menu_challenges@200 "},
        {"preset PvPCode abc", "menu_arena@-200 menu_siege@0 menu_challenges@200 "},
    };
    for (const auto& [preset, buttons] : stages) {
        Play(preset);
        LaunchToCamp();
        EXPECT_EQ(ModeButtons(), buttons);
        // The binding refers to the array's own element, so comparing addresses picks out the last
        // stage, the only one in which the leaderboard button shows.
        EXPECT_EQ(Camp().leaderboard_Btn->IsShown(), &preset == &stages[4].first);
        Play("quit");
    }
}

TEST_F(CampScreen, TheFirstArmyLightsTheLevelsButtonAndTheHandMovesOnFromASpentCamp) {
    LaunchToCamp();
    // The hand counts as being at a camp when it is less than 2 world units from the camp's
    // position.
    const auto handIsAt = [&](Army army) {
        const Vec3 camp = Scene().army_Manager->GetValuesBasedOnID(army).Camp->Position();
        return glm::distance(Camp().canvasTutorial->Position(), camp) < 2;
    };
    // Five spearmen use up that camp, so the hand goes on to the knights'. They bring the bar to
    // 10 of 15.
    for (int x = -2; x <= 2; ++x) Play(fmt::format("place Spear_Man {} 0", x));
    EXPECT_TRUE(handIsAt(Army::Knight));
    Play("wait 1");
    EXPECT_EQ(ModeButtons(), "menu_challenges_locked@0:10/15 ");

    // With a knight and an archer added, the bar gives way to the mark, and the picture is no
    // longer the locked one.
    Play("place Knight 0 1\n place Archer 1 1\n wait 1");
    EXPECT_EQ(ModeButtons(), "menu_challenges@0! ");
    EXPECT_FALSE(Camp().canvasTutorial->IsShown());
    EXPECT_FALSE(Camp().troopInfoPanel->IsShown());
}

TEST_F(CampScreen, TheHandHidesWhileNoHintedKindHasACopyLeft) {
    LaunchToCamp();
    // Takes away the copies of the hinted kinds directly in the running scene, so the spearmen
    // placed next leave the hand nowhere to go.
    for (const Army kind : {Army::Knight, Army::Archer, Army::Musketeer, Army::Cannon})
        Scene().army_Manager->GetValuesBasedOnID(kind).maxCount = 0;
    for (int x = -2; x <= 2; ++x) Play(fmt::format("place Spear_Man {} 0", x));
    EXPECT_FALSE(Camp().canvasTutorial->IsShown());
    Ui().camp->SetButtonsBasedOnProgress();
    EXPECT_FALSE(Camp().canvasTutorial->IsShown()) << "a refresh of the camp leaves it hidden";

    // One knight is available again, and emptying the grid gives the spearmen back, so the hand
    // has a camp to point at.
    Scene().army_Manager->GetValuesBasedOnID(Army::Knight).maxCount = 1;
    Play("tap camp_Gui.resetGrid_Btn\n tap camp_Gui.resetGridConfirm_Btn\n wait 1");
    EXPECT_TRUE(Camp().canvasTutorial->IsShown());
}

TEST_F(CampScreen, TheTooltipWarnsOfTheCopyLimitAndThePowerCap) {
    Play("preset LevelsCompleted 1");
    LaunchToCamp();
    Play("place Cannon -1 -1");
    EXPECT_EQ(Play("text camp_Gui.troopInfoAvailability_Txt"), "1/1");
    // The colour is taken from the text that has to warn, so the test doesn't depend on the shade.
    // The next check gives it meaning: if both texts merely shared a normal colour, it would fail.
    const Color red = Camp().troopInfoAvailability_Txt->color;
    EXPECT_NE(Camp().troopInfoCost_Txt->color, red);

    // The reverse case: now the power cap is what the last knight runs into, while copies of its
    // kind are still left.
    Play("place Musketeer 2 2\n place Knight 2 1\n place Knight 2 0");
    EXPECT_EQ(Camp().troopInfoCost_Txt->color, red);
    EXPECT_NE(Camp().troopInfoAvailability_Txt->color, red);
}

TEST_F(CampScreen, TheTooltipNeverHidesTheCampThatItTellsOf) {
    Play("preset LevelsCompleted 1\n preset PlayerLevel 20");
    LaunchToCamp();
    for (const ArmyInspector& kind : Scene().army_Manager->GetArmyInspectorValues()) {
        Ui().camp->SetTroopInfo(kind.army, true, {}, {});
        // Both sides of the check are in screen pixels. Only the camp's position is tested, not
        // the outline of its model.
        const Vec3 camp = Camera::Foremost(kind.Camp->GetWorld())->WorldToScreenPoint(kind.Camp->Position());
        EXPECT_FALSE(Camp().troopInfoPanel->ScreenRect().Contains(camp)) << kind.name;
    }
}

TEST_F(CampScreen, ClosingTheNewTroopCardLocksTheCampUntilTheCameraArrives) {
    LaunchToCamp();
    // The kind is made available before its card opens, in the order that the other new troop
    // tests follow too.
    Scene().army_Manager->SaveArmyAvailability(Army::Samurai, true);
    Ui().camp->SetNewTroopPanel(Army::Samurai);
    // The settings button stands for the whole camp here. It has to be locked immediately after
    // the card closes, and the await then lasts until the flight is over.
    Play(R"(wait 0.5
        expect text camp_Gui.troopCost_Txt == "5"
        tap camp_Gui.closeNewTroop_Btn
        expect pressable camp_Gui.settings_Btn == false
        await pressable camp_Gui.settings_Btn == true
        wait 1)");
    EXPECT_TRUE(Camp().focusTroopPanel_Rect->IsShown());
    // Opening another panel takes the pointer to the new camp away.
    Play("tap camp_Gui.settings_Btn\n wait 1");
    EXPECT_FALSE(Camp().focusTroop_Rect->ActiveSelf());
}

TEST_F(CampScreen, OnceTheViewRestsTheNewTroopsRibbonStandsOverItsArrowWhereThereIsRoom) {
    // The shieldman's camp, in the first camp, has the cannon's sign just above, so the ribbon stands beside the arrow.
    // The bomber's, later on the same saves, has room above it once the view has flown there.
    const struct {
        Army kind;
        const char* presets;
        bool overTheArrow;
    } cases[] = {
        {Army::Shield_Man, "preset LevelsCompleted 1", false},
        {Army::Bomber_Man, R"(preset LevelsCompleted 9
            preset PlayerLevel 4
            preset ArmyValues_Crossbow 3|0|True
            preset ArmyValues_Horse_Man 3|0|True)",
         true},
    };
    options.launch.width = 960;
    options.launch.height = 540;
    for (const auto& [kind, presets, overTheArrow] : cases) {
        Play(presets);
        LaunchToCamp();
        Scene().army_Manager->SaveArmyAvailability(kind, true);
        Ui().camp->SetNewTroopPanel(kind);
        // The levels button becomes pressable when the camp unlocks, and the extra second lets the
        // ribbon settle before it is measured.
        Play("tap camp_Gui.closeNewTroop_Btn\n await pressable camp_Gui.levels_Btn == true\n wait 1");
        const Vec2 ribbon = Camp().focusTroop_Ribbon->ScreenRect().Center();
        const Vec2 frame = Camp().focusTroop_Rect->ScreenRect().Center();
        // Dividing by the screen scale turns pixels into canvas units, so the limits of 2 and 150
        // below don't depend on the screen size.
        const Vec2 offset = (ribbon - frame) / Canvas::ScreenScale();
        // Straight over the arrow, not further up.
        EXPECT_EQ(std::abs(offset.x) < 2 && std::abs(offset.y) < 150, overTheArrow) << offset.x << ", " << offset.y;
        EXPECT_EQ(Play("audit"), Json::array());
        EndSession();
    }
}

TEST_F(CampScreen, TheNewTroopsRibbonNamesItsOwnCampAsItSpringsUpThroughTheFlightAndAtRest) {
    // Near the end, with all but a few kinds, the axeman's camp has the warrior's beside it and the claws' above, and
    // the giant's has the goro's beside it. Earlier on, the claws' camp has the samurai's beside it.
    const std::vector<Army> late{Army::Crossbow,  Army::Grenadier,  Army::Gladiator, Army::Shield_Man,
                                 Army::Horse_Man, Army::Bomber_Man, Army::Samurai,   Army::Catapult,
                                 Army::Giant,     Army::Warrior,    Army::Goro,      Army::Mega_Cannon,
                                 Army::Claws};
    // The list for the claws' case, in which the samurai has to be unlocked already because its
    // camp is the neighbour that matters.
    const std::vector<Army> middle{Army::Shield_Man, Army::Crossbow, Army::Horse_Man, Army::Grenadier, Army::Bomber_Man,
                                   Army::Giant,      Army::Catapult, Army::Gladiator, Army::Samurai,   Army::Goro};
    const struct {
        Army kind;
        int playerLevel;
        int levelsCompleted;
        /// Unlocked before it, besides the first five.
        const std::vector<Army>& kinds;
        int width;
        int height;
        /// Then the save notice shows, and gives way to the ribbon.
        bool unwritable = false;
    } cases[] = {
        {Army::Axe_Man, 20, 35, late, 960, 540},
        {Army::Axe_Man, 20, 35, late, 1280, 720},
        {Army::Axe_Man, 20, 35, late, 2960, 1440},
        {Army::Giant, 20, 35, late, 1920, 1200},
        {Army::Claws, 9, 23, middle, 3200, 1440},
        // The camps of the top row, whose only free place lies above the arrow, where the notice would stand too.
        {Army::Hero_Archer, 20, 35, late, 1280, 720, true},
        {Army::Ballista, 20, 35, late, 960, 540, true},
        {Army::Crossbow, 20, 35, late, 1920, 1200, true},
    };
    for (const auto& [kind, playerLevel, levelsCompleted, kinds, width, height, unwritable] : cases) {
        const std::string unlock =
            fmt::format("{} at {}x{}{}", EnumName(kind), width, height, unwritable ? " with the saves unwritable" : "");
        // Each case gets an empty save folder, or the kinds unlocked in one would still be there
        // in the next and change which camps stand. The folder is declared inside the loop so that
        // it outlives the case's session, which ends at the bottom.
        const TempFolder fresh;
        options.launch.saves = fresh.Path();
        std::string presets =
            fmt::format("preset PlayerLevel {}\n preset LevelsCompleted {}\n", playerLevel, levelsCompleted);
        if (unwritable) presets += "disk full\n";
        for (const Army other : kinds) {
            // The kind under test is left locked, since it has to be the new one. The crossbow,
            // for example, is in the late list and also has a case of its own.
            if (other != kind) presets += fmt::format("preset ArmyValues_{} 9|0|True\n", EnumName(other));
        }
        options.launch.width = width;
        options.launch.height = height;
        Play(presets);
        LaunchToCamp();
        Scene().army_Manager->SaveArmyAvailability(kind, true);
        Ui().camp->SetNewTroopPanel(kind);
        // Every tenth of a second, from before the arrow springs up until the view has arrived.
        Play("tap camp_Gui.closeNewTroop_Btn");
        // 25 steps of 0.1 make 2.5 seconds, and the step number in the message tells when a fault
        // appeared.
        for (int tenth = 1; tenth <= 25; ++tenth) {
            // While the view flies, the notice keeps its place over the field that passes under it, but never over
            // the ribbon or its arrow.
            Json faults = Json::array();
            // Play answers with the result of its last command, here the audit's list.
            for (const Json& fault : Play("wait 0.1\n audit")) {
                const std::string text = fault.get<std::string>();
                // Drops a fault only if it is about the save notice and doesn't name a focusTroop
                // widget. The notice over some camp is let through, the notice over
                // focusTroop_Ribbon is kept, and so is any fault of another sort.
                if (!text.starts_with("the save notice covers") || text.find("focusTroop") != std::string::npos)
                    faults.push_back(fault);
            }
            EXPECT_EQ(faults, Json::array()) << unlock << ", " << tenth;
        }
        Play("await pressable camp_Gui.levels_Btn == true\n wait 1");
        EXPECT_TRUE(Camp().focusTroop_Ribbon->IsShown()) << unlock;
        // Once the view is at rest the audit is no longer filtered, so the notice may not cover
        // anything that it reports.
        EXPECT_EQ(Play("audit"), Json::array()) << unlock;
        // The text of a hidden widget reads as null, so this expects the notice exactly in the
        // cases with a full disk.
        EXPECT_EQ(Play("text saveNotice_Gui.notice_Txt") != nullptr, unwritable) << unlock;
        Play("disk writable");
        EndSession();
    }
}

TEST_F(CampScreen, ATroopInHandIsNeverHiddenByTheSaveNotice) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1200)}) {
        const std::string shape = fmt::format("at {}x{}", width, height);
        const TempFolder fresh;
        options.launch.saves = fresh.Path();
        options.launch.width = width;
        options.launch.height = height;
        Play("preset LevelsCompleted 5\n preset PlayerLevel 3\n disk full");
        LaunchToCamp();
        const Widget& notice = *Scene().saveNotice->saveNotice_Gui.thisPanel;
        // Without the notice on screen, the checks below would prove nothing.
        ASSERT_TRUE(notice.IsShown()) << shape;
        // A copy is drawn from the archers' camp and held, with the finger still down, where the notice stands.
        const auto fromTop = [height](Vec2 pixel) { return fmt::format("{} {}", pixel.x, height - pixel.y); };
        const Vec3 camp = Scene().army_Manager->GetValuesBasedOnID(Army::Archer).Camp->Position();
        const Vec2 from = Scene().menuCamera->mainCamera->WorldToScreenPoint(camp);
        const Vec2 to = notice.ScreenRect().Center();
        // The points are measured from the bottom of the screen and the pointer commands from the
        // top, hence fromTop: at a height of 720, a y of 100 becomes 620.
        Play("down 0 " + fromTop(from));
        // Six equal steps, the last exactly on the notice's centre. The cast matters: in whole
        // numbers 1 / 6 is 0, and the finger would stay put until the final step.
        for (int step = 1; step <= 6; ++step) Play("move 0 " + fromTop(Lerp(from, to, static_cast<float>(step) / 6)));
        Play("wait 0.5");
        ASSERT_NE(Scene().dragTroop_Manager->HeldTroop(), nullptr) << shape;
        // A copy of the held troop's rectangle as the notice knows it, used again below to lay the
        // panel over the troop.
        const std::optional<Rect> held = Scene().saveNotice->field().held;
        ASSERT_TRUE(held) << shape;
        EXPECT_TRUE(held->Overlap(notice.ScreenRect()).IsEmpty()) << shape;
        EXPECT_EQ(Play("audit"), Json::array()) << shape;
        // Laid over the troop, the notice would be named.
        Widget& panel = *Scene().saveNotice->saveNotice_Gui.thisPanel;
        panel.SetAnchor(kCenter);
        // With the anchor in the middle, the position counts from the screen's centre in canvas
        // units. A troop held at 640, 360 on a 1280 by 720 screen would give 0, 0.
        panel.SetAnchoredPosition((held->Center() - Vec2(width, height) / 2.0f) / Canvas::ScreenScale());
        EXPECT_EQ(Play("audit").dump().find("the save notice covers the troop in hand") != std::string::npos, true)
            << shape;
        Play("up 0 " + fromTop(to) + "\n disk writable");
        EndSession();
    }
}

TEST_F(CampScreen, ASecondToastReplacesTheFirstAndHasItsOwnTwoSeconds) {
    LaunchToCamp();
    // The second toast comes 0.5 seconds after the first. After 1.7 more the first would be 2.2
    // seconds old and gone, yet the second is still fully opaque; 0.4 later it is 2.1 seconds old
    // and its text reads null.
    Ui().ShowInfo("First", "Gold");
    Play("wait 0.5");
    Ui().ShowInfo("Second");
    EXPECT_EQ(Play("wait 1.7\n text info_Gui.info_Txt"), "Second");
    EXPECT_EQ(Ui().info_Gui->thisCanvasGroup->alpha, 1);
    // The second call names no picture, so the first toast's icon must not linger.
    EXPECT_FALSE(Ui().info_Gui->icon->IsShown());
    EXPECT_EQ(Play("wait 0.4\n text info_Gui.info_Txt"), nullptr);
}

TEST_F(CampScreen, TheNotificationOutlastsItsOkButtonButTheRatePromptDoesNot) {
    LaunchToCamp();
    Ui().overlays->OpenRate();
    Ui().overlays->OpenNotification("Game update required.");
    // The back button can only be tapped if OK left the notification open. The settings button can
    // only be pressed if the rate button closed its own prompt.
    Play(R"(tap notification_Gui.ok_Btn
        tap notification_Gui.back_Btn
        tap rate_Gui.rate_Btn
        expect pressable camp_Gui.settings_Btn == true)");
    // One address was opened by the OK button and one by the rate button.
    EXPECT_EQ(Play("events urls").size(), 2);
}

TEST_F(CampScreen, TheBackKeyClosesTheFrontPanelWaitsOutTransitionsAndQuitsFromTheCamp) {
    LaunchToCamp();
    Play("tap camp_Gui.settings_Btn");
    // Shadows are off while the settings are open and must return when the back key closes them.
    EXPECT_FALSE(QualitySettings::Shadows());
    EXPECT_EQ(Play("back\n state"), "Camp_Gui");
    EXPECT_TRUE(QualitySettings::Shadows());

    // Between stands for a running transition. The back key must do nothing then, although the
    // same key quits the game once the state is the camp again.
    Ui().SetWhichGuiIsOpen(WhichGuiIsOpen::Between);
    EXPECT_EQ(Play("back\n running"), true);
    Ui().SetWhichGuiIsOpen(WhichGuiIsOpen::Camp_Gui);
    EXPECT_EQ(Play("back\n running"), false);
}

}  // namespace
}  // namespace muster
