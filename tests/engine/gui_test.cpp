/*
 * Sends made-up pointer, wheel and key input to real widgets and checks what they do, where they
 * lie and what the inspection functions report of them. The fixture owns the screen, the input,
 * the gui, a world and one canvas. A test builds widgets on the canvas, feeds the input and then
 * runs frames, since input takes effect when the gui updates. The last tests lay out text without
 * any of this.
 */
#include <gmock/gmock.h>

#include "engine/gui/builder.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/gui/in_play.h"
#include "engine/gui/inspection.h"
#include "engine/gui/pointer_area.h"
#include "engine/gui/text_input.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace muster {
namespace {

using testing::ElementsAre;

/// A screen of the reference size, on which a unit is a pixel.
class Panels : public testing::Test {
protected:
    // The gui handles the input before the world moves on by a sixtieth of a second, so 30 frames
    // are half a second.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            gui.Update();
            world.Frame(1 / 60.0f);
        }
    }

    // The pointer covers the way in five equal moves with a frame after each, and is let go on the
    // last point. The frames between give a list a speed to roll on with.
    void Drag(Vec2 from, Vec2 to) {
        input.PointerDown(0, from);
        for (int step = 1; step <= 5; ++step) {
            input.PointerMove(0, Lerp(from, to, static_cast<float>(step) / 5));
            Frames();
        }
        input.PointerUp(0, to);
        Frames();
    }

    void Tap(Vec2 point) { Drag(point, point); }

    Node<Button> Counted() {
        const Node<Button> button = Make<Button>().Size(200, 100);
        // All buttons share one counter, so a test sees that something was clicked but not which
        // button.
        button->onClick.Add([this] { ++clicks; });
        return button;
    }

    /// A view 400 high in the middle of the screen, onto twenty buttons.
    ScrollView& List() {
        ScrollView& view = *Scroller(ScrollAxis::Vertical).Size(400).In(canvas);
        view.content->SetHeight(2000);
        // Each row is 100 high and row i has its centre 50 + 100i below the top, which fills the
        // 2000 exactly. `BIND` also makes a row known to scripts by name, as in "rows[15]".
        for (int i = 0; i < 20; ++i) Counted().At(kTop, 0, -50 - 100 * static_cast<float>(i)).BIND(rows).In(view);
        return view;
    }

    const Vec2 middle{960, 540};
    Screen screen{1920, 1080};
    Input input;
    // Built on `input`, which therefore has to be declared above it.
    Gui gui{input};
    World world;
    Canvas& canvas = *Make<Canvas>();
    std::vector<Button*> rows;
    int clicks = 0;
};

TEST_F(Panels, WidgetsKeepToTheirAnchorsWhenTheScreenChangesShape) {
    Widget* corner = nullptr;
    // The row is inset by 20 and ends at x 1900; the corner's centre is 40 left of that, so it
    // spans 1820 to 1900. Heights count from the bottom: 50 below 1080 is 1030, give or take 40.
    Group().Row(kTop, -50, 100, 20).With({Group().At(kMidRight, -40, 0).Size(80).Bind(corner)}).In(canvas);
    EXPECT_EQ(corner->ScreenRect(), (Rect{{1820, 990}, {1900, 1070}}));

    screen.Resize(960, 720);
    Frames();
    // At half the width the scale is 0.5, and the canvas grows in height instead of cutting off
    // its sides. The wider screen below keeps the scale at 1 and adds width.
    EXPECT_EQ(canvas.Size(), Vec2(1920, 1440));
    EXPECT_EQ(corner->ScreenRect(), (Rect{{910, 675}, {950, 715}}));

    screen.Resize(2340, 1080);
    Frames();
    EXPECT_EQ(corner->ScreenRect().max.x, 2320);
}

