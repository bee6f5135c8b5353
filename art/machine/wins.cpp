/*
 * Draws the win dialogs from one table of designs, with a row for each grade. A dialog has three
 * layers: a sunburst, a banner with stars, ribbon and treasure, and the text field of the amount.
 * The banner is built around its own origin, so a single pose can zoom it in place, while the
 * field must be moved to stay centred. One motion callback works out size, place and opacity of
 * the layers from the frame number alone.
 */
#include "art/machine/wins.h"

#include "art/kit/kit.h"

#include <array>

namespace zingaroo::art {
namespace {

constexpr int dialogFrames = 60;
constexpr int poppedFrame = 9;
// The last frame on which the dialog is fully opaque.
constexpr int fadingFrame = 54;

struct WinDesign {
    const char* title;
    Rgb ribbon;
    /// The smaller ones lie low, and leave the middle row to be seen.
    Rect plaque;
    int stars;
    const char* treasure; ///< The illustration at each end.
    // At 0 the sunburst stays empty, without rays or sparkles.
    double rayOpacity;
};

// The grade's numeric value is the index, so the rows must keep the order of WinGrade.
constexpr std::array<WinDesign, 6> designs{{
    {"You Win!", 0x148A30, centred({400, 372}, 196, 60), 0, "coin", 0},
    {"Good Spin!", 0x1468D0, centred({400, 374}, 232, 66), 1, "coins1", 0},
    {"4 of a Kind!", 0x07808E, centred({400, 376}, 268, 73), 2, "coins2", 0},
    {"Big Win!", 0xD85404, centred({400, 334}, 308, 82), 3, "coins3", 0.7},
    {"5 of a Kind!", 0x8A24D4, centred({400, 326}, 352, 92), 5, "coins5", 0.85},
    {"Mega Win!", 0xDC1438, centred({400, 326}, 410, 106), 7, "coins6", 1},
}};

void addTreasure(const Studio& studio, Container& body, const Rect& plaque, const WinDesign& design) {
    const double size = plaque.height * (design.stars == 0 ? 0.85 : 1.5);
    for (const double side : {-1.0, 1.0}) {
        addIllustration(studio, body, design.treasure,
                        centred({side * (plaque.right() + size * 0.1), size * 0.04}, size, size));
    }
}

/// An arch of stars over the ribbon, the largest in the middle.
void addStars(const Studio& studio, Container& body, const Rect& band, int stars) {
    for (int star = 0; star < stars; ++star) {
        // Three stars get the places -1, 0 and 1, and sizes of 0.81, 0.92 and 0.81 of the band's
        // height. A smaller star is raised less, which bends the row into an arch.
        const double place = star - (stars - 1) / 2.0;
        const double size = band.height * (0.92 - 0.11 * std::abs(place));
        addStar(studio, body, centred({place * band.height * 0.74, band.y - size * 0.34}, size, size));
    }
}

void addBanner(const Studio& studio, Container& body, const WinDesign& design) {
    const Rect plaque = centred({}, design.plaque.width, design.plaque.height);
    const double height = plaque.height * 0.82 - 8;
    // The plaque is centred on 0, so 0.86 of its left edge and of its width keep the band centred
    // too. The band overlaps the plaque's top by 14 percent of its own height.
    const Rect band{plaque.x * 0.86, plaque.y - height * 0.86, plaque.width * 0.86, height};
    const double radius = plaque.height * 0.36;
    const double rim = plaque.height / 13;

    Canvas canvas(plaque.grown(16));
    // The boxes go from the outside in, each covering the middle of the one before. The radius
    // shrinks by as much as the box does, so the rims keep an even width round the corners.
    canvas.softBox(plaque, radius, 14, black, 0.75)
        .box(plaque, radius, goldInk)
        .box(plaque.grown(-1), radius - 1, Paint::metal(gold))
        .box(plaque.grown(-rim - 1), radius - rim - 1, goldInk)
        .box(plaque.grown(-rim - 2), radius - rim - 2,
             Paint::down({{0, darker(design.ribbon, 0.85)}, {0.6, darker(design.ribbon, 0.55)}, {1, design.ribbon}}))
        .sparkle({plaque.x * 0.6, plaque.bottom() - rim / 2}, 11)
        .sparkle({plaque.right() * 0.5, plaque.bottom() - rim / 2}, 8);
    addShape(studio, body, canvas);
    // Stars come before the ribbon, which hides their lower parts.
    addStars(studio, body, band, design.stars);
    addRibbon(studio, body, band, design.ribbon);
    addTreasure(studio, body, plaque, design);
    TextStyle title = headingStyle(studio.theme, height * 0.74);
    title.lowerColor = 0xFFE45C;
    title.outlineColor = darker(design.ribbon, 0.72);
    addText(body, moved(inset(band, 6, 0), 0, -title.depth), title, design.title);
}

Canvas sunburst(const WinDesign& design) {
    const Rect area = centred({0, -design.plaque.height * 0.4}, design.plaque.width * 1.6, design.plaque.height * 3.7);
    Canvas canvas(area);
    if (design.rayOpacity > 0) {
        canvas.rays(area, 22, 0xFFD83C, design.rayOpacity);
        for (int glint = 0; glint < 2 * design.stars; ++glint) {
            // 3.8 is about a quarter of 11.3 ahead of 1, so the sparkles lie on an ellipse, and
            // each step of 3 carries them a little over a quarter of the way round.
            canvas.sparkle({area.width * 0.4 * wave(glint * 3 + 1, 11.3),
                            area.centre().y + area.height * 0.42 * wave(glint * 3 + 3.8, 11.3)},
                           8 + 3 * (glint % 3));
        }
    }
    return canvas;
}

} // namespace

void drawWinDialog(const Studio& studio, Clip& clip, WinGrade grade) {
    const WinDesign& design = designs.at(static_cast<std::size_t>(grade));
    const Point centre = design.plaque.centre();
    const Rect number = inset(sizeOf(design.plaque), design.plaque.height * 0.7 - 16, 0);

    Shape& light = addShape(studio, clip, sunburst(design), centre);
    Container& banner = addGroup(clip, {}, centre);
    addBanner(studio, banner, design);
    banner.setCacheAsBitmap(true);
    TextField& amount = addField(clip, "winvaluetxt", number, amountStyle(number.height * 0.64), "0");
    // Must follow the last child added; it leaves frame 1, where the clip stops, empty.
    for (const auto& child : clip.children())
        child->setFrames({2, dialogFrames});

    clip.setTotalFrames(dialogFrames);
    clip.setTouchable(false);
    // The layers are held by reference, but `centre` and `number` are locals of this function and
    // must be copied.
    clip.setMotion([&light, &banner, &amount, centre, number](int frame) {
        const Pose pose = popIn(progress(frame, 1, poppedFrame));
        // Ending one frame past the last leaves a seventh of the opacity on frame 60.
        const double left = 1 - progress(frame, fadingFrame, dialogFrames + 1);
        banner.setPose(pose);
        amount.setPose(pose);
        // The field zooms from its top left corner, so its place follows the zoom: at 0.5, a width
        // of 200 starts 50 left of the centre.
        amount.setPosition({centre.x - pose.zoomX * number.width / 2, centre.y - pose.zoomY * number.height / 2});
        banner.setAlpha(left);
        amount.setAlpha(left);
        // The light waits for the banner to settle, so that no frame bears the cost of both.
        light.setAlpha(progress(frame, poppedFrame - 1, poppedFrame + 3) * left);
    });
    clip.stop();
}

} // namespace zingaroo::art
