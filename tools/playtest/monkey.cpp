/*
 * Plays the game by weighted random input and checks after each input that no balance has gone
 * below zero. Every choice comes from one seeded generator, so the order and number of draws are
 * part of what a seed means. Each round makes sure that a game runs, counts the menu state, acts
 * and checks. At intervals, and after the last input, it also proves that the camp can still be
 * reached. The point of a held second finger is remembered between actions, and has to match what
 * the game was told.
 */
#include "playtest/monkey.h"

#include "army/army_manager.h"
#include "army/camera_rig.h"
#include "engine/gui/inspection.h"
#include "engine/render/camera.h"
#include "playtest/play_session.h"
#include "state/save_keys.h"

namespace muster::playtest {

namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kInputsBetweenWaysHome = 400;

/// Enough for the longest siege to be fought to its end.
constexpr int kLongestWayHomeSeconds = 1200;

constexpr const char* kBalances[] = {"Gold",         "Gems",       "Exp",        "LevelsFlags",    "Trophies",
                                     "CommonStones", "RareStones", "EpicStones", "LegendaryStones"};

constexpr const char* kFieldEmptiers[] = {"camp_Gui.resetGridConfirm_Btn", "camp_Gui.loadGrid2_Btn",
                                          "camp_Gui.loadGrid3_Btn"};

}  // namespace

// With 1000 inputs, the way home is sought after 400, 800 and 1000. The inputs made on the way
// there are not counted as visits.
void Monkey::Play(int inputs) {
    for (int input = 1; input <= inputs; ++input) {
        // The last action may have ended the game, and asking for its menu state would then throw.
        EnsureRunning();
        ++visits[std::string(session.Running().MenuState())];
        Act();
        CheckBalances();
        if (input % kInputsBetweenWaysHome == 0 || input == inputs) FindWayToCamp();
    }
}

void Monkey::Act() {
    // The odds must add up to 1000, or some draws would pass the whole table and do nothing.
    constexpr std::pair<void (Monkey::*)(), int> kOddsInThousand[] = {
        {&Monkey::TapControl, 520}, {&Monkey::TapAnywhere, 50}, {&Monkey::TapTwoControls, 40},
        {&Monkey::Drag, 50},        {&Monkey::DragTroop, 130},  {&Monkey::ToggleSecondFinger, 30},
        {&Monkey::TurnWheel, 10},   {&Monkey::Type, 10},        {&Monkey::Back, 25},
        {&Monkey::Linger, 125},     {&Monkey::Pause, 8},        {&Monkey::Restart, 2},
    };
    int draw = random.Range(0, 1000);
    // Each entry takes its share off the draw until it falls below zero. A draw of 600 leaves 80
    // after the first entry, 30 after the second and -10 after the third, so two controls are
    // tapped.
    for (const auto& [action, odds] : kOddsInThousand) {
        draw -= odds;
        if (draw < 0) return (this->*action)();
    }
}

void Monkey::TapControl() {
    const auto control = AnyControl();
    control ? session.Tap(*control) : Linger();
}

void Monkey::TapAnywhere() {
    session.Tap(AnyPoint());
}

void Monkey::TapTwoControls() {
    Input& input = session.Running().platform.input;
    // A second finger that is already held is lifted first, as the same finger is about to be
    // pressed again.
    if (secondFinger) ToggleSecondFinger();
    // Both points are chosen before either finger goes down, so the second control is one that was
    // visible before the first was pressed.
    const Vec2 first = AnyControl().value_or(AnyPoint());
    const Vec2 second = AnyControl().value_or(AnyPoint());
    input.PointerDown(kFinger, first);
    input.PointerDown(kSecondFinger, second);
    session.Frame();
    input.PointerUp(kFinger, first);
    input.PointerUp(kSecondFinger, second);
    session.Frame();
}

void Monkey::Drag() {
    // Drawn in a statement of its own: the order of call arguments is unspecified, and a seed has
    // to give the same drag everywhere.
    const Vec2 from = AnyPoint();
    DragBetween(from, AnyPoint());
}

/// From a camp or a cell to somewhere near the middle of the grid; elsewhere than in the camp, a tap instead.
void Monkey::DragTroop() {
    if (session.Running().MenuState() != "Camp_Gui") return TapControl();
    const MainScene& scene = *session.Running().Main();
    const auto nearTheGrid = [&] { return Vec3{random.Range(-6.0f, 6.0f), 0, random.Range(-6.0f, 6.0f)}; };
    const std::vector<Army>& kinds = scene.army_Manager->GetArmyAvailable();
    const Army kind = kinds[random.Range(0, static_cast<int>(kinds.size()))];
    // Three drags in four start at the camp of the chosen kind, the rest at a random spot around
    // the grid.
    const Vec3 from =
        random.Range(0, 4) > 0 ? scene.army_Manager->GetValuesBasedOnID(kind).Camp->Position() : nearTheGrid();
    const Camera& camera = *scene.menuCamera->mainCamera;
    DragBetween(camera.WorldToScreenPoint(from), camera.WorldToScreenPoint(nearTheGrid()));
}

