/*
 * Checks when a clip's frame scripts run. Each test hangs words on frames, advances the stage with
 * runFrames or jumps the clip, and then takes the notes with heard(). Because heard() empties the
 * log, every expectation covers only what ran since the one before it.
 */
#include "runtime/display/animation.h"
#include "tests/runtime/fixtures.h"

namespace zingaroo {
namespace {

using testing::ElementsAre;

class ClipTest : public StageTest {
protected:
    /// A clip of five frames, each of which says its number.
    Clip& addCountingClip() {
        Clip& clip = addClip(root, 5);
        for (int frame = 1; frame <= 5; ++frame)
            clip.addFrameScript(frame, say(std::to_string(frame)));
        return clip;
    }
};

TEST_F(ClipTest, PlaysFromTheNextFramePassAndRoundAgainUntilStopped) {
    Clip& clip = addCountingClip();
    // A clip of one frame never enters it anew, so its word comes once although seven passes go
    // by.
    addClip(root, 1).addFrameScript(1, say("once"));
    EXPECT_EQ(heard(), "");
    runFrames(7);
    EXPECT_EQ(heard(), "1 once 2 3 4 5 1 2");
    clip.stop();
    runFrames(3);
    EXPECT_EQ(heard(), "");
}

TEST_F(ClipTest, OneMadeDuringAFrameActsBeforeThatFrameIsDrawn) {
    addClip(root, 1).addFrameScript(1, [&] {
        addCountingClip();
        note("made");
    });
    runFrames(1);
    EXPECT_EQ(heard(), "made 1");
    runFrames(1);
    EXPECT_EQ(heard(), "2");
}

TEST_F(ClipTest, AJumpFromOutsideActsAtOnceUnlessTheFrameIsShownAlready) {
    Clip& clip = addCountingClip();
    clip.setLabel("ding", 3);
    clip.placeSound(3, {"bell", ""});
    clip.gotoAndStop("ding");
    EXPECT_EQ(heard(), "3");
    // Frame 3 is on show already: neither its script nor its sound acts again, so the list of
    // events still holds a single bell.
    clip.gotoAndPlay(3);
    EXPECT_EQ(heard(), "");
    EXPECT_THAT(events, ElementsAre(harness::Event{"sound", "bell"}));
    runFrames(1);
    EXPECT_EQ(heard(), "4");

    // Frame numbers are held to the clip's range, 99 to 5 and 0 to 1, while an unknown label
    // throws.
    clip.gotoAndStop(99);
    clip.gotoAndStop(0);
    EXPECT_EQ(heard(), "5 1");
    EXPECT_THROW(clip.gotoAndStop("dong"), std::logic_error);
}

TEST_F(ClipTest, ItsOwnJumpActsWhenTheScriptHasEndedInTheSameFrame) {
    Clip& clip = addCountingClip();
    clip.addFrameScript(2, [&] {
        clip.gotoAndPlay(4);
        note("jumped");
    });
    runFrames(2);
    EXPECT_EQ(heard(), "1 jumped 4");
    runFrames(1);
    EXPECT_EQ(heard(), "5");
}

TEST_F(ClipTest, AFrameJumpedToDuringAPassIsShownWhicheverClipIsOlder) {
    Clip& older = addClip(root, 5);
    // The sender stands between the two, so one has had its turn in the pass and the other has
    // not. Neither may move on to 5.
    Clip& sender = addClip(root, 2);
    Clip& younger = addClip(root, 5);
    sender.addFrameScript(2, [&] {
        older.gotoAndPlay(4);
        younger.gotoAndPlay(4);
    });
    runFrames(2);
    EXPECT_EQ(std::pair(older.currentFrame(), younger.currentFrame()), std::pair(4, 4));
}

TEST_F(ClipTest, PlaysOnOffTheDisplayForAsLongAsItIsOwned) {
    auto owned = addCountingClip().shared_from_this();
    root.removeChildren();
    runFrames(2);
    EXPECT_EQ(heard(), "1 2");
    owned.reset();
    runFrames(2);
    EXPECT_EQ(heard(), "");
}

TEST_F(ClipTest, AScriptMayLetGoOfItsOwnClip) {
    auto clip = std::make_shared<Clip>(stage);
    clip->addFrameScript(1, [&] {
        // This drops the last owner while the script runs. The note after it still reads the
        // captured test, so the function must outlive its clip.
        clip.reset();
        note("gone");
    });
    addCountingClip();
    runFrames(2);
    EXPECT_EQ(heard(), "gone 1 2");
}

TEST_F(ClipTest, StoppingAllClipsReachesThoseInsidePlainContainers) {
    Clip& outer = addClip(root, 5);
    const Clip& inner = addClip(add(outer), 5);
    outer.stopAllClips();
    runFrames(3);
    EXPECT_EQ(std::pair(outer.currentFrame(), inner.currentFrame()), std::pair(1, 1));
}

TEST_F(ClipTest, AnAnimationRunsOnlyWhileShownAndThenStartsOver) {
    Clip& clip = addClip(root, 2);
    auto& animation = add<Animation>(clip, stage.scheduler());
    animation.setFrames({2, 2});
    animation.setMotion([&](int age) { note(std::to_string(age)); });
    // Two passes on frame 2 give the ages 0, 1 and 2, and the second visit counts from 0 again.
    for (const int frame : {1, 2, 1, 2}) {
        clip.gotoAndStop(frame);
        runFrames(2);
    }
    EXPECT_EQ(heard(), "0 1 2 0 1 2");
}

} // namespace
} // namespace zingaroo
