/*
 * Builds a machine's poster as a stack: shadow, backdrop, spotlight, wild symbol, mount, logo. The
 * order matters, since the mount has to cover the square corners and lower edge of the scene and
 * the foot of the wild, while the logo must stay clear above it.
 */
#include "art/kit/poster.h"

#include "art/kit/showcase.h"
#include "art/kit/symbols.h"

namespace zingaroo::art {
namespace {

// The rim of the mount is 7 wide and so overlaps this window by 2, which leaves no gap between
// them.
constexpr Rect window = inset(posterArea, 5, 5);
constexpr Rect scene{window.x, window.y, window.width, 132};

/// Fades the scene into the machine's colour beneath the logo, and hides its square corners under a rim.
Canvas mountOf(const Theme& machine) {
    // Runs from 20 to 82. The colour is solid at 0.42 of that, at about 46, so the scene's lower
    // edge at 50 cannot show.
    const Rect foot{window.x, scene.bottom() - 30, window.width, window.bottom() - scene.bottom() + 30};
    Canvas canvas(posterArea.grown(1));
    canvas.box(foot, 0, Paint::down({{0, machine.panel, 0}, {0.42, machine.panel}, {1, machine.panelLight}}))
        .boxOutline(posterArea.grown(-3.5), posterRadius - 3.5, goldInk, 7)
        .boxOutline(posterArea.grown(-3.2), posterRadius - 3.2, Paint::metal(gold), 4.4)
        .sparkle({posterArea.x + 9, posterArea.y + 8}, 8);
    return canvas;
}

} // namespace

Container& addPoster(const Studio& studio, Container& parent, const Theme& machine) {
    Container& poster = addGroup(parent);
    poster.setCacheAsBitmap(true);
    Canvas shadow(posterArea.grown(10));
    addShape(studio, poster, shadow.softBox(moved(posterArea, 0, 3), posterRadius, 6, black, 0.7));

    Shape& backdrop = addPicture(studio, poster, machine.file("backdrop.svg"), scene);
    // `addPicture` has fitted the backdrop without distortion. This replaces its place and scale
    // so that it fills the scene: 0.1875 across and 0.22 down, which counts on a picture drawn for
    // the whole stage from 0, 0.
    backdrop.setPosition(scene.topLeft());
    backdrop.setScale(scene.width / wholeStage.width, scene.height / wholeStage.height);
    addSpotlight(studio, poster, scene, paleGold);
    addPicture(studio, poster, machine.file(numbered("symbol", wildSymbol, ".svg")), centred({0, -18}, 146, 124));
    addShape(studio, poster, mountOf(machine));
    addPicture(studio, poster, machine.file("logo.svg"), centred({0, 53}, 150, 58));
    return poster;
}

} // namespace zingaroo::art
