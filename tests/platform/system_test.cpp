/*
 * Judges the random source by statistics over a million draws or pairs, and the clock and the log
 * by one exact result each. The random tests reduce their draws to figures whose spread under pure
 * chance is known and hold them within wide bounds.
 */
#include "platform/system/stderr_log.h"
#include "platform/system/system_clock.h"
#include "platform/system/system_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace zingaroo::platform {
namespace {

// The seed differs from run to run, so the bounds are wide enough for chance to cross them once in 10^10 runs.
constexpr int draws = 1'000'000;

TEST(SystemRandom, PairsOfDrawsPassTheChiSquareTest) {
    SeededRandom random = systemSeededRandom();
    std::array<std::array<int, 16>, 16> counts{};
    const auto cell = [&random] { return static_cast<std::size_t>(random.randomRange(0, 15)); };
    for (int draw = 0; draw < draws; ++draw)
        ++counts.at(cell()).at(cell());

    // A million pairs over 16 x 16 cells give 3906.25 per cell; chance puts the sum near 255, give
    // or take about 23.
    const double expected = draws / 256.0;
    double chiSquare = 0;
    for (const auto& row : counts) {
        for (const int count : row)
            chiSquare += (count - expected) * (count - expected) / expected;
    }
    // 255 degrees of freedom. Too even a spread is no chance either.
    EXPECT_GT(chiSquare, 125);
    EXPECT_LT(chiSquare, 450);
}

TEST(SystemRandom, DrawsAreCorrelatedNeitherInARunNorBetweenRuns) {
    const auto run = [] {
        SeededRandom random = systemSeededRandom();
        std::vector<double> values(draws + 16);
        for (double& value : values)
            value = random.next() - 0.5;
        return values;
    };
    const auto correlation = [](const double* first, const double* second) {
        // A uniform value on a unit interval has variance 1/12, so the factor 12 scales a perfect
        // match to about 1.
        return 12 * std::inner_product(first, first + draws, second, 0.0) / draws;
    };
    const double sevenSigma = 7 / std::sqrt(draws);

    const std::vector<double> values = run();
    for (const int lag : {1, 2, 3, 4, 5, 15})
        EXPECT_NEAR(correlation(values.data(), values.data() + lag), 0, sevenSigma) << "lag " << lag;
    EXPECT_NEAR(correlation(values.data(), run().data()), 0, sevenSigma);
}

TEST(SystemClock, TheOffsetIsNegativeEastOfGreenwich) {
    ::setenv("TZ", "EAST-5:30", 1);
    // POSIX counts zones west of Greenwich as positive, so TZ and the expected offset are both
    // negative here.
    EXPECT_EQ(SystemClock().timeZoneOffsetMinutes(), -330);
}

TEST(StderrLog, AnEntryIsOneLineWithoutControlCharacters) {
    using namespace std::string_view_literals;
    testing::internal::CaptureStderr();
    // The sv suffix keeps the text after the embedded null. U+009B is valid UTF-8 and gets
    // escaped; the lone byte 9B is not and becomes U+FFFD.
    StderrLog().write("Zoë\n\x1B[2J\0\u009B\x9B."sv);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Zoë\\x0a\\x1b[2J\\x00\\x9b\uFFFD.\n");
}

} // namespace
} // namespace zingaroo::platform
