#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

/// The credits that a bonus game's result message announces.
Credits announcedTotal(const Visit& visit) {
    const std::string message = visit.reads("bonus_game_pick_item.txtprizemessage");
    const std::string::size_type digits = message.find_first_of("0123456789");
    return digits == std::string::npos ? -1 : std::stoll(message.substr(digits));
}

/// Plays the game under way out and continues; what it announced must reach the stored balance.
void playBonusOut(Visit& visit, bool matchGame) {
    visit.awaitGame();
    EXPECT_EQ(visit.inMatchGame(), matchGame);
    visit.playGameOut();
    const Credits total = announcedTotal(visit);
    const Value before = visit.stored("credits");
    visit.pressContinue();
    visit.wait(10);
    EXPECT_EQ(visit.stored("credits"), Value(static_cast<Credits>(before.number().value()) + total));
}

// A new player's first visit, every step a tap that must reach its control. The record starts just short of
// level 3, which unlocks a second machine, and with few credits, so that the purse runs out soon.
TEST(FirstVisit, PlaysTheWholeGameByTapsOnBothHuds) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, smallScreen}) {
        SCOPED_TRACE(size.width);
        Visit visit({.size = size});
        for (const auto& [key, value] : Stored{{"l", 2}, {"xp", 18.9}, {"nl", 19}, {"cl", 9}, {"credits", 100}})
            visit.put(key, value);
        visit.start();
        visit.press("fbdialog.closebtn");
        visit.press("shareemail.closebtn");
        visit.press("saledialog.closebtn");
        visit.press("slot1btn");
        visit.wait(1.2);

        // The sale of a new install, then the rules of a first visit.
        visit.use("saledialog.closebtn");
        EXPECT_EQ(visit.rulesPage(), 3);
        visit.use("slotinfo_next_btn", 2);
        EXPECT_FALSE(visit.shows("slotinfo_next_btn"));
        visit.use("slotinfo_play_btn");
        EXPECT_EQ(visit.rulesPage(), 1);

        visit.use("timerbtn");
        visit.wait(10);
        EXPECT_EQ(visit.number("txtcredits"), 500);

        visit.chooseBoost("b2xbtn");
        visit.chooseBoost("fastbtn");
        EXPECT_EQ(visit.frameOf("boostInfo"), 2);
        EXPECT_EQ(visit.frameOf("spinSpeed"), 2);
        visit.play(threePicks);
        EXPECT_EQ(visit.stored("fs"), Value(9));
        playBonusOut(visit, false);

        // The most that level 2 allows earns the level-up, which opens the match-pairs game beneath its dialog. The
        // new machine is offered once that game has been paid.
        visit.script(nothing);
        visit.use("betmax_btn");
        visit.settleSpin();
        EXPECT_EQ(visit.reads("leveldialog.startext"), "3");
        visit.use("leveldialog.okaybtn");
        EXPECT_FALSE(visit.shows("leveldialog"));
        playBonusOut(visit, true);
        EXPECT_TRUE(visit.shows("leveldialog.playnow"));
        visit.use("leveldialog.closebtn");

        visit.swipe(Swipe::Left);
        visit.wait(1.2);
        EXPECT_EQ(visit.vars().embedSWF->theme.name, "dragon");
        EXPECT_EQ(visit.rulesPage(), 3);
        visit.swipe(Swipe::Right);
        visit.wait(1.2);
        EXPECT_EQ(visit.vars().embedSWF->theme.name, "candy");
        visit.takeEvents();

        while (visit.vars().coins > 0) {
            visit.script(nothing);
            visit.use("betmax_btn");
            visit.settleSpin();
        }
        EXPECT_EQ(visit.rulesPage(), 6);
        const std::vector<std::string> purchases = visit.take("purchase");
        ASSERT_THAT(purchases, SizeIs(1));
        // The store's own screen comes and goes, and pauses nothing; the player leaving does.
        visit.deactivate();
        visit.activate();
        visit.services.billingListener({BillingEvent::Kind::PurchaseUserCancelled, purchases[0]});
        visit.closeMachineDialogs();
        EXPECT_FALSE(visit.shown("pausedialog"));

        visit.deactivate();
        visit.activate();
        EXPECT_TRUE(visit.shown("pausedialog"));
        visit.press("pausedialog");
        EXPECT_FALSE(visit.shown("pausedialog"));

        visit.key(keycode::back);
        EXPECT_EQ(visit.frame("slot2btn"), 2);
        visit.press("exitbtn");
        visit.press("exitdialog.okaybtn");
        EXPECT_EQ(visit.application.exitCode, 0);
    }
}

} // namespace
} // namespace zingaroo::harness
