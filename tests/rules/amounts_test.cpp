/*
 * Tables of inputs and expected results pin down the arithmetic behind bets, levels, win dialogs,
 * bonus prizes and the countdown. A test walks its rows, calls the rule and, in most cases,
 * streams the input into the failure message so that the row can be found. The rows sit on either
 * side of the thresholds, at the ceilings and on exact halves, so a changed comparison or rounding
 * shows up. No state passes from one test to another. The one scripted helper is a random source
 * that walks evenly through the prize table.
 */
#include "bonus/prizes.h"
#include "engine/rules/bet_rules.h"
#include "engine/rules/countdown.h"
#include "engine/rules/levels.h"
#include "engine/rules/win_dialog_choice.h"

#include <gmock/gmock.h>

namespace zingaroo {
namespace {

using testing::ElementsAre;

// Up and down are not inverses at the border: up from 29 gives 30, but down from 30 already takes
// ten and gives 20. A ceiling off the tens is still reached, as 40 goes up to 45 when 45 is the
// ceiling, and the next step up goes round to 1. Down from 1 goes to the ceiling.
TEST(Coins, StepByOneBelowThirtyByTenAboveAndGoRound) {
    const struct {
        int coins, ceiling, up, down;
    } cases[] = {{1, 100, 2, 100},  {29, 100, 30, 28}, {30, 100, 40, 20}, {40, 100, 50, 30},
                 {100, 100, 1, 90}, {40, 45, 45, 30},  {45, 45, 1, 35},   {3, 3, 1, 2}};
    for (const auto& [coins, ceiling, up, down] : cases) {
        EXPECT_EQ(coinsUp(coins, ceiling), up) << coins << " of " << ceiling;
        EXPECT_EQ(coinsDown(coins, ceiling), down) << coins << " of " << ceiling;
    }
}

// The excess over the credit is the row with credit 3 and ceiling 5 by 3: its stake of 5 by 1
// costs 5. With credit 499 the stake is 5 by 99, costing 495, while 500 is spent in full as 25 by
// 20. The credit of a million millions does not fit in 32 bits and must still end at the ceiling.
TEST(MaxBet, FavoursLinesAndMayExceedTheCredit) {
    const struct {
        Credits credit;
        Stake ceiling, stake;
    } cases[] = {
        {1, {25, 100}, {1, 1}},
        {100, {25, 100}, {25, 4}},
        {101, {25, 100}, {2, 50}},
        {150, {25, 100}, {2, 75}},
        {499, {25, 100}, {5, 99}},
        {500, {25, 100}, {25, 20}},
        {2500, {25, 100}, {25, 100}},
        {500, {5, 3}, {5, 3}},
        {4, {5, 3}, {2, 2}},
        {3, {5, 3}, {5, 1}},
        {1'000'000'000'000, {25, 100}, {25, 100}},
    };
    for (const auto& [credit, ceiling, stake] : cases)
        EXPECT_EQ(maxBet(credit, ceiling), stake) << "credit " << credit;
}

TEST(Levels, ThresholdsComeFromATableAndFromLevelNineOnFromASum) {
    const std::pair<int, std::int64_t> cases[] = {{-1, 0}, {0, 0},   {1, 9},   {2, 19},  {3, 30},  {4, 45},
                                                  {5, 72}, {6, 125}, {7, 195}, {8, 305}, {9, 456}, {10, 558}};
    for (const auto& [level, experience] : cases)
        EXPECT_EQ(nextLevel(level), experience) << "level " << level;

    // These lengths fit 10.15 times the level: level 30 gives 304.5 and level 50 gives 507.5,
    // which must become 305 and 508. As 10.15 has no exact binary form, a product in floating
    // point may land just under the half and round down, so these levels are the ones to watch.
    const std::pair<int, std::int64_t> exactHalves[] = {{30, 305}, {50, 508}, {70, 711}, {90, 914}, {110, 1117}};
    for (const auto& [level, length] : exactHalves)
        EXPECT_EQ(nextLevel(level) - nextLevel(level - 1), length) << "level " << level;
}

// In these rows the bet ceiling is three times the level up to 300, so level 101 gives 300 and not
// 303. The jackpot grows by 100 a level up to 1000, and the lines stop at 25. Levels 48 and 51 are
// both multiples of three, yet only the first announces a machine.
TEST(Levels, DecideTheCeilingsTheJackpotAndTheNewMachines) {
    const struct {
        int level, lines, bets;
        Credits jackpot;
        bool machine;
    } cases[] = {{1, 5, 3, 100, false},      {2, 6, 6, 200, false},      {3, 9, 9, 300, true},
                 {9, 25, 27, 900, true},     {11, 25, 33, 1000, false},  {48, 25, 144, 1000, true},
                 {51, 25, 153, 1000, false}, {101, 25, 300, 1000, false}};
    for (const auto& [level, lines, bets, jackpot, machine] : cases) {
        EXPECT_EQ(std::tuple(linesCeiling(level), betsCeiling(level), calcProJackpot(level), announcesMachine(level)),
                  std::tuple(lines, bets, jackpot, machine))
            << "level " << level;
    }
}

// Rules 1 to 4 multiply the 0.25 by their number, and rule 5 gives 2, eight times as much. Values
// outside the list, such as 0, 6 and the fraction 2.5, count as rule 1.
TEST(Levels, ExperienceFollowsTheServersRule) {
    const std::pair<double, double> cases[] = {{1, 0.25}, {2, 0.5},  {3, 0.75}, {4, 1},
                                               {5, 2},    {0, 0.25}, {6, 0.25}, {2.5, 0.25}};
    for (const auto& [xpm, experience] : cases)
        EXPECT_EQ(experienceFor(xpm, 0.25), experience) << "rule " << xpm;
}

// From 10 to 18 is a span of 8, so 11 is 12.5 percent and becomes frame 13. Values below the span
// stay on frame 1 and values beyond it on frame 100.
TEST(Levels, TheMeterRoundsHalvesUpAndStaysOnItsFrames) {
    const std::pair<double, int> cases[] = {{0, 1}, {5, 1}, {10, 1}, {11, 13}, {14, 50}, {18, 100}, {500, 100}};
    for (const auto& [xp, frame] : cases)
        EXPECT_EQ(levelMeterFrame(xp, 10, 18), frame) << "xp " << xp;
    // Both ends are equal here, so the span is 0 and a plain division would have no usable result.
    // Frame 1 is expected.
    EXPECT_EQ(levelMeterFrame(10, 10, 10), 1);
}

// The pairs 125 and 126, 150 and 151, 175 and 176 lie on the two sides of each threshold. A win on
// a bet of 0 has no ratio and must still give Mega. Free spins that are left silence a big win but
// not a four of a kind, and neither of the two kinds brings a coin drop.
TEST(WinDialog, KindsComeFirstAndThresholdsAreStrict) {
    using enum WinDialog;
    const struct {
        SettledWin settled;
        WinDialog dialog;
        bool coinDrop;
    } cases[] = {
        {{.win = 125, .bet = 100}, Plain, false},
        {{.win = 126, .bet = 100}, Good, true},
        {{.win = 150, .bet = 100}, Good, true},
        {{.win = 151, .bet = 100}, Big, true},
        {{.win = 175, .bet = 100}, Big, true},
        {{.win = 176, .bet = 100}, Mega, true},
        {{.win = 1, .bet = 0}, Mega, true},
        {{.win = 900, .bet = 1, .freeSpinsLeft = true}, Plain, false},
        {{.win = 900, .bet = 1, .fourOfAKind = true, .freeSpinsLeft = true}, FourOfAKind, false},
        {{.win = 1, .bet = 100, .fourOfAKind = true, .fiveOfAKind = true}, FiveOfAKind, false},
    };
    for (const auto& [settled, dialog, coinDrop] : cases) {
        EXPECT_EQ(chooseWinDialog(settled), dialog) << settled.win << " for " << settled.bet;
        EXPECT_EQ(comesWithCoinDrop(dialog), coinDrop) << settled.win << " for " << settled.bet;
    }
}

// Factor 25 of the pick game makes 31.25 of 125, rounded to 31, and 2.5 of 10, raised to 10. The
// multiplier comes after both steps: 31 doubles to 62, whereas 62.5 rounded at the end would be
// 63, and the raised 10 becomes 20.
TEST(Prizes, RoundHalvesUpAndReachTenBeforeTheBoost) {
    const std::pair<PrizeScale, std::array<Credits, 5>> cases[] = {
        {{pickGameFactor(8)}, {10, 10, 10, 10, 10}},      {{pickGameFactor(25)}, {10, 13, 19, 25, 31}},
        {{pickGameFactor(150)}, {15, 75, 113, 150, 188}}, {{pickGameFactor(25), 2}, {20, 26, 38, 50, 62}},
        {{matchGameFactor(3)}, {10, 10, 11, 15, 19}},     {{matchGameFactor(10)}, {10, 25, 38, 50, 63}},
    };
    for (const auto& [scale, expected] : cases) {
        std::array<Credits, 5> prizes = {10, 50, 75, 100, 125};
        for (Credits& prize : prizes)
            prize = scalePrize(prize, scale);
        EXPECT_EQ(prizes, expected) << "factor " << scale.factor;
    }
}

TEST(Prizes, EachEntryOfTheEditionsTableTakesAFifteenthAndOnlyCreditsAreScaled) {
    struct Fifteenths final : Random {
        // The numbers lie just below the upper edge of their fifteenth: 0.066, then about 0.133,
        // up to 0.9993. An entry with too small a share would lose its number to the next one.
        double next() override { return (drawn++ + 0.99) / 15; }
        int drawn = 0;
    };
    // A fresh source for each table starts it at the first fifteenth again.
    const auto table = [](bool plus, const PrizeScale& scale) {
        Fifteenths random;
        std::vector<std::string> texts(15);
        std::ranges::generate(texts, [&] { return prizeText(drawPrize(random, plus, scale)); });
        return texts;
    };
    EXPECT_THAT(table(false, {}), ElementsAre("10", "50", "75", "100", "125", "2X Boost", "10", "2X Boost", "50",
                                              "2X Boost", "75", "2X Boost", "100", "Fast Spin", "125"));
    // 10 becomes 200, twenty times as much. Factor and multiplier account for ten of that, which
    // leaves a further two for this edition. The boosts and the Fast Spin keep their texts.
    EXPECT_THAT(table(true, {.factor = 5, .multiplier = 2}),
                ElementsAre("200", "1000", "1500", "2000", "2500", "2X Boost", "200", "3X Boost", "1000", "4X Boost",
                            "1500", "5X Boost", "2000", "Fast Spin", "2500"));
}

// The fourth and fifth rows give their boosts in another order than the text names them, so the
// order must come from the kind. A count of one reads as "a". With nothing won at all, the credits
// are still named as 0.
TEST(Prizes, AGameNamesItsBoostsAndLeavesOutCreditsOnlyWhenItWonBoostsAlone) {
    using enum BoostKind;
    const std::tuple<Credits, BoostsWon, std::string_view> cases[] = {
        {0, {}, "0 Bonus Credits"},
        {25, {}, "25 Bonus Credits"},
        {0, {{Times2, 1}}, "a 2X Boost"},
        {0, {{Fast, 2}, {Times2, 1}}, "a 2X Boost and two Fast Spins"},
        {0, {{Times5, 1}, {Times2, 6}}, "six 2X Boosts and a 5X Boost"},
        {113, {{Times2, 2}, {Fast, 1}}, "113 Bonus Credits, two 2X Boosts and a Fast Spin"},
    };
    for (const auto& [credits, boosts, text] : cases)
        EXPECT_EQ(winningsText(credits, boosts), text);
}

// There are no hours: 3600 seconds read as 60 minutes. From 100 minutes on, the last two digits
// remain, so 6061 seconds, 101 minutes and 1 second, read "01:01".
TEST(Countdown, ShowsTwoDigitsOfMinutesAndOfSeconds) {
    const std::pair<Seconds, std::string_view> cases[] = {
        {1, "00:01"}, {60, "01:00"}, {3599, "59:59"}, {3600, "60:00"}, {6061, "01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(countdownText(seconds), text);
}

} // namespace
} // namespace zingaroo
