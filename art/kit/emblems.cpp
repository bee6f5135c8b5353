/*
 * Builds the coin, the stars, the level meter and the boost icons. Coin and star are ready
 * pictures, while the meter's bar and the boost icons are drawn on a `Canvas`. Where an emblem has
 * states, it is a clip whose frame number is the state: the percentage in the meter, the boost in
 * the clip of win boosts. Frames count from 1.
 */
#include "art/kit/emblems.h"

#include "art/kit/panels.h"
#include "art/kit/type.h"

#include <array>

namespace zingaroo::art {
namespace {

constexpr int meterFrames = 100;

Canvas meterFill(const Rect& bar) {
    Canvas canvas(bar);
    // A radius of the full height is more than half of it, so the bar becomes a pill.
    canvas.box(bar, bar.height, Paint::down({{0, 0xB6FF6E}, {0.5, 0x3FCB2E}, {1, 0x15862A}}));
    // Slanted stripes, one for each bar height of length. A stripe is 0.9 heights wide in all, so
    // the limit of 1.4 keeps it half a height from the right end, clear of the rounding, as the
    // start does on the left. A bar of 100 by 10 gets nine.
    for (double x = bar.x + bar.height / 2; x + bar.height * 1.4 < bar.right(); x += bar.height) {
        canvas.path(svgFormat("M{} {}l{} {}h{}l{} {}Z", x, bar.bottom(), bar.height / 2, -bar.height, bar.height * 0.4,
                              -bar.height / 2, bar.height),
                    {white, 0.16});
    }
    canvas.box({bar.x + 4, bar.y + 1, bar.width - 8, bar.height * 0.4}, bar.height,
               Paint::down({{0, white, 0.7}, {1, white, 0.1}}));
    return canvas;
}

} // namespace

Shape& addCoin(const Studio& studio, Container& parent, const Rect& rect) {
    return addPicture(studio, parent, "shared/coin.svg", rect);
}

Shape& addStar(const Studio& studio, Container& parent, const Rect& rect) {
    return addPicture(studio, parent, "shared/star.svg", rect);
}

Clip& addLevelStar(const Studio& studio, Container& parent, const Rect& rect) {
    Clip& star = addClip(studio, parent, "levelstar");
    addStar(studio, star, rect);
    const double side = std::min(rect.width, rect.height);
    // The lettering stops shrinking at 14, which it reaches when the star's shorter side is about
    // 42.
    const TextStyle style{.weight = 900, .size = std::max(14.0, side * 0.33), .color = goldInk};
    addField(star, "startext", centred({rect.centre().x, rect.centre().y + side * 0.04}, side * 0.68, side / 2), style,
             "1");
    return star;
}

void drawLevelMeter(const Studio& studio, Clip& clip, const Rect& rect) {
    // The track starts just right of the star's middle, so the star, added last, covers the
    // beginning of the bar.
    const double start = rect.x + rect.height * 0.55;
    const Rect track{start, rect.y + rect.height * 0.25, rect.right() - start, rect.height * 0.58};
    const Rect bar = track.grown(-4.5);
    addPlaque(studio, clip, track);
    // A faint copy of the whole bar stays visible where the full one is cut off.
    addShape(studio, clip, meterFill(bar)).setAlpha(0.25);
    Shape& fill = addShape(studio, clip, meterFill(bar));
    addText(clip, moved(bar, rect.height * 0.15, -0.5), outlinedStyle(14, 0x06280C), "NEXT LEVEL");
    addLevelStar(studio, clip, {rect.x, rect.y, rect.height, rect.height});

    // The bar begins beneath the star, and only what shows of it is measured.
    const double hidden = rect.height * 0.2;
    clip.setTotalFrames(meterFrames);
    // The window grows evenly with the frame. With `hidden` at 10 and a bar of 210, frame 1 shows
    // 12, frame 50 shows 110 and frame 100 all of it. The motion keeps a reference to `fill`,
    // which therefore has to last as long as it.
    clip.setMotion([&fill, bar, hidden](int frame) {
        fill.setScrollWindow({bar.x, bar.y, hidden + (bar.width - hidden) * frame / meterFrames, bar.height});
    });
    clip.stop();
}

Rgb boostColor(int boost) {
    constexpr std::array<Rgb, 5> colors{0x08A5C4, 0x22A834, 0x2468E8, 0x9A2CE0, 0xEE2A2A};
    // Boosts 1 to 5 use entries 0 to 4. For any other, 0 included, `at` throws
    // `std::out_of_range`.
    return colors.at(static_cast<std::size_t>(boost - 1));
}

Shape& addBoostIcon(const Studio& studio, Container& parent, int boost, const Rect& rect) {
    const Rgb color = boostColor(boost);
    const Rgb edge = darker(color, 0.7);
    const Paint legend = Paint::down({{0.2, white}, {1, 0xFFE45C}});
    // The points reach 30.5 from the middle and their edge 1.2 more, 31.7 in all, which just fits
    // within the 32 on each side.
    Canvas canvas({-32, -32, 64, 64});
    canvas.edgedPath(starPath({}, 14, 30.5, 26.5), Paint::metal(gold), goldInk, 1.2)
        .circle({}, 24.2, edge)
        .circle({}, 23, Paint::down({{0, lighter(brighter(color, 1.3), 0.2)}, {0.55, color}, {1, darker(color, 0.35)}}))
        .ellipse({-16, -22, 32, 20}, Paint::down({{0, white, 0.6}, {1, white, 0.05}}));
    if (boost == fastBoost)
        canvas.edgedPath("M6-21L-13 4H-2L-6 21L13-5H2Z", legend, edge, 2);
    else
        canvas.lettering(numbered("", boost, "X"), {0, 10}, 29, legend, edge, 2.2);
    return addFitted(studio, parent, canvas, rect);
}

Clip& addWinBoostClip(const Studio& studio, Container& parent, std::string name, const Rect& rect) {
    Clip& clip = addClip(studio, parent, std::move(name), 5);
    // Boost and frame have the same number, so frame 1 stays empty: boost 1 is `fastBoost`, which
    // has a clip of its own.
    for (int boost = 2; boost <= 5; ++boost)
        addBoostIcon(studio, clip, boost, rect).setFrames({boost, boost});
    return clip;
}

Clip& addFastBoostClip(const Studio& studio, Container& parent, std::string name, const Rect& rect) {
    Clip& clip = addClip(studio, parent, std::move(name), 2);
    addBoostIcon(studio, clip, fastBoost, rect).setFrames({2, 2});
    return clip;
}

} // namespace zingaroo::art
