/*
 * Checks the timing of tweens, timers, delayed calls and per-frame callbacks by advancing a stage
 * in chosen steps and reading back what happened. They share the stage's scheduler, so a test
 * starts or schedules its objects, moves time, then compares the target's y or the words heard.
 * Callbacks leave those words through note or say; heard hands them over in order and starts
 * afresh.
 */
#include "runtime/lifetime.h"
#include "runtime/time/clean_up.h"
#include "runtime/time/tween_timeline.h"
#include "tests/runtime/fixtures.h"

namespace zingaroo {
namespace {

class TimeTest : public StageTest {
protected:
    double y() const { return target.position().y; }

    Scheduler& scheduler = stage.scheduler();
    // Declared before the timeline, so that it is destroyed after the timeline that moves it.
    Container target;
    TweenTimeline timeline{scheduler};
};

TEST_F(TimeTest, TweensEaseFromWhereTheTargetStandsAtTheTimeScale) {
    timeline.label("start").moveY(target, 100, 2).call([&] { target.setY(200); }).moveY(target, 0, 2, Ease::Linear);
    timeline.setTimeScale(2);
    target.setY(20);
    stage.advance(1);
    EXPECT_EQ(y(), 20) << "it is made paused";

    timeline.playFrom("start");
    // At scale 2 each tween lasts one second, four of these steps. The default ease has covered 1
    // - 0.75 * 0.75 = 0.4375 of the way after the first, so 20 + 80 * 0.4375 = 55. The fourth
    // reaches 100, then the call sets 200, from where the linear tween starts.
    for (const double expected : {55, 80, 95, 200, 150, 100, 50, 0, 0}) {
        stage.advance(0.25);
        EXPECT_NEAR(y(), expected, 1e-9);
    }
    EXPECT_THROW(timeline.playFrom("nowhere"), std::logic_error);
}

TEST_F(TimeTest, LoopsCarryTheirLeftOverTimeAndInterleaveAlikeAtAnyFrameRate) {
    // Without the reset to 0, the second lap would start at 70 and stand still.
    timeline.label("lap").call([&] { target.setY(0); }).moveY(target, 70, 0.07, Ease::Linear).call([&] {
        note("lap");
        timeline.playFrom("lap");
    });
    Timer timer(scheduler, 0.16, [&] { note(std::to_string(std::lround(y()))); });
    for (const int framesPerSecond : {2, 4, 30, 144}) {
        timeline.playFrom("lap");
        timer.start();
        runFrames(framesPerSecond / 2, framesPerSecond);
        timer.stop();
        // Laps end every 0.07 s and y gains 1000 a second, so the tick at 0.16 falls 0.02 into the
        // third lap and notes 20. At 2 frames a second all of this happens within one frame.
        EXPECT_EQ(heard(), "lap lap 20 lap lap 40 lap lap 60 lap") << framesPerSecond;
        EXPECT_NEAR(y(), 10, 1e-6) << framesPerSecond;
    }
}

TEST_F(TimeTest, APausedOrClearedTimelineLeavesItsTargetAndCallsNothing) {
    timeline.label("start").moveY(target, 100, 1, Ease::Linear).call(say("late"));
    for (const auto halt : {&TweenTimeline::pause, &TweenTimeline::clear}) {
        target.setY(0);
        timeline.playFrom("start");
        stage.advance(0.25);
        (timeline.*halt)();
        stage.advance(5);
        EXPECT_EQ(y(), 25);
        EXPECT_EQ(heard(), "");
    }
}

TEST_F(TimeTest, ATimerTicksInTheFrameThatItIsDueAndKeepsItsBeat) {
    int ticks = 0;
    Timer timer(scheduler, 1, [&] { ++ticks; });
    runFrames(45);
    for (int second = 0; second < 3600; ++second) {
        // Starting a running timer must not restart its beat, or the tick due on the thirtieth
        // frame would come late.
        timer.start();
        runFrames(29);
        ASSERT_EQ(ticks, second);
        timer.start();
        runFrames(1);
        ASSERT_EQ(ticks, second + 1);
    }
    stage.advance(5);
    EXPECT_EQ(ticks, 3605);
}

TEST_F(TimeTest, ADelayedCallComesOnceAndCanBeReplacedCancelledOrChained) {
    DelayedCall delay(scheduler);
    delay.schedule(0.1, say("replaced"));
    delay.schedule(0.5, [&] {
        note(delay.pending() ? "still pending" : "first");
        delay.schedule(0.4, say("second"));
    });
    stage.advance(0.4);
    EXPECT_TRUE(delay.pending());
    // This ends at 0.9, when the second call is due only if its 0.4 counts from 0.5, the time the
    // first was due, and not from the frame's end.
    stage.advance(0.5);
    EXPECT_EQ(heard(), "first second");

    delay.schedule(0.1, say("cancelled"));
    delay.cancel();
    stage.advance(5);
    EXPECT_EQ(heard(), "");
}

TEST_F(TimeTest, AFrameCallbackStartedDuringAFrameBeginsWithTheNext) {
    Clip& clip = addClip(root, 1);
    FrameCallback callback(scheduler, say("frame"));
    clip.addFrameScript(1, [&] { callback.start(); });
    runFrames(3);
    callback.stop();
    runFrames(3);
    EXPECT_EQ(heard(), "frame frame");
}

TEST_F(TimeTest, AnyCallbackMayDestroyItsOwnerAndNothingOfThatOwnerRunsAgain) {
    struct Owner {
        Owner(Scheduler& time, const std::function<void()>& callback)
            : timer(time, 0.1, callback), delay(time), tweens(time), perFrame(time, callback) {
            delay.schedule(0.1, callback);
            tweens.label("start").moveY(moved, 1, 0.1).call(callback).call(callback);
        }

        Container moved;
        Timer timer;
        DelayedCall delay;
        TweenTimeline tweens;
        FrameCallback perFrame;
    };
    // Each in turn is the first to be called, with the rest due in the same display frame.
    for (const std::string_view first : {"per frame", "timer", "delay", "tweens"}) {
        std::unique_ptr<Owner> owner;
        // The word lives in the closure, so reading it after the reset needs the running callback
        // to outlive its owner.
        owner = std::make_unique<Owner>(scheduler, [&, word = std::string("called")] {
            owner.reset();
            note(word);
        });
        owner->tweens.playFrom("start");
        if (first == "per frame")
            owner->perFrame.start();
        if (first == "per frame" || first == "timer")
            owner->timer.start();
        if (first == "tweens")
            owner->delay.cancel();
        // With frames of one second, whatever is due at 0.1 falls in the first, and the second
        // would show a late call.
        runFrames(2, 1);
        EXPECT_EQ(heard(), "called") << first;
    }
}

TEST_F(TimeTest, GuardedCallbacksDieWithTheirLifetime) {
    auto lifetime = std::make_unique<Lifetime>();
    const auto guarded = lifetime->guard([&](const char* word) { note(word); });
    guarded("alive");
    lifetime.reset();
    guarded("destroyed");

    Lifetime ended;
    const auto before = ended.guard(say("before"));
    ended.end();
    before();
    // A guard taken after the end is dead from the start.
    ended.guard(say("after"))();
    EXPECT_EQ(heard(), "alive");
}

TEST_F(TimeTest, ReleasingARegistrationStopsItsTimersAndSounds) {
    Timer timer(scheduler, 1, say("tick"));
    timer.start();
    CleanUpRegistration registration;
    registration.add(timer);
    registration.add(audio.start({"music", ""}, {}));
    registration.release();
    stage.advance(5);
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(audio.latest.at("music")->stopped);
}

} // namespace
} // namespace zingaroo
