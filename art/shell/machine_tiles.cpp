/*
 * Makes the machine tiles of the lobby, in pages of two rows of four. A tile is a clip of two
 * frames with a poster button on both and a lock on the first only. Tiles of different pages
 * occupy the same places, so only one page can be shown at a time.
 */
#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

constexpr int columns = 4;
constexpr int tilesPerPage = 8;

/// The middle of a tile, toward which it shrinks when pressed.
Point placeOf(int machine) {
    // Machines count from 1. Machine 6 has index 5, so row 1 and column 1, with its middle at 315,
    // 385; machine 14 lands on the same spot, since 13 % 8 is 5 too.
    const int index = (machine - 1) % tilesPerPage;
    const int row = index / columns;
    return {145.0 + 170 * (index % columns), 201.0 + 184 * row};
}

void addLock(const Studio& studio, Container& parent, int level) {
    constexpr Rect plaque = centred({8, 4}, 112, 32);
    Container& lock = addGroup(parent);
    lock.setFrames({1, 1});
    Canvas veil(posterArea);
    const Rgb ink = inkOf(studio.theme);
    addShape(studio, lock,
             veil.box(posterArea, posterRadius, Paint::down({{0, ink, 0.34}, {0.55, ink, 0.5}, {0.8, ink, 0.16}})));
    addPlaque(studio, lock, plaque);
    addIllustration(studio, lock, "padlock", centred({plaque.x + 2, -2}, 66, 55));
    addText(lock, {plaque.x + 20, plaque.y, plaque.width - 28, plaque.height}, readoutStyle(studio.theme, 17),
            numbered("LEVEL ", level));
}

/// The first tile of a page carries the dots that tell which page is shown, so that they come and go with it.
void addPageDots(const Studio& studio, Container& firstTile, int page) {
    Canvas dots(centred({}, 52, 20));
    // The division drops a remainder, so the machine count has to be a multiple of the page size.
    // The offset of -12 centres exactly two dots.
    for (int dot = 0; dot < machineCount / tilesPerPage; ++dot) {
        const Point centre{24.0 * dot - 12, 0};
        dots.circle(centre, 8, goldInk).circle(centre, 6.8, Paint::metal(gold));
        if (dot != page)
            dots.circle(centre, 5, inkOf(studio.theme));
    }
    // Subtracting the tile's position puts the dots at 400, 484 on the stage: for the tile at 145,
    // 201 the offset is 255, 283.
    addShape(studio, firstTile, dots, {400 - firstTile.position().x, 484 - firstTile.position().y}).setTouchable(false);
}

void addMachineTile(const Studio& studio, Container& screen, int machine) {
    Clip& clip = addClip(studio, screen, numbered("slot", machine, "btn"), 2, placeOf(machine));
    clip.setHitArea(posterArea);
    Button& button = clip.addChild(std::make_shared<Button>());
    addPoster(studio, button, themeOf(machine));
    // Only the poster shrinks; the lock and the dots belong to the clip, not to the button.
    button.setRestyle(
        [&button](Button::Look look) { button.setPose(zoomed(look == Button::Look::Pressed ? 0.96 : 1)); });
    // The first machine would come out at level 0, so it is raised to 1.
    addLock(studio, clip, std::max(1, levelsPerMachine * (machine - 1)));
    if (machine % tilesPerPage == 1)
        addPageDots(studio, clip, machine / tilesPerPage);
}

} // namespace

void addMachineTiles(const Studio& studio, Container& screen) {
    for (int machine = 1; machine <= machineCount; ++machine)
        addMachineTile(studio, screen, machine);
}

} // namespace zingaroo::art
