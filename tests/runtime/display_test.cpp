/*
 * Exercises the display tree, the way touches and gestures find their object, and the editing of
 * text fields. Trees are built with the fixture's helpers, and callbacks write words that heard()
 * takes and clears. Most of the tests run down a table of cases, either on one object that is set
 * afresh for each row or on a new one that is removed after it. Positions are in stage units, and
 * touches go straight to the stage as press, move and release.
 */
#include "runtime/display/button.h"
#include "runtime/display/text_field.h"
#include "tests/runtime/fixtures.h"

namespace zingaroo {
namespace {

using TreeTest = StageTest;
using TouchTest = StageTest;

/// Reports its comings and goings.
struct Watched final : Container {
    void addedToDisplay() override { added(); }
    void removedFromDisplay() override { removed(); }

    // Both start as functions that do nothing, because calling an empty std::function would throw.
    std::function<void()> added = [] {};
    std::function<void()> removed = [] {};
};

TEST_F(TreeTest, ChildrenChangePlacesAndShowingOneThatIsInsideLeavesItThere) {
    for (const char* name : {"a", "b", "c"})
        add(root).setName(name);
    const auto order = [&] {
        std::string names;
        for (const auto& child : root.children())
            names += child->name();
        return names;
    };
    // Hiding through the parent takes the child off, so the test needs this share of its own to
    // show it again.
    const auto a = root.share("a");
    a->bringToFront();
    EXPECT_EQ(order(), "bca");
    // The swap turns "bca" into "cba", and sending a to the back then gives "acb". Showing a,
    // which is inside already, must not move it to the front.
    root.swapChildren(root.get("b"), root.get("c"));
    a->sendToBack();
    root.setVisible(a, true);
    EXPECT_EQ(order(), "acb");
    // Hiding twice is harmless. Since a was really taken off, showing it puts it in front of the
    // others, not back at its old place.
    root.setVisible(a, false);
    root.setVisible(a, false);
    root.setVisible(a, true);
    EXPECT_EQ(order(), "cba");
    // Now a lies within c. It still counts as inside root, so showing it does not pull it out
    // again.
    root.get<Container>("c").addChild(a);
    root.setVisible(a, true);
    EXPECT_EQ(order(), "cb");
}

TEST_F(TreeTest, ANameFindsTheNearestDescendant) {
    // This twin is three levels down and was added first, so a search that went depth first would
    // find it before the nearer one, which is two levels down.
    add(add(add(root))).setName("twin");
    Container& nearer = add(add(root));
    nearer.setName("twin");
    EXPECT_EQ(root.find("twin"), &nearer);
    EXPECT_THROW(root.get("nobody"), std::logic_error);
    // A name that is found but belongs to another type throws just as an unknown name does.
    EXPECT_THROW(root.get<Clip>("twin"), std::logic_error);
}

TEST_F(TreeTest, DescendantsHearWhenTheyComeOnAndLeaveTheDisplay) {
    const auto outer = std::make_shared<Container>();
    auto& inner = add<Watched>(add(*outer));
    inner.added = say("added");
    inner.removed = say("removed");
    root.addChild(outer);
    // Adding a child again to the parent it has is no second arrival, and turning it invisible is
    // no departure. Only one word is heard.
    root.addChild(outer);
    outer->setVisible(false);
    EXPECT_EQ(heard(), "added");
    root.removeChild(*outer);
    EXPECT_EQ(heard(), "removed");
}

TEST_F(TreeTest, WhatLeavesOnArrivalTakesItsChildrenAlong) {
    const auto shy = std::make_shared<Watched>();
    const Container& child = add(*shy);
    // The removal happens while the arrival is still being announced. The child further down must
    // not be left believing that it is on the display.
    shy->added = [&] { root.removeChild(*shy); };
    root.addChild(shy);
    EXPECT_FALSE(child.onDisplay());
}

TEST_F(TouchTest, TheTopmostObjectThatTakesTouchesIsHit) {
    using Change = void (*)(Clip&);
    // The touch at (130, 210) is (30, 10) within the clip. Right edges are exclusive: a window
    // from 30 to 31 takes it, one from 0 to 30 does not. Halving the width ends the box at 25. The
    // touch lies about 18.4 degrees below the clip's x axis, so a turn by 15 keeps it inside and
    // one by 25 moves the box past it. A zoom of 0 cannot be inverted and has to count as a miss.
    const std::tuple<const char*, Change, bool> cases[] = {
        {"as it is", [](Clip&) {}, true},
        {"transparent", [](Clip& clip) { clip.setAlpha(0); }, true},
        {"hidden", [](Clip& clip) { clip.setVisible(false); }, false},
        {"touches off", [](Clip& clip) { clip.setTouchable(false); }, false},
        {"on another frame", [](Clip& clip) { clip.gotoAndStop(2); }, false},
        {"inside the window",
         [](Clip& clip) {
             clip.setScrollWindow({30, 0, 1, 50});
         },
         true},
        {"outside the window",
         [](Clip& clip) {
             clip.setScrollWindow({0, 0, 30, 50});
         },
         false},
        {"outside the hit area",
         [](Clip& clip) {
             clip.setHitArea({0, 0, 30, 50});
         },
         false},
        {"shrunk away", [](Clip& clip) { clip.setScale(0.5, 1); }, false},
        {"turned a little", [](Clip& clip) { clip.setPose({.rotationDegrees = 15}); }, true},
        {"turned away", [](Clip& clip) { clip.setPose({.rotationDegrees = 25}); }, false},
        {"flattened", [](Clip& clip) { clip.setPose({.zoomX = 0}); }, false},
    };
    // Lies under each clip in turn, so a miss must fall through to it rather than end in nothing.
    const Shape& beneath = addBox(root, {0, 0, 800, 600});
    for (const auto& [what, change, hit] : cases) {
        Clip& clip = addClip(root, 2);
        clip.setPosition({100, 200});
        Shape& box = addBox(clip, {0, 0, 50, 50});
        // Shown on frame 1 only, which is what makes the jump to frame 2 a miss.
        box.setFrames({1, 1});
        change(clip);
        EXPECT_EQ(stage.hitTest({130, 210}), hit ? &box : &beneath) << what;
        root.removeChild(clip);
    }
}

TEST_F(TouchTest, AHitAreaTakesTouchesWhereNothingIsDrawn) {
    Container& empty = add(root);
    EXPECT_EQ(stage.hitTest({5, 5}), nullptr);
    empty.setHitArea({0, 0, 10, 10});
    EXPECT_EQ(stage.hitTest({5, 5}), &empty);
}

TEST_F(TouchTest, AGestureIsATapOrASwipeButNeverBoth) {
    Container& screen = add(root);
    addBox(screen, {0, 0, 800, 600});
    screen.onTap = say("screen");
    // The words follow the order of the Swipe values, and at() throws if a value lies beyond them.
    screen.onSwipe = [&](Swipe swipe) { note(std::array{"left", "right", "up", "down"}.at(static_cast<int>(swipe))); };
    Container& control = add(screen);
    addBox(control, {180, 180, 50, 50});
    // The second box joins the first at x = 230. A release on it still taps, because the control
    // counts and not the shape that was touched.
    addBox(control, {230, 180, 100, 50});
    control.onTap = say("tap");

    // All start at (200, 200). 69 units to the right is still a tap, 70 is a swipe. 30 to the left
    // leaves the control but is too short for a swipe, so nothing happens. The longer direction
    // decides: (-100, 80) is left and (60, -80) is up.
    const std::pair<Point, std::string_view> cases[] = {
        {{200, 200}, "tap"},  {{269, 210}, "tap"}, {{170, 200}, ""},     {{270, 210}, "right"},
        {{100, 280}, "left"}, {{260, 120}, "up"},  {{190, 270}, "down"},
    };
    for (const auto& [release, expected] : cases) {
        drag({200, 200}, release);
        EXPECT_EQ(heard(), expected) << release.x << ", " << release.y;
    }

    stage.press({200, 200});
    // After a cancel the release belongs to no gesture.
    stage.cancelTouch();
    stage.release({200, 200});
    stage.press({200, 200});
    // The pressed control has gone by the time of the release, and the tap must not pass to the
    // screen instead.
    screen.removeChild(control);
    stage.release({200, 200});
    EXPECT_EQ(heard(), "");
}

TEST_F(TouchTest, AButtonLooksPressedUnderTheFingerAndSwallowsTapsWhileDisabled) {
    root.onTap = say("screen");
    auto& button = add<Button>(root);
    addBox(button, {0, 0, 50, 50});
    button.onTap = say("tap");
    stage.press({40, 40});
    EXPECT_EQ(button.look(), Button::Look::Pressed);
    // Leaving the button ends only its pressed look. The press still belongs to it, so coming back
    // and releasing there taps.
    stage.move({60, 40});
    EXPECT_EQ(button.look(), Button::Look::Normal);
    stage.move({45, 40});
    EXPECT_EQ(button.look(), Button::Look::Pressed);
    stage.release({45, 40});
    EXPECT_EQ(button.look(), Button::Look::Normal);
    EXPECT_EQ(heard(), "tap");

    button.setEnabled(false);
    tap({40, 40});
    // Not even the root's "screen" is heard, so a disabled button still takes the touch.
    EXPECT_EQ(heard(), "");
}

TEST_F(TouchTest, AHandlerMayRemoveAndUnwireItsOwnControlInAnyOrder) {
    for (const bool screenFirst : {false, true}) {
        Container& screen = add(root);
        Container& dialog = add(screen);
        Container& control = add(dialog);
        addBox(control, {0, 0, 50, 50});
        const auto watched = dialog.weak_from_this();
        // The word lives inside the function itself, so reading it after the next line shows
        // whether the running function was destroyed by its own unwiring.
        control.onTap = [&, word = std::string("alive")] {
            control.onTap = nullptr;
            // In this order the screen is used again after its parent has let go of it, so it too
            // must stay alive until the handler returns.
            if (screenFirst)
                root.removeChild(screen);
            screen.removeChild(dialog);
            note(watched.expired() ? "destroyed" : word);
        };
        tap({10, 10});
        EXPECT_EQ(heard(), "alive") << screenFirst;
        // What was kept alive for the handler has to be released once the tap is over.
        EXPECT_TRUE(watched.expired());
    }
}

class EditingTest : public StageTest {
protected:
    TextField& addField(double y, bool editable = true) {
        auto& field = add<TextField>(root, 200, 30, TextStyle{});
        field.setY(y);
        field.setEditable(editable);
        return field;
    }
};

TEST_F(EditingTest, KeysWorkOnWholeCharactersAndStopAtTheEnds) {
    using enum EditKey;
    // Each character takes several bytes in UTF-8, so a step by bytes would break one. The bar
    // typed at the end marks where the caret stood.
    const std::pair<std::vector<EditKey>, std::string_view> cases[] = {
        {{}, "ë€😀|"},
        {{Backspace}, "ë€|"},
        {{Left, Left}, "ë|€😀"},
        {{Left, Backspace}, "ë|😀"},
        {{Home, Right, Delete}, "ë|😀"},
        {{Home, Left, Backspace}, "|ë€😀"},
        {{Home, End, Right, Delete}, "ë€😀|"},
    };
    TextField& field = addField(0);
    tap({10, 10});
    for (const auto& [keys, expected] : cases) {
        // Setting the text puts the caret at its end, so no row depends on the one before.
        field.setText("ë€😀");
        for (const EditKey key : keys)
            field.edit(key);
        field.type("|");
        EXPECT_EQ(field.text(), expected);
    }
}

TEST_F(EditingTest, TypingNeedsTheFocusKeepsToOneLineAndTakesNeitherControlCharactersNorEndlessText) {
    TextField& field = addField(0);
    field.type("unheard");
    tap({10, 10});
    field.type("a\tb\r\n\x7F");
    field.type("c\u2028d\u2029");
    // Refused whole and not cut to fit, since no x appears in the result.
    field.type(std::string(1000, 'x'));
    EXPECT_EQ(field.text(), "ab c d ");
}

TEST(PlainText, DropsWhatShowsAsBoxesOrTurnsTheTextAroundAndKeepsEveryOtherCharacter) {
    using namespace std::string_view_literals;
    // Joiners and the direction marks U+200E, U+200F and U+061C stay, while embeddings, overrides
    // and isolates go. The row with a zero byte needs its sv suffix, or the text would end there.
    // An overlong newline such as C0 8A gives one mark for each byte, never a line break.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Caf\u00E9 \u00FCber \u8001\u864E\u673A 😀 👩\u200D👩\u200D👧 🇫🇷",
         "Café über 老虎机 😀 👩‍👩‍👧 🇫🇷"},
        {"\u05E9\u05DC\u05D5\u05DD \u200F(1)\u200E \u0645\u0631\u062D\u0628\u0627\u061C!",
         "שלום \u200F(1)\u200E مرحبا\u061C!"},
        {"Win\0\a\b\x1B[31m big\x7F\u0085\u009F"sv, "Win[31m big"},
        {"\u202EHello\u202C \u202A\u202B\u202Dx\u2066\u2067\u2068y\u2069", "Hello xy"},
        // Bytes that are no UTF-8 become a mark each, and never let a control character or a turn through.
        {"\xFFok\xC3", "\uFFFDok\uFFFD"},
        {"\xC0\x8A\xE0\x80\xAE", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\u202Eend\xE2\x80", "end\uFFFD\uFFFD"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(plainText(text, Lines::Many), shown) << text;
        EXPECT_EQ(plainText(text, Lines::One), shown) << text;
    }
}

TEST(PlainText, BreaksLinesOnlyWhereTheFieldHasLinesAndLeavesASpaceElsewhere) {
    // The line and paragraph separators would end the line that is drawn, and hide what follows.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"Big\u2028News\u2029Today", "Big\nNews\nToday", "Big News Today"},
        {"a\tb\r\nc\vd\fe\nf", "ab\ncde\nf", "ab cde f"},
        {"\n\u2029", "\n\n", "  "},
    };
    // A tab, \r, \v and \f vanish; \n and both separators become a newline or a space. Breaks in a
    // row are not merged, so two of them leave two spaces.
    for (const auto& [text, onLines, onOneLine] : cases) {
        EXPECT_EQ(plainText(text, Lines::Many), onLines) << text;
        EXPECT_EQ(plainText(text, Lines::One), onOneLine) << text;
    }
}

