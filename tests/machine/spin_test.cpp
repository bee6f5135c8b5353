/*
 * Follows spins from the stake to the stored result, with the messages, dialogs, boosts, free
 * spins and jackpot that come of them. A test scripts the row first and then starts the spin, as
 * startSpin() does, or lets a free spin start itself; finishSpin() or settleSpin() brings it to
 * its end. The stake leaves the shown credits at the start, but storage changes only once the spin
 * has settled. Visits begin with 500 credits and a bet of 1 on one line unless told otherwise.
 */
#include "engine/rules/levels.h"
#include "tests/machine/visit.h"

#include <set>

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(Spin, IsChargedAtOnceAndStoredWhenSettled) {
    LocalVisit visit;
    visit.use("betup_btn");
    visit.startSpin(threeOnes);
    EXPECT_EQ(visit.number("txtcredits"), 498);
    EXPECT_EQ(visit.number("proscore"), 101);
    // Storage still holds 500 while 498 is shown. After the win of 6 it becomes 504, and the xp
    // gained is the bet over 15, here 2/15.
    EXPECT_EQ(visit.stored("credits"), Value(500));

    visit.settleSpin();
    EXPECT_EQ(visit.number("txtwin"), 6);
    EXPECT_EQ(visit.number("txtcredits"), 504);
    EXPECT_EQ(visit.stored("credits"), Value(504));
    EXPECT_EQ(visit.stored("xp"), Value(2.0 / 15));
    EXPECT_NE(visit.reads("txtmessage"), "Click Spin");

    visit.startSpin(nothing);
    // Starting the next spin clears the last win and its dialog at once, before the reels stop.
    EXPECT_EQ(visit.number("txtwin"), 0);
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
    visit.settleSpin();
    EXPECT_EQ(visit.stored("credits"), Value(502));
    EXPECT_EQ(visit.reads("txtmessage"), "Click Spin");
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
}

TEST(Spin, ShowsOneOfTheThemesTickerTexts) {
    Visit visit;
    visit.startLocal({{"l", 6}, {"xp", 72}});
    visit.openMachine(3);
    std::set<std::string> texts;
    // Every spin wins, since a loss would leave "Click Spin" instead. If the five texts are
    // equally likely, 60 spins miss one of them less than once in a hundred thousand runs.
    for (int spin = 0; spin < 60; ++spin) {
        visit.play(threeOnes);
        texts.insert(visit.reads("txtmessage"));
    }
    EXPECT_THAT(texts, UnorderedElementsAre("Now playing Smoochie Slots!!!", "Good Luck!", "K's are WILD!",
                                            "x3 J's Wins Free Spins!", "x3 Q's Wins Bonus Round!!"));
}

TEST(Spin, OffersFiveFoldBoostsNowAndThenButOnlyAfterALoss) {
    LocalVisit visit({{"l", 50}});
    int offers = 0;
    for (int round = 0; round < 200; ++round) {
        visit.spin(onLine1(threeOnes));
        ASSERT_FALSE(visit.shows("boostdialog"));
        // spin() is used because play() ends in settleSpin(), which declines the very offer that
        // is to be counted.
        visit.spin(onLine1(nothing));
        offers += visit.shows("boostdialog.boost5x10");
        visit.closeMachineDialogs();
    }
    // Between 2 and 22 offers in 200 losses is a share of 1 to 11 percent, wide enough for chance
    // and still ruling out never and always.
    EXPECT_THAT(offers, AllOf(Ge(2), Le(22)));
}

TEST(Spin, OffersNoBoostsOverTheMatchGameThatItsLevelUpStarts) {
    // A run whose first losing spin ends with the offer.
    const GameOptions offering = {.seed = 8};
    {
        // Proves that the seed does bring the offer. Without this block the check below could pass
        // merely because no offer was due.
        LocalVisit visit({}, offering);
        visit.spin(onLine1(nothing));
        ASSERT_TRUE(visit.shows("boostdialog"));
    }
    // The same seed and row, but with xp already at the threshold, so that the spin raises the
    // level.
    LocalVisit visit({{"xp", static_cast<double>(nextLevel(1))}}, offering);
    visit.spin(onLine1(nothing));
    EXPECT_TRUE(visit.shows("leveldialog"));
    EXPECT_FALSE(visit.shows("boostdialog"));
}

TEST(Spin, ResultsOutlastARestartButTheBetAndTheJackpotDoNot) {
    const TemporaryFolder data;
    {
        LocalVisit visit({}, {.data = data.path()});
        visit.use("betup_btn", 2);
        visit.chooseBoost("b2xbtn");
        visit.play(threeOnes);
        // This spin is never settled and must leave no trace. The one before it gives 500 - 3 + 2
        // * 9 = 515 credits and 3/15 = 0.2 xp; charging this one too would give 512.
        visit.startSpin(nothing);
    }
    LocalVisit visit({}, {.data = data.path()});
    EXPECT_EQ(visit.number("txtcredits"), 515);
    EXPECT_EQ(visit.vars().xp, 0.2);
    EXPECT_EQ(visit.vars().boost2XValue, 2);
    EXPECT_EQ(visit.number("txtbet"), 1);
    EXPECT_EQ(visit.number("proscore"), 100);
}

