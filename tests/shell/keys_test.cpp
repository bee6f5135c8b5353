/*
 * Drives a simulated player through the back and menu keys, the exit dialog and trips to the
 * background. A test builds a fresh Player, starts it on the chooser or straight in a Local
 * account, and then alternates input with checks. What matters is carried by three kinds of
 * result: whether key() reports the press as consumed, which clips are shown or reachable, and
 * what the fakes for the application, the services and the audio recorded. Those records pile up
 * from the start on, so tests that compare them empty them first.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

TEST(BackKey, OnTheChooserLogsInLocalAndAsksToExit) {
    Player player;
    player.start();
    // One press does two things: it settles the account as Local, stored as 1, and puts the exit
    // dialog within reach while the chooser is still on show behind it.
    EXPECT_TRUE(player.key(keycode::back));
    EXPECT_EQ(player.stored("gametype"), 1);
    EXPECT_TRUE(player.shown("shareemail") && player.canReach("exitdialog.okaybtn"));

    // The second press closes the dialog but still reports false, so the key is left to the device
    // as well.
    EXPECT_FALSE(player.key(keycode::back));
    EXPECT_FALSE(player.shown("exitdialog"));
    // The Local login has brought the sale, and the chooser is still open. Both must go before the
    // lobby's tiles can be reached.
    player.press("saledialog.closebtn");
    player.press("shareemail.closebtn");
    EXPECT_TRUE(player.canReach("slot1btn"));
}

TEST(BackKey, OnTheChooserStartsNoSecondLogin) {
    Player player;
    player.start();
    player.press("shareemail.okaybtn");
    // The Cloud login is still unanswered here. Were it treated like an undecided chooser, the key
    // would turn the account into a Local one; instead the type stays Cloud in memory and 2 in the
    // record.
    player.key(keycode::back);
    EXPECT_TRUE(player.canReach("exitdialog.okaybtn"));
    EXPECT_EQ(player.vars().gametype, AccountType::Cloud);
    EXPECT_EQ(player.stored("gametype"), "2");
}

TEST(BackKey, LeadsToTheLobbyWhereItIsLeftToTheDevice) {
    Player player;
    player.startLocal();
    player.openMachine();
    EXPECT_TRUE(player.key(keycode::back));
    EXPECT_TRUE(inLobby(player));
    EXPECT_FALSE(player.vars().embedSWF);

    // Stacks three layers over the lobby: the login panel, the options and the exit dialog. A
    // single back press must clear them all, although it is reported as unconsumed.
    player.press("gearbtn");
    player.key(keycode::menu);
    player.press("options_mc.exitbtn");
    EXPECT_FALSE(player.key(keycode::back)) << "the exit dialog showed";
    EXPECT_TRUE(inLobby(player));
    EXPECT_FALSE(player.shown("exitdialog"));

    // With nothing left to close, the key changes nothing and sets no exit code. Leaving the game
    // is up to the device.
    EXPECT_FALSE(player.key(keycode::back));
    EXPECT_TRUE(inLobby(player));
    EXPECT_FALSE(player.application.exitCode);
}

TEST(MenuKey, TogglesTheOptionsOnEveryScreen) {
    Player player;
    // Leaves the screen as it found it, so that it can run on one screen after another with the
    // same player. The options are opened three times and closed in three ways: by key 95, by
    // their own clear button, and by way of the exit dialog.
    const auto check = [&player](const char* screen, bool consumed) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(player.key(keycode::menu), consumed);
        EXPECT_TRUE(player.canReach("options_mc.exitbtn"));
        player.key(95);
        EXPECT_FALSE(player.shown("options_mc"));
        player.key(keycode::menu);
        player.press("options_mc.optionsclear");
        EXPECT_FALSE(player.shown("options_mc"));
        player.key(keycode::menu);
        player.press("options_mc.exitbtn");
        player.press("exitdialog.closebtn");
        EXPECT_FALSE(player.shown("options_mc") || player.shown("exitdialog"));
    };
    player.start();
    check("chooser", true);
    player.press("shareemail.closebtn");
    player.press("saledialog.closebtn");
    // The lobby is the one screen of the four where the menu key opens the options and is
    // nevertheless reported as unconsumed.
    check("lobby", false);
    player.press("gearbtn");
    check("login panel", true);
    player.press("loginclosebtn");
    player.openMachine();
    check("machine", true);
}

TEST(ExitDialog, MoreGamesOpensThePageAndThreeSecondsLaterAnAdvertisement) {
    Player player;
    player.startLocal();
    player.takeEvents();
    player.press("exitbtn");
    player.press("exitdialog.morebtn");
    // The waits of 2.9 and 0.2 seconds bracket the delay: nothing of the advertisement at 2.9, its
    // placement by 3.1. The second check lists the placement alone because outward() hands out
    // what has been recorded since it was last asked.
    player.wait(2.9);
    EXPECT_THAT(outward(player), ElementsAre("url https://example.org/more-games", "page /mobile/moregames"));
    player.wait(0.2);
    EXPECT_THAT(outward(player), ElementsAre("placement more_games"));
    EXPECT_TRUE(player.shown("exitdialog"));
}

TEST(ExitDialog, AndTheUpgradeOpenNoPageThatTheBuildLeftEmpty) {
    Player player({.withLinks = false});
    player.startLocal();
    player.takeEvents();
    player.press("upgradebtn");
    player.press("upgradedialog.okaybtn");
    player.press("exitbtn");
    player.press("exitdialog.morebtn");
    // The page events are still reported as usual; what is absent is the "url" entries that the
    // same buttons give when the build has links.
    EXPECT_THAT(outward(player),
                ElementsAre("page /mobile/upgrade/dialog", "page /mobile/upgrade/click", "page /mobile/moregames"));
}

TEST(ExitDialog, ExitEndsTheTrackingAndOnArmTheBilling) {
    for (const bool arm : {false, true}) {
        Player player;
        player.application.architecture = arm ? "ARM" : "x86";
        player.startLocal();
        // Drops the calls made while starting, so that the counts below cover the exit alone.
        player.services.calls.clear();
        player.press("exitbtn");
        player.press("exitdialog.okaybtn");
        // The exit is followed by the deactivation that the device would send. Billing must still
        // be stopped once on ARM, not once for the button and again for this.
        player.deactivate();
        EXPECT_EQ(player.take("page").back(), "/mobile/exit");
        EXPECT_THAT(player.services.calls, Contains("stop tracking"));
        EXPECT_EQ(std::ranges::count(player.services.calls, "stop billing"), arm ? 1 : 0);
    }
}

TEST(Background, SlowsTheFramesAndPausesNothingInTheLobby) {
    Player player;
    player.startLocal();
    player.deactivate();
    EXPECT_EQ(player.application.frameRate, 4);
    EXPECT_FALSE(player.application.keepsAwake || player.shown("pausedialog"));
    player.activate();
    EXPECT_EQ(player.application.frameRate, 30);
    EXPECT_TRUE(player.application.keepsAwake);
}

TEST(Background, AMachineStaysPausedUntilATapOrAKeyThatDoesNothingElse) {
    Player player;
    player.startLocal();
    player.openMachine();
    // Ways to end a pause: a tap, three keys and a billing answer, which is no input at all. The
    // check for a reachable spin button after each one proves that back did not close the machine
    // and menu did not open the options.
    const std::function<void()> resumptions[] = {
        [&] { player.press("pausedialog"); }, [&] { player.key(keycode::back); }, [&] { player.key(keycode::menu); },
        [&] { player.key('A'); },
        [&] {
            player.services.billingListener({BillingEvent::Kind::PurchaseUserCancelled, "com.zingaroo.100"});
        }};
    for (const auto& resume : resumptions) {
        // Two stays in a row before one resumption: coming back to the front does not end the
        // pause by itself, and a second pause needs no second tap.
        for (int stay = 0; stay < 2; ++stay) {
            player.deactivate();
            player.activate();
            EXPECT_TRUE(player.shown("pausedialog"));
            EXPECT_EQ(player.audio.globalVolume, 0);
        }
        resume();
        EXPECT_EQ(player.audio.globalVolume, 1);
        EXPECT_TRUE(player.canReach("embedSWF.spin_btn"));
    }
}

TEST(Background, ThePurchaseScreenNeitherPausesNorNotifiesButOnlyOnce) {
    Player player;
    player.startLocal();
    player.openMachine();
    player.press("embedSWF.buybtn");
    player.press("embedSWF.buydialog.buy1");
    // The purchase screen takes the game to the background, so this one departure is exempt from
    // the pause and the notification, though the frame rate drops to 4 all the same. The exemption
    // is used up by it: the next departure pauses and notifies.
    player.deactivate();
    EXPECT_EQ(player.application.frameRate, 4);
    EXPECT_FALSE(player.shown("pausedialog") || player.services.lastNotification);
    player.activate();
    player.deactivate();
    EXPECT_TRUE(player.shown("pausedialog") && player.services.lastNotification);
}

} // namespace
} // namespace zingaroo::harness
