/*
 * Plays scripted spins on a LocalVisit to check how boosts are chosen, used up, bought and
 * refunded. Tests press controls by name, then compare what is shown with the live variables and
 * the stored counts. The sums rest on 500 starting credits, a bet of 1 and a threeOnes row that
 * pays 3.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(Boosts, OneChoiceReplacesAnotherAndASecondPressDropsIt) {
    LocalVisit visit({{"b4x", 7}});
    visit.use("boosts_btn");
    EXPECT_FALSE(visit.shows("buycoins"));
    EXPECT_EQ(visit.number("boostHud.bc4x"), 7);
    EXPECT_EQ(visit.number("boostHud.bcfast"), 10);
    visit.use("boostHud.closebtn");

    // Order matters: each press acts on the choice left by the one before, so the repeated b5xbtn
    // drops its own boost and puts boostInfo back on frame 1.
    const std::pair<const char*, int> presses[] = {{"b2xbtn", 2}, {"bi4x", 4}, {"b5xbtn", 5}, {"b5xbtn", 1}};
    for (const auto& [button, multiplier] : presses) {
        visit.chooseBoost(button);
        EXPECT_EQ(visit.frameOf("boostInfo"), multiplier) << button;
        EXPECT_FALSE(visit.shows("boostHud"));
        EXPECT_TRUE(visit.shows("buycoins"));
    }
}

TEST(Boosts, MultiplyUntilTheirUnitsRunOutAndThenLeadToTheStore) {
    LocalVisit visit({{"b3x", 2}});
    visit.chooseBoost("b3xbtn");
    const struct {
        Credits win;
        int unitsLeft;
        int indicator;
    } spins[] = {{9, 1, 3}, {9, 0, 1}, {3, 0, 1}};
    // With 2 units, two spins pay 3 * 3 = 9. The indicator falls to 1 with the last unit, so the
    // third pays a plain 3 and the count stays at 0.
    for (const auto& [win, unitsLeft, indicator] : spins) {
        visit.play(threeOnes);
        EXPECT_EQ(visit.number("txtwin"), win);
        EXPECT_EQ(visit.vars().boost3XValue, unitsLeft);
        EXPECT_EQ(visit.stored("b3x"), Value(unitsLeft));
        EXPECT_EQ(visit.frameOf("boostInfo"), indicator);
    }
    visit.chooseBoost("b3xbtn");
    EXPECT_TRUE(visit.shows("boostdialog.boost3x10"));
    EXPECT_TRUE(visit.shows("boostHud"));

    visit.use("boostdialog.boost3x10");
    visit.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.boost5"});
    EXPECT_TRUE(visit.shows("boostHud"));
    EXPECT_EQ(visit.number("boostHud.bc3x"), 10) << "the panel that stayed open shows what was bought";
}

TEST(Boosts, ServeFreeSpinsWithoutUsingUnits) {
    LocalVisit visit;
    visit.chooseBoost("b3xbtn");
    visit.chooseBoost("fastbtn");
    visit.play(fourFreeSpins);
    for (int spin = 0; spin < 4; ++spin) {
        visit.script(threeOnes);
        visit.settleSpin();
        EXPECT_EQ(visit.number("txtwin"), 9);
    }
    // The paid spin took one unit of each boost; the four free spins were tripled too but took
    // none.
    EXPECT_EQ(visit.stored("b3x"), Value(2));
    EXPECT_EQ(visit.stored("fs"), Value(9));
    EXPECT_EQ(visit.number("proscore"), 115);
}

TEST(Boosts, OwedAfterARefundCanBeChosenButDoNothing) {
    LocalVisit visit;
    visit.refund("com.zingaroo.boost1");
    visit.chooseBoost("b2xbtn");
    EXPECT_EQ(visit.frameOf("boostInfo"), 2);
    visit.play(threeOnes);
    EXPECT_EQ(visit.number("txtwin"), 3);
    // A start of 3 less the refunded pack of 10 gives -7, and a count below zero multiplies
    // nothing.
    EXPECT_EQ(visit.stored("b2x"), Value(-7));
}

TEST(Boosts, APurchaseInMidSpinNeitherLosesNorRepeatsTheUnitInUse) {
    const struct {
        const char* product;
        Credits credits;
        int units;
    } cases[] = {{"com.zingaroo.100", 2005, 2}, {"com.zingaroo.boost1", 505, 12}};
    // The doubled spin alone gives 500 - 1 + 6 = 505 and leaves 2 of 3 units. A pack of 10 bought
    // meanwhile must give 12: 13 would mean the used unit came back.
    for (const auto& [product, credits, units] : cases) {
        SCOPED_TRACE(product);
        LocalVisit visit;
        visit.chooseBoost("b2xbtn");
        visit.startSpin(threeOnes);
        visit.buy(product);
        visit.settleSpin();
        EXPECT_EQ(visit.number("txtcredits"), credits);
        EXPECT_EQ(visit.stored("b2x"), Value(units));
        EXPECT_EQ(visit.vars().boost2XValue, units);
    }
}

TEST(FastSpins, AreShorterUntilTheyRunOut) {
    LocalVisit visit({{"fs", 1}});
    // Each call plays a spin until its reels stop, so the calls below depend on their order: the
    // second one uses up the only fast unit.
    const auto framesOfASpin = [&] {
        visit.startSpin(threeOnes);
        return visit.runUntil([&] { return !visit.reelsTurning(); });
    };
    const int normal = framesOfASpin();
    visit.chooseBoost("fastbtn");
    EXPECT_EQ(visit.frameOf("spinSpeed"), 2);
    EXPECT_LT(framesOfASpin(), normal);
    EXPECT_EQ(visit.frameOf("spinSpeed"), 1);
    EXPECT_EQ(framesOfASpin(), normal);
    EXPECT_EQ(visit.stored("fs"), Value(0));
}

} // namespace
} // namespace zingaroo::harness
