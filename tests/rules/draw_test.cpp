/*
 * Compares the random draw of a reel's four stops with odds worked out by full enumeration, and
 * checks the weights at their extremes. The odds come from a separate calculation over all triples
 * of symbols, and a chi-square sum measures how far ten million draws stray from them. Random
 * sources that return one constant reach the ends of the range, which a long run would hardly hit.
 * The last test plays whole spins through draw, scatters and lines, and compares the allocation
 * count before and after.
 */
#include "engine/rules/draw.h"

#include "engine/rules/line_wins.h"
#include "engine/rules/scatters.h"
#include "tests/rules/allocations.h"

#include <gmock/gmock.h>

#include <numeric>

namespace zingaroo {
namespace {

using testing::ElementsAre;

/// For the rows a to d, a number per symbol.
using PerRow = std::array<std::array<double, totalsymbols>, 4>;

// Row a follows the plain weights. Rows b and c are drawn as a pair, in proportion to the product
// of their weights, among the pairs that make all three symbols differ. That is not the same as
// drawing b first and then c from what is left. At least three symbols need a weight above 0, or a
// sum of pairs can be 0 and divide.
PerRow exactOdds(const Weights& weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    PerRow odds{};
    for (int a = 0; a < totalsymbols; ++a) {
        std::vector<std::pair<int, int>> pairs;
        double pairsWeight = 0;
        for (int b = 0; b < totalsymbols; ++b) {
            for (int c = 0; c < totalsymbols; ++c) {
                if (a != b && a != c && b != c) {
                    pairs.emplace_back(b, c);
                    pairsWeight += weights[b] * weights[c];
                }
            }
        }
        // A second pass is needed because the chance of a pair depends on the sum over all the
        // pairs that go with this a.
        for (const auto& [b, c] : pairs) {
            const double chance = weights[a] / total * weights[b] * weights[c] / pairsWeight;
            odds[0][a] += chance;
            odds[1][b] += chance;
            odds[2][c] += chance;
            // Row d has to differ from c alone, so the weight of c leaves the total, while a and b
            // may come again.
            for (int d = 0; d < totalsymbols; ++d)
                odds[3][d] += d == c ? 0 : chance * weights[d] / (total - weights[c]);
        }
    }
    return odds;
}

TEST(Draw, EachRowFitsItsExactOddsOverTenMillionDraws) {
    constexpr int draws = 10'000'000;
    constexpr double exceededOnceInAThousand = 26.12; // at eight degrees of freedom
    SeededRandom random(1);
    PerRow counts{};
    int collisions = 0;
    for (int i = 0; i < draws; ++i) {
        const auto [a, b, c, d] = drawStops(standardWeights, random);
        // A d equal to a or b is allowed and therefore not counted.
        collisions += a == b || a == c || b == c || c == d;
        // Symbols are numbered from 1 and the counts from 0.
        ++counts[0][a - 1];
        ++counts[1][b - 1];
        ++counts[2][c - 1];
        ++counts[3][d - 1];
    }
    EXPECT_EQ(collisions, 0);

    // The weights are written out here and not taken from standardWeights, so a change to that
    // table shows up as a misfit.
    const PerRow odds = exactOdds({11, 11, 11, 11, 7, 7, 4, 3, 4});
    for (int row = 0; row < 4; ++row) {
        double chiSquare = 0;
        for (int symbol = 0; symbol < totalsymbols; ++symbol) {
            const double expected = odds[row][symbol] * draws;
            // This divides by the expected count, so no symbol may have odds of 0. The nine counts
            // of a row add up to the number of draws, which leaves eight of them free.
            chiSquare += std::pow(counts[row][symbol] - expected, 2) / expected;
        }
        std::printf("row %c: chi-square %.2f at eight degrees of freedom\n", "abcd"[row], chiSquare);
        EXPECT_LT(chiSquare, exceededOnceInAThousand) << "row "
                                                      << "abcd"[row];
    }
}

/// Gives the same number every time.
struct FixedRandom final : Random {
    explicit FixedRandom(double given) : number(given) {}
    double next() override { return number; }
    double number;
};

TEST(Draw, ASymbolOfNoWeightNeverComesWhereverItLies) {
    SeededRandom random(1);
    for (int i = 0; i < 1000; ++i) {
        const auto [a, b, c, d] = drawStops({0, 1, 0, 0, 5, 0, 0, 2, 0}, random);
        // Just three symbols have a weight, so a, b and c must be all of them in some order, and
        // d, which differs from c, must be a or b.
        ASSERT_THAT((std::array{a, b, c}), testing::UnorderedElementsAre(2, 5, 8));
        ASSERT_THAT(d, testing::AnyOf(a, b));
    }
    // Nor at either end of what a random source may give.
    FixedRandom lowest(0), highest(0x1.fffffffffffffp-1);
    // The highest number is the largest double below 1. The weights add up to 8, and scaled by
    // that it must still fall on symbol 8 and not run on to 9, which has no weight. At 0 the draw
    // must likewise skip symbol 1.
    EXPECT_EQ(getSymbol({0, 1, 0, 0, 5, 0, 0, 2, 0}, lowest), 2);
    EXPECT_EQ(getSymbol({0, 1, 0, 0, 5, 0, 0, 2, 0}, highest), 8);
}

TEST(Draw, TheHeaviestWeightsAreSummedAndDrawnInRange) {
    Weights heaviest{};
    // Nine of the largest weights are the largest sum that can occur, so an overflow in adding
    // them would show here.
    heaviest.fill(heaviestWeight);
    FixedRandom lowest(0), highest(0x1.fffffffffffffp-1);
    EXPECT_EQ(getSymbol(heaviest, lowest), 1);
    EXPECT_EQ(getSymbol(heaviest, highest), 9);
    heaviest[8] = 0;
    EXPECT_EQ(getSymbol(heaviest, highest), 8);
}

// Assigning ochance changes nothing yet. refactorChance then rebuilds with two more on symbols 5
// to 9, so 6 becomes 8 and 3 becomes 5, while settinit takes the base weights as they stand.
TEST(Draw, NewBaseWeightsWaitForARebuild) {
    MachineTables tables(/*plus=*/true);
    tables.ochance = {10, 9, 8, 7, 6, 6, 3, 3, 3};
    EXPECT_THAT(tables.weights(), ElementsAre(11, 11, 11, 11, 7, 7, 5, 4, 5));
    tables.refactorChance();
    EXPECT_THAT(tables.weights(), ElementsAre(10, 9, 8, 7, 8, 8, 5, 5, 5));
    tables.settinit();
    EXPECT_THAT(tables.weights(), ElementsAre(10, 9, 8, 7, 6, 6, 3, 3, 3));
}

TEST(Draw, DrawingAndEvaluatingASpinAllocatesNothing) {
    // The probe calls the allocation function directly, because a compiler may leave out an unused
    // new expression but not such a call. Without a working count the comparison at the end would
    // pass for nothing.
    const std::size_t beforeProbe = allocationCount();
    ::operator delete(::operator new(1));
    ASSERT_GT(allocationCount(), beforeProbe) << "the count sees no allocation";

    SeededRandom random(1);
    WinRecords records;
    Credits won = 0;
    const std::size_t before = allocationCount();
    for (int spin = 0; spin < 2000; ++spin) {
        SpinStops stops;
        for (int reel = 1; reel <= totalreels; ++reel)
            stops[reel - 1] = weightedStops().spin(reel, standardWeights, random);
        records.clear();
        for (const Symbol scatter : scattersymbols) {
            if (scatterCount(stops, scatter) >= 3)
                records.add(scatterRecord(stops, scatter));
        }
        won += evaluateLines(stops, 25, 1, defaultPays, records).collectvar;
    }
    EXPECT_EQ(allocationCount(), before);
    // Shows that the spins really won something, so that the recording of wins was part of what
    // was measured.
    EXPECT_GT(won, 0);
}

} // namespace
} // namespace zingaroo
