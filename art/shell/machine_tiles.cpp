#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

constexpr int columns = 4;
constexpr int tilesPerPage = 8;
constexpr int levelsPerMachine = 3;

// A tile is drawn around its middle, so that it shrinks toward it when pressed.
constexpr Rect tile = centred({}, 160, 174);
constexpr double radius = 15;
constexpr Rect window = inset(tile, 5, 5);
constexpr Rect scene{window.x, window.y, window.width, 132};

Point placeOf(int machine) {
    const int index = (machine - 1) % tilesPerPage;
    const int row = index / columns;
    return {145.0 + 170 * (index % columns), 201.0 + 184 * row};
}

/// Fades the scene into the machine's colour beneath the logo, and hides its square corners under a rim.
Canvas mountOf(const Theme& machine) {
    const Rect foot{window.x, scene.bottom() - 30, window.width, window.bottom() - scene.bottom() + 30};
    Canvas canvas(tile.grown(1));
    canvas.box(foot, 0, Paint::down({{0, machine.panel, 0}, {0.42, machine.panel}, {1, machine.panelLight}}))
        .boxOutline(tile.grown(-3.5), radius - 3.5, goldInk, 7)
        .boxOutline(tile.grown(-3.2), radius - 3.2, Paint::metal(gold), 4.4)
        .sparkle({tile.x + 9, tile.y + 8}, 8);
    return canvas;
}

void addPoster(const Studio& studio, Container& parent, const Theme& machine) {
    Container& poster = addGroup(parent);
    poster.setCacheAsBitmap(true);
    Canvas shadow(tile.grown(10));
    addShape(studio, poster, shadow.softBox(moved(tile, 0, 3), radius, 6, black, 0.7));

    Shape& backdrop = addPicture(studio, poster, machine.file("backdrop.svg"), scene);
    backdrop.setPosition(scene.topLeft());
    backdrop.setScale(scene.width / wholeStage.width, scene.height / wholeStage.height);
    addSpotlight(studio, poster, scene, paleGold);
    addPicture(studio, poster, machine.file(numbered("symbol", wildSymbol, ".svg")), centred({0, -18}, 146, 124));
    addShape(studio, poster, mountOf(machine));
    addPicture(studio, poster, machine.file("logo.svg"), centred({0, 53}, 150, 58));
}

void addLock(const Studio& studio, Container& parent, int level) {
    constexpr Rect plaque = centred({8, 4}, 112, 32);
    Container& lock = addGroup(parent);
    lock.setFrames({1, 1});
    Canvas veil(tile);
    const Rgb ink = inkOf(studio.theme);
    addShape(studio, lock, veil.box(tile, radius, Paint::down({{0, ink, 0.34}, {0.55, ink, 0.5}, {0.8, ink, 0.16}})));
    addPlaque(studio, lock, plaque);
    addIllustration(studio, lock, "padlock", centred({plaque.x + 2, -2}, 66, 55));
    addText(lock, {plaque.x + 20, plaque.y, plaque.width - 28, plaque.height}, readoutStyle(studio.theme, 17),
            numbered("LEVEL ", level));
}

/// The first tile of a page carries the dots that tell which page is shown, so that they come and go with it.
void addPageDots(const Studio& studio, Container& firstTile, int page) {
    Canvas dots(centred({}, 48, 16));
    for (int dot = 0; dot < machineCount / tilesPerPage; ++dot) {
        const Point centre{20.0 * dot - 10, 0};
        dots.circle(centre, 6, goldInk).circle(centre, 4.6, dot == page ? Paint::metal(gold) : studio.theme.button);
    }
    addShape(studio, firstTile, dots, {400 - firstTile.position().x, 484 - firstTile.position().y}).setTouchable(false);
}

void addMachineTile(const Studio& studio, Container& screen, int machine) {
    Clip& clip = addClip(studio, screen, numbered("slot", machine, "btn"), 2, placeOf(machine));
    clip.setHitArea(tile);
    Button& button = clip.addChild(std::make_shared<Button>());
    addPoster(studio, button, themeOf(machine));
    button.setRestyle(
        [&button](Button::Look look) { button.setPose(zoomed(look == Button::Look::Pressed ? 0.96 : 1)); });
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
