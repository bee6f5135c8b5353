/*
 * Checks how the art is written as SVG text and how finished drawings are shared. The number tests
 * compare svgValue with fixed cases and then with std::to_chars over many random values. The
 * canvas tests use a fixture that supplies a stage and a studio, and look at the exact elements
 * written and at the lifetime of the drawings.
 */
#include "art/art_library.h"
#include "art/kit/parts.h"
#include "tests/harness/player.h"

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace zingaroo::art {
namespace {

/// As a number is written at a thousandth's precision in the shortest form that reads back the same.
std::string shortestThousandths(double number) {
    // The shortest form of a double takes at most 24 characters, so 32 always suffice.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::round(number * 1000) / 1000).ptr};
}

TEST(SvgNumbers, AreWrittenToAThousandthInTheShortestForm) {
    // The sign survives rounding to zero, and halves round away from it. 99999.9996 rounds to
    // 100000, where 1e+05 is shorter than the six digits, while 99999.9994 stays just below and
    // keeps its decimals.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0004, "-0"},
        {0.0005, "0.001"},
        {12.3456, "12.346"},
        {-2.25, "-2.25"},
        {1.1, "1.1"},
        {1920, "1920"},
        {99999.9994, "99999.999"},
        {99999.9996, "1e+05"},
        {-100000, "-1e+05"},
        {123456.7, "123456.7"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& [number, written] : cases)
        EXPECT_EQ(svgValue(number), written) << number;
    EXPECT_EQ(svgValue(std::numeric_limits<double>::infinity()), "inf");
    // The spelling of NaN is left to the library, so the expected text comes from to_chars.
    EXPECT_EQ(svgValue(std::numeric_limits<double>::quiet_NaN()),
              shortestThousandths(std::numeric_limits<double>::quiet_NaN()));

    // The art is full of numbers of every size: all are as a general formatter writes them.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> near(-20, 20);
    // The wide range passes 100000 on both sides, where the exponent form can become the shorter
    // one. The fixed seed repeats the same draws, so a failure can be reproduced.
    std::uniform_real_distribution<double> far(-250'000, 250'000);
    for (int draw = 0; draw < 200'000; ++draw) {
        const double number = draw % 2 == 0 ? near(random) : far(random);
        ASSERT_EQ(svgValue(number), shortestThousandths(number)) << number;
    }
}

TEST(SvgFormat, FillsEachGapInTurnAndDropsValuesBeyondThem) {
    // A Point fills one gap with both coordinates, and the unsigned value is written as a colour.
    // In the next two cases the surplus 4 vanishes, and a gap without a value stays as it is.
    EXPECT_EQ(svgFormat("M{} {}H{}", 1.5, Point{2, -3}, 0xFF8000U), "M1.5 2 -3H#FF8000");
    EXPECT_EQ(svgFormat("<g id=\"{}\">", std::string("a"), 4), "<g id=\"a\">");
    EXPECT_EQ(svgFormat("{}{}", 7), "7{}");
}

class CanvasTest : public testing::Test {
protected:
    /// Starts Qt and gives the art its stage.
    harness::Player player;
    Drawings drawings;
    const ArtLibrary library;
    const NestedClasses nested;
    // Built from the members above, so it must be declared after them.
    const Studio studio{player.stage(), themeOf(1), drawings, library, nested};
};

TEST_F(CanvasTest, WritesItsShapesInOrderWithEachGradientDefinedBeforeItsUse) {
    Canvas canvas({0, 0, 40, 20});
    canvas.box({0, 0, 40, 20}, 5, {0x102030, 0.5})
        .ellipse({10, 5, 20, 10}, Paint::down({{0, white}, {1, black, 0.25}}))
        .raw("<g/>");
    // The box has corners of 5, so its top edge runs from 5 to 40 - 5 = 35. The ellipse's centre
    // is 10 + 20 / 2 = 20 across and 5 + 10 / 2 = 10 down. The raw string with the delimiter x is
    // needed because its text contains a bracket followed by a quote.
    EXPECT_EQ(canvas.elements(),
              R"(<path d="M5 0H35a5 5 0 0 1 5 5V15a5 5 0 0 1 -5 5H5a5 5 0 0 1 -5 -5V5a5 5 0 0 1 5 -5Z" )"
              R"(fill="#102030" fill-opacity="0.5"/>)"
              R"(<defs><linearGradient id="paint1" x1="0" y1="0" x2="0" y2="1">)"
              R"(<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>)"
              R"(<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></linearGradient></defs>)"
              R"x(<ellipse cx="20" cy="10" rx="10" ry="5" fill="url(#paint1)"/>)x"
              "<g/>");
}

TEST_F(CanvasTest, CanvasesThatShowTheSameShareOneDrawingWhileItIsShown) {
    // The canvas is gone when this returns, so whatever is shared must come from the studio's
    // side.
    const auto drawn = [&](double radius, const Paint& paint, Rect bounds = {0, 0, 40, 20}) {
        Canvas canvas(bounds);
        canvas.softBox({4, 4, 30, 12}, radius, 3, black, 0.5).box({4, 4, 30, 12}, radius, paint).sparkle({8, 8}, 4);
        return drawingOf(studio, canvas);
    };
    const Paint metal = Paint::metal(gold);
    // Holding this pointer keeps the drawing alive for the comparisons. Each unequal case changes
    // one thing: the radius, the colours, the gradient's direction or the bounds.
    const auto first = drawn(3, metal);
    EXPECT_EQ(drawn(3, metal), first);
    EXPECT_NE(drawn(3.5, metal), first);
    EXPECT_NE(drawn(3, Paint::metal(deepGold)), first);
    EXPECT_NE(drawn(3, Paint::across(metal.stops)), first);
    EXPECT_NE(drawn(3, metal, {0, 0, 40, 21}), first);

    // Nothing is kept for long that nothing shows.
    const std::weak_ptr<const Drawing> gone = drawn(2, metal);
    // The only shared pointer was the temporary that drawn returned, and it died at the end of the
    // statement above.
    EXPECT_TRUE(gone.expired());
}

} // namespace
} // namespace zingaroo::art