TEST_F(Panels, AClickNeedsAPressAndAReleaseThatBothReachTheButton) {
    Button& button = *Counted().In(canvas);
    Tap(middle);
    // The button reaches 100 to either side, so a release 60 away is still on it.
    Drag(middle, middle + Vec2(60, 0));
    EXPECT_EQ(clicks, 2);

    // A press or a release on its own does not count, nor does a press that is cancelled.
    Drag(middle, {0, 0});
    Drag({0, 0}, middle);
    input.PointerDown(0, middle);
    input.CancelPointers();
    Frames();
    // Each flag is enough to stop the click, and is set back so that the next one is tested alone.
    for (bool* flag : {&button.interactable, &canvas.blocksRaycasts, &canvas.enabled, &canvas.raycaster.enabled}) {
        *flag = false;
        Tap(middle);
        *flag = true;
    }
    // An empty canvas of a higher order blocks the press before it gets down to the button.
    Make<Canvas>(1).Blocking();
    Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Panels, DraggingAListScrollsItInsteadOfClickingAndItComesToRestWithinItsEnds) {
    ScrollView& view = List();
    Drag(middle, middle + Vec2(0, 100));
    const float released = view.Offset();
    Frames(200);
    // The list rolls on after the release.
    EXPECT_GT(view.Offset(), released + 50);

    view.ScrollTo(0);
    Drag(middle, middle - Vec2(0, 150));
    // A pull beyond the top is allowed while it lasts; afterwards the list springs back to exactly
    // 0.
    EXPECT_LT(view.Offset(), 0);
    Frames(120);
    EXPECT_EQ(view.Offset(), 0);
    // This is 60 below the view's lower edge, where a row lies but is clipped away, so it must not
    // take the tap.
    Tap(middle - Vec2(0, 260));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Panels, AScriptFindsAClippedItemAndScrollsItIntoReach) {
    List();
    Widget* item = FindWidget("rows[15]");
    ASSERT_EQ(item, rows[15]);
    EXPECT_FALSE(PressPoint(*item));
    // Row 15 is centred 1550 below the top. Scrolling to 1350 puts it in the middle of the 400
    // high view, and takes effect without a frame.
    ScrollIntoView(*item);
    EXPECT_EQ(PressPoint(*item), middle);
}

TEST_F(Panels, TheWheelScrollsListsAndPinchesSurfaces) {
    PointerArea& surface = *Make<PointerArea>().In(canvas);
    std::vector<float> presses;
    std::vector<float> releases;
    surface.onDown.Add([&](const PointerEvent& event) { presses.push_back(event.position.x); });
    surface.onUp.Add([&](const PointerEvent& event) { releases.push_back(event.position.x); });
    // Made after the surface, so it lies on top and gets the wheel where the two overlap.
    const ScrollView& view = List();

    input.Wheel(middle, -1);
    Frames(30);
    EXPECT_GT(view.Offset(), 0);
    EXPECT_TRUE(presses.empty());

    // 250 is past the list's edge at 200, so the surface gets the wheel, as two fingers that are
    // pressed, moved apart and let go.
    input.Wheel(middle + Vec2(250, 0), 2);
    Frames(30);
    ASSERT_EQ(presses.size(), 2);
    ASSERT_EQ(releases.size(), 2);
    EXPECT_GT(releases[1] - releases[0], presses[1] - presses[0]);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Panels, AFieldTakesWholeCharactersOnceItIsPressed) {
    TextInput& field = *Make<TextInput>().Size(400, 100).In(canvas);
    field.characterLimit = 4;
    // Typed before the field is pressed, so it is lost.
    input.Type("no");
    Frames();
    Tap(middle);
    // The line break is dropped and the exclamation mark is a fifth character. The limit counts
    // characters, not bytes: the four that stay take seven bytes. Backspace below removes all
    // three bytes of the last one.
    input.Type("Zo\n\xC3\xAB\xE2\x82\xAC!");
    Frames();
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB\xE2\x82\xAC");
    input.KeyDown(Key::Backspace);
    Frames();
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB");
}

TEST_F(Panels, ReportedIdsAreUniqueAndFollowTheNearestId) {
    // The texts have no id of their own and borrow the button's; the second gets a number to stay
    // unique.
    Counted().Id("ok").With({Text("Yes", 40), Text("A text far too long for its box", 40)}).In(canvas);
    std::vector<std::string> lines;
    for (const WidgetReport& report : VisibleWidgets()) lines.push_back(report.id + (report.fits ? "" : " spills"));
    EXPECT_THAT(lines, ElementsAre("ok", "ok.text", "ok.text#2 spills"));
}

