/*
 * Checks how experience turns into levels and what the level dialog does next. A spin or purchase
 * report adds experience; once that reaches the level's goal, the dialog opens, and its okay
 * button leads to a match game, an offer of a new machine or another view. Tests store a level
 * with experience at or just short of the goal, so that a single report brings the level-up. The
 * dialog, the match game and the offer share the screen, and much of the checking is about their
 * order.
 */
#include "engine/rules/levels.h"
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

/// Enough experience for every report to raise the level.
constexpr double plenty = 1e6;

// Each full bet earns one point and level 1 takes nine. After eight the meter shows 8 / 9, rounded
// to 89; the ninth starts level 2 at 9 points with the next goal at 19, so the meter is back on
// its first frame.
TEST(Levels, TheNinthFullBetReachesLevelTwo) {
    LocalVisit visit;
    for (int spin = 1; spin <= 8; ++spin) {
        visit.spin(losingStops, "embedSWF.betmax_btn");
        ASSERT_FALSE(visit.shows("leveldialog"));
        visit.closeMachineDialogs();
    }
    EXPECT_EQ(visit.frameOf("levelmeter"), 89);
    visit.play("44444");

    EXPECT_EQ(visit.number("leveldialog.startext"), 2);
    EXPECT_EQ(visit.number("levelmeter.startext"), 2);
    EXPECT_EQ(visit.frameOf("levelmeter"), 1);
    // The level dialog takes the place of a win dialog.
    EXPECT_THAT(visit.winDialogs(), IsEmpty());
    EXPECT_THAT(visit.take("sound"), Contains("levelupsnd").Times(1));
    for (const auto& [key, value] : {std::pair{"l", 2}, {"xp", 9}, {"cl", 9}, {"nl", 19}})
        EXPECT_EQ(visit.stored(key), Value(value)) << key;
    // The new ceiling is already in force, while the panel still shows the old one.
    EXPECT_EQ(visit.vars().lines, 6);
    EXPECT_EQ(visit.vars().bets, 6);
    EXPECT_EQ(visit.reads("txtpaylines"), "5/5");
}

// One spin brings both the level-up and an empty purse. If the out-of-credits page lay on top, the
// player could not reach the cards that may still win something.
TEST(Levels, OneReachedWithTheLastCreditHasItsCardsAboveTheOutOfCreditsPage) {
    LocalVisit visit({{"credits", 1}, {"xp", 9}});
    visit.play(nothing);
    visit.use("leveldialog.okaybtn");
    visit.wait(2);
    visit.use("cover8");
    EXPECT_TRUE(visit.shows("txtgameoverMessage"));
    EXPECT_TRUE(visit.canReach("embedSWF.bonus_game_pick_item.item8"));
}

// Experience adds up over the two steps. Under rules 1 and 3 the purchase gives nothing and the
// bet 1 or 3. Under rule 5 each report gives a flat 2, so the purchase leaves 2 and the bet makes
// it 4.
TEST(Levels, APurchaseEarnsExperienceOnlyUnderAFlatRule) {
    const struct {
        int rule;
        double afterPurchase;
        double afterFullBet;
    } cases[] = {{1, 0, 1}, {3, 0, 3}, {5, 2, 4}};
    for (const auto& [rule, afterPurchase, afterFullBet] : cases) {
        Visit visit;
        visit.server.replies["sm.php"] = settingsReply({{"xp", rule}});
        visit.startLocal();
        visit.openMachine();
        visit.buy("com.zingaroo.100");
        EXPECT_EQ(visit.stored("xp"), Value(afterPurchase)) << rule;
        visit.spin(losingStops, "embedSWF.betmax_btn");
        EXPECT_EQ(visit.stored("xp"), Value(afterFullBet)) << rule;
    }
}

TEST(LevelDialog, SaysWhatIsUnlockedAndGoesOnByTheLevel) {
    constexpr const char* both = "You have unlocked a higher bet and more lines!";
    constexpr const char* bet = "You have unlocked a higher bet!";
    constexpr int gone = 0;
    // PLAY NOW! would throw the match game away, so only that offer waits for the game's end. The empty view is closed
    // to play the game.
    const struct {
        int level;
        const char* text;
        int frameAtOkay;
        int frameAfterGame;
    } cases[] = {{2, both, gone, gone}, {9, both, gone, 72},    {10, bet, gone, gone},
                 {15, bet, gone, 72},   {18, bet, 163, gone},   {48, bet, 163, gone},
                 {51, bet, gone, gone}, {100, bet, gone, gone}, {101, "", gone, gone}};
    // A hidden dialog counts as 0, so one number tells both whether it shows and in which view.
    const auto frameNow = [](const Visit& visit) {
        return visit.shows("leveldialog") ? visit.frameOf("leveldialog") : gone;
    };
    for (const auto& [level, text, frameAtOkay, frameAfterGame] : cases) {
        SCOPED_TRACE(level);
        // Just enough for one level-up, so that the match game's own report brings no second one.
        LocalVisit visit({{"l", level - 1}, {"xp", static_cast<double>(nextLevel(level - 1))}});
        visit.play(threeOnes);
        EXPECT_EQ(visit.stored("l"), Value(level));
        EXPECT_EQ(visit.reads("leveldialog.leveluptext"), text);
        visit.takeEvents();

        // Okay either closes the dialog or turns it to view 163. At level 9 it closes, and view 72
        // with the play button comes after the match game; at level 18 view 163 comes at once and
        // nothing follows the game.
        visit.use("leveldialog.okaybtn");
        EXPECT_EQ(frameNow(visit), frameAtOkay);
        EXPECT_THAT(visit.events, Contains(Event{"page", numbered("/mobile/levelup/", level, "/502")}).Times(1));
        // Taking the sounds here clears them, so the last check of the loop counts just what
        // sounds after the game.
        EXPECT_THAT(visit.take("sound"), Contains("levelupsnd").Times(frameAtOkay == gone ? 0 : 1));
        // View 163 would cover the cards, so it has to go before the game can be played.
        if (frameAtOkay != gone)
            visit.use("leveldialog.closebtn");
        visit.awaitGame();
        visit.playGameOut();
        visit.pressContinue();
        EXPECT_EQ(frameNow(visit), frameAfterGame);
        EXPECT_EQ(visit.shows("leveldialog.playnow"), frameAfterGame == 72);
        EXPECT_FALSE(visit.shows("leveldialog.okaybtn"));
        EXPECT_THAT(visit.events, Contains(Event{"sound", "levelupsnd"}).Times(frameAfterGame == 72 ? 1 : 0));
    }
}

