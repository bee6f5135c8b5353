/*
 * Drives a real window application on Qt's offscreen platform with synthetic events and checks
 * what reaches the game. The fixture's listeners append a word to one list for each callback, so a
 * test compares both the content and the order of what was reported. Key events run on a clock of
 * the fixture's own, while the frame test measures real time.
 */
#include "platform/system/stderr_log.h"
#include "platform/window/window_application.h"
#include "runtime/device/audio.h"
#include "runtime/display/text_field.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QTest>

#include <thread>
#include <utility>

namespace zingaroo::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct NoAudio final : Audio {
    std::shared_ptr<SoundChannel> start(const Sound&, const Playback&) override { return {}; }
    void setGlobalVolume(double) override {}
};

// The members are built in declaration order: the arguments and the environment variable must be
// in place before the Qt application, and that must exist before the window. The listeners are
// attached last, in the constructor's body, when the list they write to has been built.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // The click test depends on this tall shape, which makes the two axes scale differently.
        application.window().resize(400, 1200);
        application.listen({.activate = [this] { heard.emplace_back("activate"); },
                            .deactivate = [this] { heard.emplace_back("deactivate"); },
                            .invoke = {},
                            .keyDown = [this](KeyEvent& key) { heard.push_back(nameOf(key) + " down"); },
                            .keyUp = [this](KeyEvent& key) { heard.push_back(nameOf(key) + " up"); },
                            .close = [this] { heard.emplace_back("close"); },
                            .end = [this] { heard.emplace_back("end"); }});
    }

    static std::string nameOf(const KeyEvent& key) {
        if (key.code == keycode::menu || key.code == keycode::alternateMenu)
            return "menu";
        return key.code == keycode::back ? "back" : "other";
    }

    void send(QEvent&& event) { QCoreApplication::sendEvent(&application.window(), &event); }

    // Advances the fake clock before stamping the event. Passing 0 gives a press the same time as
    // the release before it, which is how an unmarked repeat looks.
    void sendKey(QKeyEvent&& event, quint64 millisecondsLater = 50) {
        event.setTimestamp(now += millisecondsLater);
        send(std::move(event));
    }

    void stroke(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        sendKey(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        sendKey(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }

    std::shared_ptr<TextField> addField(Point position) {
        auto field = std::make_shared<TextField>(100, 40, TextStyle());
        field->setEditable(true);
        field->setPosition(position);
        stage.root().addChild(field);
        return field;
    }

    std::array<const char*, 3> arguments{"window_test", "-platform", "offscreen"};
    int argumentCount = 3;
    // Keeps the tests away from the screen saver of the desktop that they run on.
    bool busHidden = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    // Qt keeps references to the count and the argument array, so both are members that outlive it
    // rather than constructor locals.
    QGuiApplication qt{argumentCount, const_cast<char**>(arguments.data())};
    NoAudio audio;
    Stage stage{audio};
    StderrLog log;
    WindowApplication application{stage, log};
    std::vector<std::string> heard;
    quint64 now = 0;
};

TEST_F(WindowTest, AHeldKeyIsOneStrokeAndNoOtherPassesForBackOrMenu) {
    const std::pair<int, std::string> cases[] = {
        {Qt::Key_Escape, "back"},      {Qt::Key_Back, "back"},    {Qt::Key_F10, "menu"},  {Qt::Key_Menu, "menu"},
        {Qt::Key_Underscore, "other"}, {Qt::Key_PageUp, "other"}, {Qt::Key_Left, "other"}};
    // For each key: a press, a marked repeat, an unmarked repeat, then the real release 50 ms
    // later. Six events must shrink to one down and one up.
    for (const auto& [key, name] : cases) {
        sendKey(QKeyEvent(QEvent::KeyPress, key, {}));
        sendKey(QKeyEvent(QEvent::KeyRelease, key, {}, {}, /*autorep=*/true));
        sendKey(QKeyEvent(QEvent::KeyPress, key, {}, {}, /*autorep=*/true), 0);
        // A repeat that Qt has failed to mark.
        sendKey(QKeyEvent(QEvent::KeyRelease, key, {}));
        sendKey(QKeyEvent(QEvent::KeyPress, key, {}), 0);
        sendKey(QKeyEvent(QEvent::KeyRelease, key, {}));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(name + " down", name + " up")) << key;
    }
}

TEST_F(WindowTest, TheWindowsCloseIsTheGamesToAnswer) {
    const auto close = [this] {
        QCloseEvent event;
        QCoreApplication::sendEvent(&application.window(), &event);
        // A Qt event starts out accepted, so false means that the window actively refused to
        // close.
        return event.isAccepted();
    };
    EXPECT_FALSE(close()) << "the game asks first, and ends the program itself";
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("close"));

    application.end();
    EXPECT_TRUE(close()) << "once the game has ended";
    application.listen({});
    EXPECT_TRUE(close()) << "without a game to ask";
    // The close sent after the end was accepted without a second "close" being reported.
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(WindowTest, SwitchingWindowsEndsNoKeyStroke) {
    send(QFocusEvent(QEvent::FocusIn));
    sendKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, {}));
    send(QFocusEvent(QEvent::FocusOut));
    send(QFocusEvent(QEvent::FocusIn));
    sendKey(QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, {}));
    // The first focus event adds nothing, as the game already counts as active. Alt's release,
    // which follows the loss of focus, is not reported either.
    EXPECT_THAT(heard, ElementsAre("other down", "deactivate", "activate"));
}

