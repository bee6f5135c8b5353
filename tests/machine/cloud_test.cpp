/*
 * Plays visits to a slot machine against a scripted server and checks how an account kept there
 * gets its numbers. A test puts replies under names such as spin.php, plays, and lets the replies
 * in with wait(0); until then the screen shows what the machine worked out by itself. Setting
 * http.holding keeps replies back for longer, so that one can come in mid-spin or after the
 * machine has closed. Requests are compared as whole maps with identified(), so a surplus field
 * fails a test just as a missing one does.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

using Fields = std::map<std::string, std::string>;

// Adds the fields that identify the player to those a test expects. The insert leaves a key that
// is already there alone, so a test could pass its own id and keep it.
Fields identified(Fields fields) {
    fields.insert({{"id", "1"}, {"email16", "ann"}, {"password16", "secret"}});
    return fields;
}

TEST(CloudStart, ShowsTheStartingValuesUntilTheReplyLoadsTheAccount) {
    Visit visit;
    visit.server.replies["slotinit.php"] =
        accountReply({{"c", "7000"}, {"l", 5}, {"xp", 60}, {"cl", 40}, {"nl", 80}, {"nb", 754}, {"b4x", 9}});
    visit.startCloud();
    // Holding must begin before the machine opens, or the reply could be in before the starting
    // 500 is read.
    visit.http.holding = true;
    visit.openMachine();
    EXPECT_EQ(visit.server.requestsTo("slotinit.php").at(0).fields, identified({}));
    EXPECT_EQ(visit.number("txtcredits"), 500);
    EXPECT_FALSE(visit.shows("levelmeter"));

    visit.http.holding = false;
    visit.wait(0);
    EXPECT_EQ(visit.number("txtcredits"), 7000);
    EXPECT_EQ(visit.number("proscore"), 500);
    // The reply's 754 seconds are 12 x 60 + 34.
    EXPECT_EQ(visit.reads("bonustime"), "12:34");
    EXPECT_TRUE(visit.shows("levelmeter"));
    // The meter shows the way from cl to nl in percent: (60 - 40) / (80 - 40) is 50.
    EXPECT_EQ(visit.frameOf("levelmeter"), 50);
    EXPECT_EQ(visit.vars().boost4XValue, 9);
    EXPECT_EQ(visit.vars().bets, 15);
    // Level 5 was loaded, not earned, so there is nothing to announce.
    EXPECT_FALSE(visit.shows("leveldialog"));
}

// The account starts with one b3x unit and two fs units. The first spin uses one of each, the
// refund's report uses none, and the last spin has just the second fs unit left to name.
TEST(CloudReport, NamesEachUsedUnitOnceWhetherOrNotAReplyComes) {
    CloudVisit visit({{"b3x", 1}, {"fs", 2}});
    visit.http.holding = true;
    visit.use("betup_btn", 2);
    visit.chooseBoost("b3xbtn");
    visit.chooseBoost("fastbtn");
    visit.play(threeOnes);
    // Three ones pay 3 for each coin: 3 x 3 coins is 9, and the boost triples that to 27.
    EXPECT_EQ(visit.lastSent("spin.php"),
              identified({{"cost", "3"}, {"win", "27"}, {"b", "3"}, {"f", "1"}, {"r", "0.2"}}));
    visit.refund("com.zingaroo.700");
    // A refund goes out through the same report as a spin, with no stake and a negative win. Its
    // zeros for b and f keep the units of the spin before from being counted twice.
    EXPECT_EQ(visit.lastSent("spin.php"),
              identified({{"cost", "0"}, {"win", "-700"}, {"b", "0"}, {"f", "0"}, {"r", "0"}}));

    // The earlier replies come in mid-spin, and must not wipe this spin's unit.
    visit.startSpin(nothing);
    visit.http.holding = false;
    visit.wait(0);
    visit.settleSpin();
    // The fs unit is still named although two replies arrived after the spin had taken it. The b3x
    // unit went with the first spin, so b is back at 0.
    EXPECT_EQ(visit.lastSent("spin.php"),
              identified({{"cost", "3"}, {"win", "0"}, {"b", "0"}, {"f", "1"}, {"r", "0.2"}}));
}

TEST(CloudReport, TheServerHasTheLastWordAndTheDeviceKeepsNothing) {
    CloudVisit visit;
    visit.server.replies["spin.php"] = accountReply({{"c", 4321}, {"xp", 3}});
    visit.play(threeOnes);
    // The machine's own sum, shown before the reply: 1000 - 1 + 3.
    EXPECT_EQ(visit.number("txtcredits"), 1002);
    visit.wait(0);
    EXPECT_EQ(visit.number("txtcredits"), 4321);
    EXPECT_EQ(visit.vars().coins, 4321);
    // Experience of 3 out of 9 gives 33 percent.
    EXPECT_EQ(visit.frameOf("levelmeter"), 33);
    // A cloud balance must not be written to the device, where a local account keeps its own.
    EXPECT_TRUE(visit.stored("credits").isNull());
}

// A reply is taken whole or not at all. Four of the cases carry a good level 2 beside one bad
// value, so a loader that stored fields while still checking them would leave the level at 2. Five
// cases ask for a retry; the one whose r is an unknown word is dropped without asking.
TEST(CloudReport, ABadReplyChangesNothingAndAsksForARetry) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"r": "error", "msg": "no"})", true},
        {"<html>", true},
        {accountReply({{"l", 2}, {"cl", Value()}}), true},
        {accountReply({{"l", 2}, {"c", 1e16}}), true},
        {accountReply({{"l", 2}, {"xp", "Infinity"}}), true},
        {accountReply({{"l", 2}, {"r", "perhaps"}}), false},
    };
    for (const auto& [reply, asks] : cases) {
        SCOPED_TRACE(reply);
        CloudVisit visit;
        visit.server.replies["spin.php"] = reply;
        visit.play(threeOnes);
        visit.wait(0);
        EXPECT_EQ(visit.shows("retry_dialog"), asks);
        EXPECT_EQ(visit.number("txtcredits"), 1002);
        EXPECT_EQ(visit.vars().level, 1);
        // The bag still has the last balance the account gave, while the screen keeps the spin's
        // own 1002.
        EXPECT_EQ(visit.vars().coins, 1000);
    }
}

// The button asks slotinit.php for the account and does not send the spin again, which could count
// it twice. A reload that fails leaves the dialog and the 1002 in place. A good one shows the
// account's 1000, so the win that was not reported is gone.
TEST(RetryDialog, ReloadsTheAccountInsteadOfRepeatingTheReport) {
    CloudVisit visit;
    visit.server.replies.erase("spin.php");
    visit.play(threeOnes);
    visit.wait(0);

    // The null b5x spoils this reply, so its balance of 1 must not show up.
    visit.server.replies["slotinit.php"] = accountReply({{"c", 1}, {"b5x", Value()}});
    visit.use("retry_dialog.retrybtn");
    visit.wait(0);
    EXPECT_EQ(visit.number("txtcredits"), 1002);

    visit.server.replies["slotinit.php"] = accountReply();
    visit.use("retry_dialog.retrybtn");
    visit.wait(0);
    EXPECT_FALSE(visit.shows("retry_dialog"));
    EXPECT_EQ(visit.number("txtcredits"), 1000);
    EXPECT_THAT(visit.server.requestsTo("spin.php"), SizeIs(1));
}

TEST(RetryDialog, HoldsEverySpinUntilTheAccountIsReloaded) {
    CloudVisit visit;
    visit.server.replies.erase("spin.php");
    visit.play(threeOnes);
    visit.wait(0);
    ASSERT_TRUE(visit.shows("retry_dialog"));
    // Stops are laid ready so that a spin has all it needs to start; just the dialog may hold it
    // back. The same script serves the spin after the reload.
    visit.script(threeOnes);
    visit.use("spin_btn");
    visit.use("betmax_btn");
    visit.swipe(Swipe::Down);
    visit.wait(1);
    EXPECT_FALSE(visit.reelsTurning());
    EXPECT_EQ(visit.number("txtcredits"), 1002);
    EXPECT_THAT(visit.server.requestsTo("spin.php"), SizeIs(1));
    // The way home has to stay open, or a player without a connection would be stuck here.
    EXPECT_TRUE(visit.canReach("embedSWF.gohome"));

    visit.use("retry_dialog.retrybtn");
    visit.wait(0);
    EXPECT_FALSE(visit.shows("retry_dialog"));
    visit.use("spin_btn");
    EXPECT_TRUE(visit.reelsTurning());
}

// The bonus is tapped three times on one visit. The two refusals must leave it uncollected, or the
// third tap would have nothing to ask for. Unlike a failed spin report, a refusal brings no retry
// dialog.
TEST(CloudBonus, TheHourlyOneIsPaidOnlyByAGoodReply) {
    CloudVisit visit;
    for (const std::string& refusal :
         {std::string(R"({"r": "error"})"), accountReply({{"c", 1400}, {"nb", Value()}})}) {
        visit.server.replies["bonus.php"] = refusal;
        visit.use("timerbtn");
        visit.wait(0);
        EXPECT_EQ(visit.number("txtcredits"), 1000);
        EXPECT_FALSE(visit.shows("retry_dialog"));
    }
    visit.server.replies["bonus.php"] = accountReply({{"c", 1400}, {"nb", 3600}});
    visit.use("timerbtn");
    visit.wait(0);
    EXPECT_EQ(visit.lastSent("bonus.php"), identified({}));
    EXPECT_EQ(visit.number("txtcredits"), 1400);
    EXPECT_EQ(visit.reads("bonustime"), "60:00");
    // The amount is worked out from the balances: 1400 - 1000.
    EXPECT_EQ(visit.reads("txtmessage"), "You collected 400 Bonus Credits!");
    EXPECT_THAT(visit.winDialogs(), ElementsAre("bigwindialog"));
}

// Boosts bought or refunded change the counts before the server answers, and bonus.php is told the
// difference: +50 takes the fast spins from 10 to 60.
TEST(CloudBonus, AGrantCountsAtOnceAndIsNotCelebrated) {
    CloudVisit visit;
    visit.buy("com.zingaroo.boost18");
    EXPECT_EQ(visit.vars().fastspinsValue, 60);
    EXPECT_EQ(visit.lastSent("bonus.php"), identified({{"b", "1"}, {"bv", "50"}}));
    visit.refund("com.zingaroo.boost1");
    EXPECT_EQ(visit.lastSent("bonus.php"), identified({{"b", "2"}, {"bv", "-10"}}));
    visit.wait(0);
    // A refund of units already spent may take a count below zero: 3 - 10.
    EXPECT_EQ(visit.vars().boost2XValue, -7);
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
}

// Gives each of the checked dialogs a cause, such as the step from level 3 to 4 or a report
// without a reply, then leaves for the next machine before the replies are in. They may update the
// shared account values, but must not open anything on the machine now showing.
TEST(ClosedMachine, ItsRepliesReachTheBagAndNothingElse) {
    CloudVisit visit({{"l", 3}});
    visit.server.replies["spin.php"] = visit.server.replies["bonus.php"] =
        accountReply({{"c", 4321}, {"l", 4}, {"nb", 3600}});
    visit.use("timerbtn");
    visit.play(threeOnes);
    visit.server.replies.erase("spin.php");
    visit.play(threeOnes);
    visit.swipe(Swipe::Left);
    visit.server.replies["slotinit.php"] = R"({"r": "undecided"})";
    visit.runFrames(40);
    visit.takeEvents();

    visit.wait(3);
    EXPECT_EQ(visit.vars().coins, 4321);
    EXPECT_EQ(visit.vars().level, 4);
    // The new machine still shows its starting value, because its own account reply was unusable.
    EXPECT_EQ(visit.number("txtcredits"), 500);
    for (const char* name : {"leveldialog", "bonus_game_pick_item", "retry_dialog", "coindrop"})
        EXPECT_FALSE(visit.shows(name)) << name;
    EXPECT_THAT(visit.takeEvents(), IsEmpty());
}

// The result is fixed when the spin starts, so leaving early neither loses the win of 3 x 3 nor
// avoids the stake.
TEST(ClosedMachine, ASpinLeftWhileTheReelsTurnIsReportedAsItWasDrawn) {
    CloudVisit visit;
    visit.use("betup_btn", 2);
    visit.startSpin(threeOnes);
    visit.key(keycode::back);
    EXPECT_FALSE(visit.shown("embedSWF"));
    EXPECT_EQ(visit.lastSent("spin.php"),
              identified({{"cost", "3"}, {"win", "9"}, {"b", "0"}, {"f", "0"}, {"r", "0.2"}}));
}

TEST(EndingTheProgram, ReportsWhatABonusGameHasShownAsThatGamesTotal) {
    CloudVisit visit;
    visit.play(threePicks);
    visit.awaitGame();
    Credits shown = 0;
    for (const int item : {1, 2}) {
        visit.use(numbered("bonus_game_pick_item.item", item));
        const std::string prize = visit.reads(numbered("bonus_game_pick_item.p", item, ".txtprize"));
        // A prize may be a word instead of an amount, and those are left out of the sum. The cast
        // is needed because isdigit is undefined for a negative char.
        if (std::isdigit(static_cast<unsigned char>(prize.front())))
            shown += std::stoll(prize);
    }
    ASSERT_GT(shown, 0);
    // Counted just before the end, so that the size check below proves exactly one further report.
    const std::size_t reports = visit.server.requestsTo("spin.php").size();
    visit.application.end();
    visit.wait(0);
    EXPECT_THAT(visit.server.requestsTo("spin.php"), SizeIs(reports + 1));
    EXPECT_EQ(visit.lastSent("spin.php"),
              identified({{"cost", "0"}, {"win", std::to_string(shown)}, {"b", "0"}, {"f", "0"}, {"r", "0"}}));
}

// The machine alone would arrive at 1000 - 1 + 3 = 1002, so 1006 can have come just from the
// reply.
TEST(ClosedMachine, TheLobbyShowsTheBalanceThatTheSpinLeftWhenTheReplyComes) {
    CloudVisit visit;
    visit.server.replies["spin.php"] = accountReply({{"c", 1006}});
    visit.http.holding = true;
    visit.startSpin(threeOnes);
    visit.key(keycode::back);
    ASSERT_FALSE(visit.shown("embedSWF"));
    visit.http.holding = false;
    visit.wait(0);
    EXPECT_EQ(visit.text("creditsbtn.txtcredits"), "1006");
}

// The report belongs to the cloud account, but its reply arrives after the switch to the local
// one. Applying it would overwrite the local balance of 500.
TEST(ClosedMachine, ItsRepliesDoNotTouchAnotherAccount) {
    CloudVisit visit;
    visit.play(threeOnes);
    visit.http.holding = true;
    visit.use("gohome");
    visit.press("gearbtn");
    visit.press("localbtn");
    ASSERT_EQ(visit.vars().gametype, AccountType::Local);
    visit.http.holding = false;
    visit.wait(0);
    EXPECT_EQ(visit.vars().coins, 500);
}

} // namespace
} // namespace zingaroo::harness