// With this much experience the spin raises the level to 3 and the purchase's report to 4, though
// a purchase earns nothing here. The dialog must then be back at its first view with the okay
// button, whichever view it had reached. The close button, unlike okay, reports no page and plays
// no sound.
TEST(LevelDialog, ReturnsToItsFirstViewAndClosesWithoutNotice) {
    LocalVisit visit({{"l", 2}, {"xp", plenty}});
    visit.play(threeOnes);
    visit.use("leveldialog.okaybtn");
    visit.buy("com.zingaroo.100");
    EXPECT_EQ(visit.number("leveldialog.startext"), 4);
    EXPECT_TRUE(visit.shows("leveldialog.okaybtn"));
    EXPECT_FALSE(visit.shows("leveldialog.playnow"));

    visit.takeEvents();
    visit.use("leveldialog.closebtn");
    EXPECT_FALSE(visit.shows("leveldialog"));
    EXPECT_THAT(visit.takeEvents(), IsEmpty());
}

/// Turns the first two face-down cards that match.
void matchAPair(Visit& visit) {
    // The second card starts after the first, so no card is matched with itself. Uncovered cards
    // are passed over, so calling this again finds a new pair.
    for (int first = 1; first <= 15; ++first) {
        for (int second = first + 1; second <= 15; ++second) {
            if (visit.shows(numbered("cover", first)) && visit.shows(numbered("cover", second)) &&
                visit.face(first) == visit.face(second)) {
                visit.use(numbered("cover", first));
                visit.use(numbered("cover", second));
                return;
            }
        }
    }
    // This ends just the helper; the calling test goes on with the failure noted.
    FAIL() << "no pair left";
}

TEST(LevelDialog, PlayNowComesOnceTheMatchGameIsPaid) {
    // The goal of level 8 is met by the next spin, and level 9 brings a new machine.
    LocalVisit visit({{"l", 8}, {"xp", 305}});
    visit.play(threeOnes);
    visit.use("leveldialog.okaybtn");
    EXPECT_FALSE(visit.shows("leveldialog"));
    visit.awaitGame();
    // Three matched pairs make sure that the game has a total to pay.
    for (int pair = 1; pair <= 3; ++pair)
        matchAPair(visit);
    visit.playGameOut();
    // Read before continuing, while the game's total is still on the panel.
    const Credits total = visit.number("txtwin");
    ASSERT_GT(total, 0);
    EXPECT_FALSE(visit.shows("leveldialog"));

    visit.pressContinue();
    // The spin left 500 - 1 + 3 = 502, and the game's total comes on top.
    EXPECT_EQ(visit.stored("credits"), Value(502 + total));
    visit.use("leveldialog.playnow");
    visit.wait(4);
    EXPECT_EQ(visit.vars().embedSWF->theme.name, "penguins");
    EXPECT_FALSE(visit.shows("leveldialog"));
}

// The first half just brings up the offer. Then a spin that wins a bonus game is under way when
// the offer is taken: leaving would throw that game away, so the machine stays, the dialog closes,
// and the offer returns once the game is paid.
TEST(LevelDialog, PlayNowDuringASpinThatWinsABonusOffersTheMachineAgainAfterIt) {
    LocalVisit visit({{"l", 8}, {"xp", 305}});
    visit.play(threeOnes);
    visit.use("leveldialog.okaybtn");
    visit.awaitGame();
    visit.playGameOut();
    visit.pressContinue();
    ASSERT_TRUE(visit.shows("leveldialog.playnow"));

    visit.startSpin(threePicks);
    const auto machine = visit.vars().embedSWF;
    visit.use("leveldialog.playnow");
    visit.wait(4);
    // Four seconds would have been enough to change machines, as the test before shows.
    EXPECT_EQ(visit.vars().embedSWF, machine);
    EXPECT_FALSE(visit.shows("leveldialog"));
    visit.awaitGame();
    visit.playGameOut();
    visit.pressContinue();
    EXPECT_TRUE(visit.shows("leveldialog.playnow"));
}

} // namespace
} // namespace zingaroo::harness