void Monkey::ToggleSecondFinger() {
    Input& input = session.Running().platform.input;
    if (secondFinger) {
        // The finger is lifted where it went down, and the exchange forgets the point in the same
        // step, so that the next toggle presses again.
        input.PointerUp(kSecondFinger, *std::exchange(secondFinger, std::nullopt));
    } else {
        input.PointerDown(kSecondFinger, secondFinger.emplace(AnyPoint()));
    }
    session.Frame();
}

void Monkey::TurnWheel() {
    const Vec2 point = AnyPoint();
    session.Running().platform.input.Wheel(point, random.Range(-3.0f, 3.0f));
    session.Frame();
}

void Monkey::Type() {
    // Besides plain names there are wide, blank, markup-like, quoted and non-ASCII texts, and last
    // a byte that is never valid in UTF-8.
    constexpr const char* kTexts[] = {"Ann", "W", "WWWWWWWW", " ", "<#F00>", "|.:", "\"\\", "Åsa€", "\xFF"};
    session.Running().platform.input.Type(kTexts[random.Range(0, static_cast<int>(std::size(kTexts)))]);
    session.Frame();
}

void Monkey::Back() {
    session.Running().platform.input.KeyDown(Key::Back);
    session.Frame();
}

void Monkey::Linger() {
    session.Wait(random.Range(0.0f, 2.0f));
}

void Monkey::Pause() {
    session.Running().SetPaused(true);
    // Up to an hour passes outside while the game gets no frames, so on resuming it meets a clock
    // that has jumped.
    session.Skip(std::chrono::seconds(random.Range(0, 3600)));
    session.Running().SetPaused(false);
    session.Frame();
}

void Monkey::Restart() {
    // The game stays closed here; the next EnsureRunning launches it, by then up to 29 hours
    // later.
    session.Quit();
    session.Skip(std::chrono::hours(random.Range(0, 30)));
}

void Monkey::DragBetween(Vec2 from, Vec2 to) {
    constexpr int kMoves = 4;
    Input& input = session.Running().platform.input;
    input.PointerDown(kFinger, from);
    session.Wait(random.Range(0.0f, 0.5f));
    // The finger goes the way in four equal steps, at 25, 50, 75 and 100 percent, so it has
    // reached the end before it is lifted.
    for (int move = 1; move <= kMoves; ++move) {
        input.PointerMove(kFinger, Lerp(from, to, static_cast<float>(move) / kMoves));
        // Either branch lets exactly one frame pass, as ToggleSecondFinger runs a frame itself.
        random.Range(0, 25) == 0 ? ToggleSecondFinger() : session.Frame();
    }
    input.PointerUp(kFinger, to);
    session.Frame();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * Screen::Size();
}

std::optional<Vec2> Monkey::AnyControl() {
    std::vector<Vec2> controls;
    for (const WidgetReport& widget : VisibleWidgets()) {
        // A monkey that kept clearing its army, or switching to an empty one, would seldom see a battle.
        const bool emptiesField = std::ranges::find(kFieldEmptiers, widget.id) != std::end(kFieldEmptiers);
        // Such a button is left out nine times in ten, so it is still pressed now and then.
        if (emptiesField && random.Range(0, 10) > 0) continue;
        if (widget.pressable && widget.isButton) controls.push_back(widget.rect.Center());
    }
    if (controls.empty()) return std::nullopt;
    return controls[random.Range(0, static_cast<int>(controls.size()))];
}

void Monkey::EnsureRunning() {
    if (session.Current().IsRunning()) return;
    // A new game knows of no finger held down, so a remembered point would make the next toggle
    // lift one that was never pressed.
    secondFinger.reset();
    session.Launch();
}

void Monkey::CheckBalances() const {
    const auto require = [](bool holds, const std::string& key) {
        if (!holds) throw std::runtime_error(key + " has gone below zero");
    };
    for (const char* key : kBalances) require(GetSaveKey(key).LoadInt() >= 0, key);
    for (const std::string_view kind : EnumNames<Army>()) {
        const std::string key = std::string(kArmyValuesPrefix).append(kind);
        // The text is searched for a minus sign instead of being parsed, so one negative number
        // anywhere in it is enough.
        require(GetSaveKey(key).LoadText().find('-') == std::string::npos, key);
    }
}

bool Monkey::IsInCamp() {
    // The state alone does not do, as something may still cover the camp; its settings button must
    // be pressable too. The button is looked up only once the state matches.
    return session.Running().MenuState() == "Camp_Gui" && PressPoint(*FindWidget("camp_Gui.settings_Btn"));
}

/// As a player would: by the back key where that does not quit, and else by whatever can be pressed.
void Monkey::FindWayToCamp() {
    EnsureRunning();
    if (secondFinger) ToggleSecondFinger();
    for (int second = 0; !IsInCamp(); ++second) {
        const std::string state(session.Running().MenuState());
        if (second == kLongestWayHomeSeconds) throw std::runtime_error("no way leads on from " + state);
        const bool backQuits = state == "Camp_Gui" || state == "Game_Gui" || state == "Results_Gui";
        // Every fourth round, at 3, 7, 11 and so on, taps even where the back key would do, so
        // that a view that ignores the key can still be left.
        backQuits || second % 4 == 3 ? TapControl() : Back();
        session.Wait(1);
    }
}

}  // namespace muster::playtest
