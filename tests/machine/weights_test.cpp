#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

constexpr Weights standard = {11, 11, 11, 11, 7, 7, 4, 3, 4};
constexpr Weights beginner = {11, 11, 11, 11, 8, 8, 5, 5, 5};
constexpr Weights serverBeginner = {10, 10, 10, 10, 8, 8, 5, 5, 5};

/// Plays a spin, and the bonus game of a level-up, and gives the weights by which it was drawn.
Weights weightsOfNextSpin(Visit& visit) {
    visit.play(threeOnes);
    visit.wait(0);
    if (visit.shows("leveldialog")) {
        visit.awaitGame();
        visit.playGameOut();
        visit.pressContinue();
    }
    return visit.stops.weightsInForce;
}

TEST(WeightsInForce, ALocalAccountGetsTheServersOnlyByReachingLevelSixInTheVisit) {
    const struct {
        int level;
        double xp; ///< Ends the level.
        Weights before;
        Weights after;
    } cases[] = {{3, 30, beginner, beginner},
                 {4, 45, standard, standard},
                 {5, 72, standard, serverWeights},
                 {6, 125, standard, standard}};
    for (const auto& [level, xp, before, after] : cases) {
        SCOPED_TRACE(level);
        Visit visit;
        visit.server.replies["sm.php"] = settingsReply();
        visit.startLocal({{"l", level}, {"xp", xp}});
        visit.openMachine();
        EXPECT_EQ(weightsOfNextSpin(visit), before);
        EXPECT_EQ(weightsOfNextSpin(visit), after);
    }
}

TEST(WeightsInForce, ThePaidEditionHasItsOwn) {
    LocalVisit visit({{"l", 4}}, {.plus = true});
    EXPECT_EQ(weightsOfNextSpin(visit), (Weights{11, 11, 11, 11, 7, 7, 5, 4, 5}));
}

TEST(WeightsInForce, ACloudAccountGetsTheServersWithTheMachineStartReply) {
    for (const auto& [level, weights] : {std::pair{3, serverBeginner}, {4, serverWeights}}) {
        Visit visit;
        visit.server.replies = {{"sm.php", settingsReply()}, {"slotinit.php", accountReply({{"l", level}})}};
        visit.startCloud();
        visit.http.holding = true;
        visit.openMachine();
        EXPECT_EQ(weightsOfNextSpin(visit), standard);
        visit.http.holding = false;
        visit.wait(0);
        EXPECT_EQ(weightsOfNextSpin(visit), weights) << level;
    }
}

TEST(WeightsInForce, LevelSixEndsTheBeginnersOnlyInASpinReply) {
    for (const auto& [product, weights] :
         {std::pair{"com.zingaroo.100", standard}, {"com.zingaroo.boost1", beginner}}) {
        CloudVisit visit;
        visit.server.replies["spin.php"] = visit.server.replies["bonus.php"] = accountReply({{"l", 6}});
        visit.buy(product);
        visit.wait(0);
        visit.awaitGame();
        visit.playGameOut();
        visit.pressContinue();
        EXPECT_EQ(weightsOfNextSpin(visit), weights) << product;
    }
}

TEST(WeightsInForce, SettingsThatComeLateReachOnlyTheNextMachine) {
    Visit visit;
    visit.server.replies["sm.php"] = settingsReply({{"hs", 2}});
    visit.http.holding = true;
    visit.startLocal({{"l", 5}, {"xp", 72}});
    visit.openMachine();
    visit.http.holding = false;
    weightsOfNextSpin(visit);
    EXPECT_EQ(weightsOfNextSpin(visit), standard);
    EXPECT_EQ(visit.number("txtwin"), 3);

    visit.use("gohome");
    visit.openMachine();
    visit.play(threeOnes);
    EXPECT_EQ(visit.number("txtwin"), 20);
    EXPECT_TRUE(visit.shows("tophudmc"));
}

} // namespace
} // namespace zingaroo::harness
