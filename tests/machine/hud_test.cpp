/*
 * Checks the machine's two control layouts, the large one and the small one with its top bar. The
 * first test settles which layout a visit gets; the others play on the small one, or on both, to
 * see that balance, buttons and bonus games work through whichever parts are there. The parts
 * carry different names on each, so tests address them by the full path.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

// Style 1 asks for the large layout and 2 for the small one, whatever the screen. Style 3, or no
// settings at all, leaves it to the screen: a width of 891 or a height of 890 is enough for the
// large one, and 890 x 889 just misses both. The unknown style 4 and a null one give the large
// layout.
TEST(HudChoice, GoesByTheServersStyleOrElseByTheScreen) {
    const struct {
        std::optional<Value> style; ///< None for no settings at all.
        ScreenSize screen;
        bool large;
    } cases[] = {
        {std::nullopt, {891, 600}, true},
        {std::nullopt, {890, 889}, false},
        {3, {600, 890}, true},
        {3, smallScreen, false},
        {1, smallScreen, true},
        {2, {1920, 1080}, false},
        {4, smallScreen, true},
        {Value(), smallScreen, true},
    };
    for (const auto& [style, screen, large] : cases) {
        SCOPED_TRACE(Message() << style.value_or("none").text() << " at " << screen.width << " x " << screen.height);
        Visit visit({.size = screen});
        // Without a style no settings reply is set up, which is a different case from a reply
        // whose style is null.
        if (style)
            visit.server.replies["sm.php"] = settingsReply({{"hs", *style}});
        visit.startLocal();
        visit.openMachine();
        EXPECT_EQ(visit.shows("selectedLogo"), large);
        EXPECT_EQ(visit.shows("proscoremc"), large);
        EXPECT_EQ(visit.shows("tophudmc"), !large);
    }
}

TEST(SmallHud, KeepsTheBalanceTheJackpotAndItsControlsOnTheTopBar) {
    LocalVisit visit({}, {.size = smallScreen});
    visit.play(threeOnes);
    // 500 - 1 for the stake + 3 for the three ones.
    EXPECT_EQ(visit.number("tophudmc.txtcredits"), 502);
    EXPECT_EQ(visit.number("tophudmc.jackpot.jpinfo"), 101);
    EXPECT_EQ(visit.number("selectableHudOptions.txtwin"), 3);

    visit.use("tophudmc.muteMc");
    EXPECT_EQ(visit.audio.globalVolume, 0);
    visit.use("tophudmc.buycoins.buybtn");
    visit.use("buydialog.closebtn");
    visit.use("tophudmc.buycoins.salebtn");
    visit.use("saledialog.closebtn");
    // The boosts are left open here, and the way home must work all the same.
    visit.use("boosts_btn");
    visit.use("tophudmc.gohome");
    EXPECT_FALSE(visit.vars().embedSWF);
}

// Continuing does not add the game's total on screen: the bar stays at 1000 - 1 until the account
// answers. The check on txtwin makes sure there was a total to add.
TEST(SmallHud, TheTopBarTakesABonusTotalFromTheAccount) {
    CloudVisit visit({}, {.size = smallScreen});
    visit.play(threePicks);
    visit.awaitGame();
    visit.playGameOut();
    ASSERT_GT(visit.number("txtwin"), 0);
    visit.server.replies["spin.php"] = accountReply({{"c", 1234}});
    visit.pressContinue();
    EXPECT_EQ(visit.number("tophudmc.txtcredits"), 999);
    visit.wait(0);
    EXPECT_EQ(visit.number("tophudmc.txtcredits"), 1234);
}

TEST(BothHuds, MakeWayForABonusGameAndComeBack) {
    // Balance and store sit in buycoins on the large layout and in tophudmc on the small one; the
    // other three parts are common to both.
    for (const auto& [screen, bar] : {std::pair{ScreenSize{1024, 768}, "buycoins"}, {smallScreen, "tophudmc"}}) {
        SCOPED_TRACE(bar);
        LocalVisit visit({}, {.size = screen});
        const char* parts[] = {bar, "selectableHudOptions", "selected_reels_holder", "gohome"};
        visit.play(threePicks);
        visit.awaitGame();
        for (const char* part : parts)
            EXPECT_FALSE(visit.shows(part)) << part;
        visit.playGameOut();
        visit.pressContinue();
        for (const char* part : parts)
            EXPECT_TRUE(visit.shows(part)) << part;
    }
}

} // namespace
} // namespace zingaroo::harness