TEST(WinDialogs, EachCountsItsWinUpAndGoesAway) {
    // The bet is 3 throughout, so the stake is 3 times the lines. The same win of 9 brings
    // windialog against a stake of 9, gspindialog against 6 and megawindialog against 3, while
    // rows with four or five alike bring windialog4 and windialog5.
    const struct {
        int lines;
        const char* row;
        std::string dialog;
        Credits win;
        bool coinDrop;
    } cases[] = {
        {3, "11125", "windialog", 9, false},    {2, "11125", "gspindialog", 9, true},
        {3, "44412", "bigwindialog", 15, true}, {1, "11125", "megawindialog", 9, true},
        {1, "44442", "windialog4", 21, false},  {1, "66666", "windialog5", 39, false},
    };
    for (const auto& [lines, row, dialog, win, coinDrop] : cases) {
        SCOPED_TRACE(dialog);
        LocalVisit visit;
        visit.use("betup_btn", 2);
        visit.use("paylineup_btn", lines - 1);
        visit.play(row);
        ASSERT_THAT(visit.winDialogs(), ElementsAre(dialog));
        EXPECT_EQ(visit.shows("coindrop"), coinDrop);
        // The count starts at nothing and runUntil() returns the frames it took: 21 for a win of
        // 21, but 1 for a win of 9.
        EXPECT_EQ(visit.number(dialog + ".winvaluetxt"), 0);

        // Over sixty frames, a win of 15 to 44 counts by ones, and a smaller one comes whole.
        EXPECT_EQ(
            visit.runUntil([&, dialog = dialog, win = win] { return visit.number(dialog + ".winvaluetxt") == win; }),
            win < 15 ? 1 : win);
        visit.wait(2);
        EXPECT_THAT(visit.winDialogs(), IsEmpty());
    }
}

TEST(FreeSpins, FollowByThemselvesAndCostNothing) {
    LocalVisit visit;
    visit.play(fourFreeSpins);
    EXPECT_EQ(visit.reads("txtmessage"), "You won 4 FREE SPINS!");
    EXPECT_TRUE(visit.shows("spin_btn"));

    for (int left = 3; left >= 0; --left) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(visit.locked());
        // Scripted before the wait, because the free spin starts without a press and needs its row
        // by then.
        visit.script(threeOnes);
        EXPECT_EQ(visit.runUntil([&] { return visit.reelsTurning(); }), 19);
        EXPECT_EQ(visit.reads("txtmessage"), numbered("FREE SPINS REMAINING: ", left));
        EXPECT_TRUE(visit.shows("fspinning"));
        for (const char* name : {"spin_btn", "betmax_btn", "spinSpeed", "boostInfo"})
            EXPECT_FALSE(visit.shows(name)) << name;
        visit.settleSpin();
        EXPECT_THAT(visit.winDialogs(), ElementsAre(left > 0 ? "windialog" : "megawindialog"));
    }
    visit.wait(2);
    EXPECT_FALSE(visit.locked());
    EXPECT_FALSE(visit.shows("fspinning"));
    EXPECT_TRUE(visit.shows("spin_btn"));
    // One paid spin and four free wins of 3 give 500 - 1 + 12 = 511. The jackpot still grew by all
    // five spins, from 100 to 105.
    EXPECT_EQ(visit.stored("credits"), Value(511));
    EXPECT_EQ(visit.number("proscore"), 105);
}

TEST(FreeSpins, WonDuringARunLengthenIt) {
    LocalVisit visit;
    visit.play("88888");
    EXPECT_EQ(visit.reads("txtmessage"), "You won 10 FREE SPINS!");
    visit.script("88188");
    visit.settleSpin();
    EXPECT_EQ(visit.reads("txtmessage"), "You won 7 FREE SPINS!");
    visit.runUntil([&] { return visit.reelsTurning(); });
    // The first free spin leaves 9 of the 10, its 7 new ones make 16, and the spin now starting
    // takes one, which leaves 15.
    EXPECT_EQ(visit.reads("txtmessage"), "FREE SPINS REMAINING: 15");
}

TEST(Jackpot, GrowsPaysTimesTheBoostAndStartsAfresh) {
    LocalVisit visit({{"l", 2}, {"xp", 9}});
    visit.use("betup_btn", 4);
    visit.chooseBoost("b3xbtn");
    visit.startSpin("77777");
    EXPECT_EQ(visit.number("proscore"), 206);
    visit.settleSpin();

    // The dialog names the jackpot before the boost, while the win is 3 * 206 = 618. With the bet
    // of 5 that gives 500 - 5 + 618 = 1113.
    EXPECT_EQ(visit.number("jackpotdialog.jackpotvalue"), 206);
    EXPECT_EQ(visit.number("txtwin"), 618);
    EXPECT_EQ(visit.stored("credits"), Value(1113));
    EXPECT_EQ(visit.number("proscore"), 200);
    EXPECT_THAT(visit.takeEvents(), IsSupersetOf<Event>({{"sound", "gojackpot"}, {"page", "/mobile/jackpot"}}));
    visit.use("jackpotdialog.okaybtn");
    EXPECT_FALSE(visit.shows("jackpotdialog"));
}

} // namespace
} // namespace zingaroo::harness
