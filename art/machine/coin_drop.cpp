/*
 * Draws three sizes of coin at eight stages of a turn, then gives the clip 46 shapes that share
 * those pictures. The motion callback works out a coin's picture and place from its index and the
 * frame number alone and keeps no state between frames, so jumping to a frame gives the same view
 * as playing up to it.
 */
#include "art/kit/kit.h"
#include "art/machine/layout.h"
#include "art/machine/wins.h"

#include <array>

namespace zingaroo::art {
namespace {

constexpr int coinCount = 46;
/// A little longer than the fall.
constexpr int showerFrames = 100;
/// Pictures of half a turn; the other half looks the same.
constexpr std::size_t turnSteps = 8;
constexpr std::array<double, 3> coinRadii{15, 19, 24};

using Turn = std::array<std::shared_ptr<const Drawing>, turnSteps>;

Canvas turnedCoin(double radius, double tiltDegrees, std::size_t step) {
    // The half step keeps the angle off 90 degrees, where the breadth would be 0 and the coin
    // would vanish. Steps 3 and 4 give 78.75 and 101.25 degrees, both about 0.195 broad.
    const double angle = std::numbers::pi * (static_cast<double>(step) + 0.5) / turnSteps;
    const double breadth = std::abs(std::cos(angle));
    const double shift = std::copysign(2.6 * std::sin(angle), std::cos(angle));
    const auto disc = [&](double x, double size) { return centred({x, 0}, size * breadth, size); };

    Canvas canvas(centred({}, 2.2 * radius, 2.2 * radius));
    // What follows is drawn for a radius of 20 and scaled, so a radius of 15 gives 0.75.
    canvas.raw(svgFormat(R"x(<g transform="scale({}) rotate({})">)x", radius / 20, tiltDegrees));
    // The ink goes down first and one unit larger, so that it remains as an outline around the rim
    // drawn over it.
    for (const auto& [color, margin] : {std::pair{goldInk, 1.0}, {deepGold, 0.0}}) {
        canvas.ellipse(disc(-shift, 40).grown(margin), color)
            .ellipse(disc(shift, 40).grown(margin), color)
            .box(centred({}, 2 * std::abs(shift), 40 + 2 * margin), 0, color);
    }
    canvas.ellipse(disc(shift, 40), Paint::down({{0, paleGold}, {0.45, gold}, {1, mixed(gold, deepGold, 0.6)}}))
        .ellipse(disc(shift, 31), darker(deepGold, 0.12))
        .ellipse(disc(shift, 29), Paint::down({{0, mixed(gold, deepGold, 0.6)}, {1, lighter(gold, 0.3)}}))
        .raw(svgFormat(R"x(<g transform="translate({} 0) scale({} 1)">)x", shift, breadth))
        .edgedPath(starPath({}, 5, 11, 5), paleGold, deepGold, 0.9)
        .raw("</g></g>");
    if (step == 1)
        canvas.sparkle({-radius * 0.45, -radius * 0.5}, radius * 0.55);
    return canvas;
}

/// Spreads the coins evenly over 0 to 1 without a visible pattern, in another order for each `stride`.
double scattered(int coin, double stride) {
    // Counting from coin + 1 keeps coin 0 from landing on 0 for every stride. With 0.618, coins 0
    // and 1 give 0.618 and 0.236.
    return std::fmod((coin + 1) * stride, 1.0);
}

} // namespace

void drawCoinDrop(const Studio& studio, Clip& clip) {
    std::array<Turn, coinRadii.size()> turns;
    for (std::size_t size = 0; size < turns.size(); ++size) {
        for (std::size_t step = 0; step < turnSteps; ++step)
            turns[size][step] = drawingOf(studio, turnedCoin(coinRadii[size], size % 2 == 0 ? 20 : -30, step));
    }
    std::vector<Shape*> coins;
    for (int coin = 0; coin < coinCount; ++coin) {
        coins.push_back(&clip.addChild(std::make_shared<Shape>(turns[0][0])));
        // The first frame, where the clip waits, and the last, where it stops, show no coins.
        coins.back()->setFrames({2, showerFrames - 1});
    }

    clip.setTotalFrames(showerFrames);
    clip.setTouchable(false);
    clip.setMotion([&clip, coins, turns](int frame) {
        // Integer division sorts the coins by index: 0 to 15 get size 0, 16 to 30 size 1, and 31
        // to 45 size 2.
        for (int coin = 0; Shape * shape : coins) {
            // The larger coins are the nearer ones: they lie on top and fall faster.
            const std::size_t size = static_cast<std::size_t>(coin) * turns.size() / coinCount;
            const double gain = static_cast<double>(size) * frame * frame / 50;
            const double phase = scattered(coin, 0.4142) * 100 + frame * (0.5 + 0.4 * scattered(coin, 0.7321));
            // Coin 0 at frame 10 has a phase of 41.42 + 7.93 = 49.35, which picks picture 49 % 8 =
            // 1.
            shape->setDrawing(turns[size][static_cast<std::size_t>(phase) % turnSteps]);
            shape->setPosition({20 + (wholeStage.width - 40) * scattered(coin, 0.618) + 10 * wave(phase, 32),
                                gain - 30 - 630 * scattered(coin, 0.2929)});
            ++coin;
        }
        if (frame == showerFrames)
            clip.stop();
    });
    clip.stop();
}

} // namespace zingaroo::art