TEST_F(EditingTest, TheFocusGoesRoundTheEditableFieldsOnShowAndLeavesWithThem) {
    TextField& first = addField(0);
    addField(100, /*editable=*/false);
    addField(200).setVisible(false);
    TextField& last = addField(300);
    // The fixed field and the hidden one are passed over, and after the last the round starts
    // again.
    for (const TextField* expected : {&first, &last, &first}) {
        stage.focusNext();
        EXPECT_EQ(stage.focus(), expected);
    }
    EXPECT_FALSE(last.caret());

    // A tap on a field that cannot be edited takes the focus away from the one that had it.
    tap({10, 110});
    EXPECT_EQ(stage.focus(), nullptr);
    tap({10, 310});
    EXPECT_EQ(stage.focus(), &last);
    last.setVisible(false);
    runFrames(1);
    // A focus lost while the field was hidden does not return when it is shown again.
    last.setVisible(true);
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(EditingTest, AFieldHoldsAnyWholeNumber) {
    TextField& field = addField(0);
    // The lowest number has no positive counterpart in 64 bits, so writing it as a minus sign and
    // its negation would overflow.
    field.setNumber(INT64_MIN);
    EXPECT_EQ(field.text(), "-9223372036854775808");
    EXPECT_EQ(field.number(), INT64_MIN);
    field.setText("Collect");
    EXPECT_EQ(field.number(), 0);
}

} // namespace
} // namespace zingaroo