TEST_F(WindowTest, ACoveredGameIsBehindAndGetsNoKeys) {
    const auto field = addField({});
    // With the field focused, the letter typed below would show up in its text if the cover let it
    // through.
    stage.focusNext();
    application.onCoveredBack = [this] { application.setCovered(false); };
    application.setCovered(true);
    send(QFocusEvent(QEvent::FocusOut));
    send(QFocusEvent(QEvent::FocusIn));
    stroke(Qt::Key_F10);
    stroke(Qt::Key_A, "a");
    // Covering the game has already deactivated it, so losing and regaining the focus meanwhile
    // adds no entries.
    EXPECT_THAT(heard, ElementsAre("deactivate"));
    EXPECT_EQ(field->text(), "");

    stroke(Qt::Key_Escape);
    // Escape runs the callback, which uncovers the game and so activates it. Neither half of that
    // stroke is reported as back, although the release arrives after the cover has gone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("deactivate", "activate"));

    application.sheetShowing = [] { return true; };
    stroke(Qt::Key_Escape);
    EXPECT_THAT(heard, IsEmpty()) << "under a sheet that does not cover the game";
}

TEST_F(WindowTest, TypingEditsTheFocusedFieldAndIsNotReported) {
    const auto first = addField({0, 0});
    const auto second = addField({0, 100});
    stroke(Qt::Key_Tab, "\t");
    stroke(Qt::Key_A, "a");
    stroke(Qt::Key_Underscore, "_", Qt::ShiftModifier);
    stroke(Qt::Key_Left);
    stroke(Qt::Key_Backspace, "\b");
    QGuiApplication::clipboard()->setText(" Zoë\n");
    stroke(Qt::Key_V, "\x16", Qt::ControlModifier);
    // The text goes from "a" to "a_", Left puts the caret between the two, Backspace leaves "_",
    // and the paste goes in front of it, without its space and line break.
    EXPECT_EQ(first->text(), "Zoë_");

    stroke(Qt::Key_Tab, "\t");
    stroke(Qt::Key_E, "cafe");
    QInputMethodEvent correction;
    // Replaces the one character before the caret, as an input method does when it corrects typed
    // text: "cafe" loses its e and gains é.
    correction.setCommitString("é", -1, 1);
    send(std::move(correction));
    EXPECT_EQ(second->text(), "café");
    EXPECT_THAT(heard, IsEmpty());

    // Back still reaches the game while a field has the focus, and its control character is not
    // typed.
    stroke(Qt::Key_Escape, "\x1B");
    EXPECT_THAT(heard, ElementsAre("back down", "back up"));
}

TEST_F(WindowTest, AClickLandsOnTheStretchedStageUnlessTheFocusGoesFirst) {
    int taps = 0;
    addField({700, 100})->onTap = [&taps] { ++taps; };
    const auto mouse = [this](QEvent::Type type, Qt::MouseButton button) {
        // The field spans 700 to 800 across and 100 to 140 down on the stage, so x = 375 must be
        // enlarged and y = 240 reduced to hit it.
        send(QMouseEvent(type, {375, 240}, {375, 240}, button, {}, {}));
    };
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        mouse(QEvent::MouseButtonPress, button);
        mouse(QEvent::MouseButtonRelease, button);
    }
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QFocusEvent(QEvent::FocusOut));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    // The one tap is the plain left click; the right click and the click interrupted by the loss
    // of focus add none.
    EXPECT_EQ(taps, 1);
}

TEST_F(WindowTest, OnlyTheFirstFingerTapsOrSwipes) {
    const auto field = addField({0, 0});
    field->onTap = [this] { heard.emplace_back("tap"); };
    field->onSwipe = [this](Swipe) { heard.emplace_back("swipe"); };
    application.window().create();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The temporary sequence sends its touch points when it is destroyed, so each statement below
    // is one event.
    const auto fingers = [&] { return QTest::touchEvent(&application.window(), screen.get()); };

    fingers().press(0, {10, 10});
    fingers().stationary(0).press(1, {20, 20});
    // The second finger travels 480 pixels and lifts, yet makes no swipe, and the first one still
    // taps when it lifts where it landed.
    fingers().stationary(0).release(1, {20, 500});
    fingers().release(0, {10, 10});
    fingers().press(0, {10, 10});
    fingers().move(0, {10, 300});
    fingers().release(0, {10, 300});
    EXPECT_THAT(heard, ElementsAre("tap", "swipe"));
}

TEST_F(WindowTest, ASlowFrameIsFollowedByItsRealTimeAndNoBurst) {
    std::vector<double> frames;
    QEventLoop loop;
    // The first frame oversleeps on purpose, and the fifth ends the loop, so all the indices read
    // below exist.
    const FramePacer pacer([&](double seconds) {
        frames.push_back(seconds);
        if (frames.size() == 1)
            std::this_thread::sleep_for(300ms);
        if (frames.size() == 5)
            loop.quit();
    });
    loop.exec();
    // Lower bounds only, which a busy machine cannot break.
    EXPECT_GE(frames[1], 0.3);
    // Three frames must take at least 95 ms together, about 32 ms each; catching up on the lost
    // time would squeeze them to almost nothing.
    EXPECT_GE(frames[2] + frames[3] + frames[4], 0.095);
}

} // namespace
} // namespace zingaroo::platform