TEST_F(Panels, WhatIsInPlayStandsBeforeTheForemostBackdropAndTakesTheRoomOfItsText) {
    Text("Behind", 40).Size(600, 100).In(canvas);
    // Fills the screen and blocks, so it is the backdrop that takes "Behind" out of play. The
    // picture further down blocks too but is only 800 wide, and so hides nothing from the list.
    Solid(Color::Hex(0x000000, 0.5f)).Blocking().In(canvas);
    Make<PointerArea>().In(canvas);
    Counted().At(kTop, 0, -100).In(canvas);
    Text("Hi", 40).Size(600, 100).In(canvas);
    Picture().Size(800).Blocking().In(canvas);
    const std::vector<InPlay> found = WidgetsInPlay();
    ASSERT_THAT(found, testing::SizeIs(2));
    EXPECT_EQ(found[0].rect, Rect({860, 930}, {1060, 1030}));
    EXPECT_EQ(VisibleText(*found[1].widget), "Hi");
    // The text counts with the width of its letters, not with its box of 600.
    EXPECT_LT(found[1].rect.Size().x, 100);
    EXPECT_EQ(found[1].rect.Center(), middle);
}

// A cover on the screen is reported when the label shows through it, and one in the world when it
// hides the label.
TEST_F(Panels, AWorldLabelShowsThroughWhatIsNeitherClearNorOpaqueAndThroughTextAndOtherSignsHideIt) {
    world.Create("Eye").Add<Camera>();
    const auto sign = [&](int order) -> WorldCanvas& {
        // Ten units ahead of the camera, so the sign lands in the middle of the screen, where the
        // covers go.
        WorldCanvas& canvas = *Make<WorldCanvas>(order).Size(400, 60);
        canvas.keepsScreenSize = true;
        canvas.localPosition = {0, 0, 10};
        return canvas;
    };
    Label& name = *Text("Knight - Lvl 1", 40).In(sign(WorldCanvas::kSignOrder));
    const Color wood = Color::Hex(0x3B2718);
    enum class Found { Nothing, ShowsThrough, Hidden };
    struct Case {
        const char* what;
        // A function, so that the widgets of a case are not made until its turn comes.
        std::function<AnyNode()> cover;
        Found found;
        /// On another sign in front, rather than on the screen.
        bool inTheWorld = false;
    };
    // A half clear black passes for a shadow and is not reported, while 0.88 is. One opaque layer,
    // above or below, is enough to keep a translucent panel quiet. The circle has a radius of 1000
    // and its centre 1000 up, so its rim runs right through the label. The ribbon beside the text
    // covers 40 to 160 above the middle and misses it.
    const std::vector<Case> cases{
        {"an opaque panel", [&]() -> AnyNode { return Solid(wood).Size(600, 200); }, Found::Nothing},
        {"a translucent panel", [&]() -> AnyNode { return Solid(wood.WithAlpha(0.88f)).Size(600, 200); },
         Found::ShowsThrough},
        {"a shadow", [&]() -> AnyNode { return Solid(Color::Hex(0x000000, 0.5f)).Size(600, 200); }, Found::Nothing},
        {"a text", [&]() -> AnyNode { return Text("Player46563", 40).Size(600, 60); }, Found::ShowsThrough},
        {"a text on an opaque plate",
         [&]() -> AnyNode { return Solid(wood).Size(600, 200).With({Text("Player46563", 40)}); }, Found::Nothing},
        {"a translucent panel over an opaque one",
         [&]() -> AnyNode { return Solid(wood).Size(600, 200).With({Solid(wood.WithAlpha(0.88f))}); }, Found::Nothing},
        {"an opaque panel over a translucent one",
         [&]() -> AnyNode { return Solid(wood.WithAlpha(0.88f)).Size(600, 200).With({Solid(wood)}); }, Found::Nothing},
        {"the rim of an opaque shape, drawn large",
         [&]() -> AnyNode { return Picture("white_circle").Tint(wood).At(0, 1000).Size(2000); }, Found::Nothing},
        {"a translucent dimmer, behind which nothing is in play",
         [&]() -> AnyNode { return Solid(wood.WithAlpha(0.88f)).Blocking(); }, Found::Nothing},
        {"an opaque ribbon of the world", [&]() -> AnyNode { return Solid(wood).Size(600, 120); }, Found::Hidden, true},
        {"a translucent ribbon of the world", [&]() -> AnyNode { return Solid(wood.WithAlpha(0.88f)).Size(600, 120); },
         Found::Hidden, true},
        {"a shadow of the world", [&]() -> AnyNode { return Solid(Color::Hex(0x000000, 0.5f)).Size(600, 120); },
         Found::Nothing, true},
        {"a text of the world", [&]() -> AnyNode { return Text("New Troop!", 40).Size(600, 60); }, Found::Hidden, true},
        {"a ribbon of the world beside the text", [&]() -> AnyNode { return Solid(wood).At(0, 100).Size(600, 120); },
         Found::Nothing, true},
    };
    for (const Case& test : cases) {
        Canvas& front = test.inTheWorld ? sign(WorldCanvas::kSignOrder + 1) : *Make<Canvas>();
        const AnyNode cover = test.cover();
        AddNodes(front, {cover});
        const std::vector<ShownThrough> found = WorldLabelsShownThrough();
        if (test.found == Found::Nothing) {
            EXPECT_THAT(found, testing::IsEmpty()) << test.what;
        } else {
            ASSERT_THAT(found, testing::SizeIs(1)) << test.what;
            EXPECT_EQ(found[0].label, &name) << test.what;
            EXPECT_EQ(found[0].cover, &cover.Root()) << test.what;
            EXPECT_EQ(found[0].inTheWorld, test.found == Found::Hidden) << test.what;
        }
        // The cover stays in the gui, so it is switched off or it would still lie over the label
        // in the next case.
        front.enabled = false;
    }
    Solid(wood.WithAlpha(0.88f)).Size(600, 200).In(*Make<Canvas>(-20));
    Solid(wood).Size(600, 120).In(sign(WorldCanvas::kSignOrder - 1));
    EXPECT_THAT(WorldLabelsShownThrough(), testing::IsEmpty()) << "a translucent panel and a ribbon behind the label";
}

