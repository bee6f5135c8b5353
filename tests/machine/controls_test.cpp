/*
 * Checks the bet controls of a local machine: how lines and coins step, what the maximum bet
 * picks, which controls a turning spin locks, and what happens to the bet once the spin is over.
 * betOf() and linesOf() turn the panel into short strings, so that one comparison covers the
 * texts, the markers and the drawn lines together.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

// Gives lines/ceiling x coins = bet, such as "5/5 x 3 = 15".
std::string betOf(const Visit& visit) {
    return visit.reads("txtpaylines") + " x " + visit.reads("txtcoins") + " = " + visit.reads("txtbet");
}

/// Which of the first six lines have their marker lit, and which are drawn.
std::pair<std::string, std::string> linesOf(const Visit& visit) {
    // A marker on frame 2 counts as lit. Lines above the sixth are not looked at, so a bet on 25
    // lines gives "123456".
    std::string lit;
    std::string drawn;
    for (int line = 1; line <= 6; ++line) {
        if (visit.frameOf(numbered("box", line)) == 2)
            lit += std::to_string(line);
        if (visit.shows(numbered("pline", line)))
            drawn += std::to_string(line);
    }
    return {lit, drawn};
}

// Each row goes on from the one before, so their order matters. Level 1 allows 5 lines and 3
// coins: one step down from 1 line goes to 5, one step up from 3 coins goes to 1.
TEST(BetButtons, GoRoundAtTheCeilingsOfTheLevel) {
    const struct {
        const char* button;
        const char* bet;
        const char* lines;
    } presses[] = {
        {"paylinedown_btn", "5/5 x 1 = 5", "12345"}, {"betdown_btn", "5/5 x 3 = 15", "12345"},
        {"paylinedown_btn", "4/5 x 3 = 12", "1234"}, {"betup_btn", "4/5 x 1 = 4", "1234"},
        {"paylineup_btn", "5/5 x 1 = 5", "12345"},   {"paylineup_btn", "1/5 x 1 = 1", "1"},
    };
    LocalVisit visit;
    EXPECT_EQ(betOf(visit), "1/5 x 1 = 1");
    for (const auto& [button, bet, lines] : presses) {
        visit.use(button);
        EXPECT_EQ(betOf(visit), bet);
        EXPECT_THAT(linesOf(visit), Pair(lines, lines)) << bet;
    }
}

// With 500 credits 25 lines take 20 coins each. With 499 they could take just 19, a bet of 475,
// while 5 lines at 99 stake 495. With 9000 the ceiling of 100 coins decides. The smallest maximum
// bet is one coin on five lines, even with 3 credits, which leaves -2. No lines are drawn, as the
// reels already turn.
TEST(MaxBet, StakesByTheCreditAndSpinsAtOnce) {
    const struct {
        int level;
        Credits credits;
        const char* bet;
        const char* lit;
        Credits left;
    } cases[] = {
        {40, 500, "25/25 x 20 = 500", "123456", 0},
        {40, 499, "5/25 x 99 = 495", "12345", 4},
        {40, 9000, "25/25 x 100 = 2500", "123456", 6500},
        {1, 3, "5/5 x 1 = 5", "12345", -2},
    };
    for (const auto& [level, credits, bet, lit, left] : cases) {
        LocalVisit visit({{"l", level}, {"credits", credits}});
        visit.use("betmax_btn");
        EXPECT_EQ(betOf(visit), bet);
        EXPECT_THAT(linesOf(visit), Pair(lit, "")) << bet;
        EXPECT_EQ(visit.number("txtcredits"), left);
        EXPECT_TRUE(visit.reelsTurning());
    }
}

TEST(Lock, HoldsTheNineButtonsAndTheSwipeButNotTheSoundTheStoreOrTheWayHome) {
    LocalVisit visit;
    visit.script(threeOnes);
    visit.swipe(Swipe::Down);
    // A few frames on, the reels are still turning, so each tap below meets the lock.
    visit.runFrames(5);
    for (const char* name : {"spin_btn", "betmax_btn", "paytable_btn", "betup_btn", "betdown_btn", "paylineup_btn",
                             "paylinedown_btn", "timerbtn", "boosts_btn"})
        visit.tap(std::string("embedSWF.") + name);
    visit.swipe(Swipe::Down);
    EXPECT_EQ(betOf(visit), "1/5 x 1 = 1");
    // Just the first swipe's stake is gone: 500 - 1.
    EXPECT_EQ(visit.number("txtcredits"), 499);
    EXPECT_EQ(visit.rulesPage(), 1);
    EXPECT_FALSE(visit.shows("boostHud"));
    for (const char* name : {"muteMc", "buycoins.buybtn", "gohome"})
        EXPECT_TRUE(visit.canReach(std::string("embedSWF.") + name)) << name;

    visit.settleSpin();
    visit.use("betup_btn");
    EXPECT_EQ(betOf(visit), "1/5 x 2 = 2");
}

// Three lines at 3 coins cost 9, which leaves 1 of the 10 credits. That no longer covers 9, so the
// bet falls back to 1 x 1. One credit is enough for that, so neither the out-of-credits page nor
// the store may open.
TEST(Unlock, DropsABetThatTheCreditNoLongerCovers) {
    LocalVisit visit({{"credits", 10}});
    visit.use("betup_btn", 2);
    visit.use("paylineup_btn", 2);
    visit.play(nothing);
    EXPECT_EQ(betOf(visit), "1/5 x 1 = 1");
    EXPECT_THAT(linesOf(visit), Pair("1", ""));
    EXPECT_EQ(visit.rulesPage(), 1);
    EXPECT_THAT(visit.take("purchase"), IsEmpty());
}

} // namespace
} // namespace zingaroo::harness