TEST_F(Panels, AControlLiesUnderAnotherOnlyWhereSomethingNotItsOwnTakesThePressesAtItsMiddle) {
    Button& open = *Counted().At(-400, 0).In(canvas);
    // The picture in the middle is the button's own child, so it does not count as another, even
    // with the button locked.
    Button& locked = *Counted().At(0, 0).With({Picture().Size(40).Blocking()}).In(canvas);
    locked.interactable = false;
    Button& underHeader = *Counted().At(400, 0).In(canvas);
    Picture().At(400, 0).Size(300, 200).Blocking().In(canvas);
    std::vector<std::pair<Widget*, bool>> seen;
    for (const InPlay& control : WidgetsInPlay()) seen.emplace_back(control.widget, LiesUnderAnother(control));
    EXPECT_THAT(seen, ElementsAre(std::pair<Widget*, bool>{&open, false}, std::pair<Widget*, bool>{&locked, false},
                                  std::pair<Widget*, bool>{&underHeader, true}));
}

TEST_F(Panels, AQueuedClipFollowsTheFirstAndACompletionRunsOnce) {
    AnimatedWidget& spinner = *Animated("loading").In(canvas);
    int completions = 0;
    spinner.SetAnimation("Intro", false);
    // Waits until "Intro" is over. The callback belongs to this clip: it has not run after 30
    // frames, and has run a single time after 230.
    spinner.AddAnimation("Loop", true, [&] { ++completions; });
    Frames(30);
    EXPECT_EQ(spinner.CurrentAnimation(), "Loop");
    EXPECT_EQ(completions, 0);
    Frames(200);
    EXPECT_EQ(completions, 1);
}

TEST(TextLayouts, ColourMarksApplyUnlessSwitchedOff) {
    TextFormat format{.box = {900, 100}, .fontSize = 40};
    const TextLayout marked = LayOutText("5 <#54F341>+2</color>!<#xyz>", format);
    // The valid marks take no room and the malformed one stays as text: 5, a blank, +, 2, ! and
    // the six of <#xyz>.
    ASSERT_EQ(marked.characters.size(), 11);
    EXPECT_EQ(marked.characters[2].color, Color::Hex(0x54F341));
    EXPECT_FALSE(marked.characters[4].color);
    format.richText = false;
    EXPECT_EQ(LayOutText("<#54F341>", format).characters.size(), 9);
}

TEST(TextLayouts, TextWrapsAtBlanksAndShrinksToFit) {
    const char* text = "Drag a troop from the camp to the grid.";
    // With wrapping the size stays at 40 and the text grows downwards; without it, as below, the
    // letters shrink until the line fits the width.
    const TextLayout wrapped = LayOutText(text, {.box = {300, 300}, .fontSize = 40, .wrap = true});
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_GT(wrapped.extent.y, 100);

    const TextLayout shrunk = LayOutText(text, {.box = {450, 300}, .fontSize = 40});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_LE(shrunk.extent.x, 450);
    // A byte that cannot begin a character becomes one replacement mark, and so do the two bytes
    // of a character that is cut short.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x82"), U"a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace muster
