/*
 * Lays out the lobby over its own copy of the hall: a veil and small print, the logo, the machine
 * tiles, the level meter and credits, and the buttons around them. The order of the calls in
 * `addLobby` is the stacking order, so the hall, which covers the stage, has to come first.
 * `addHall` also serves other parts of the main screen, under another name or none.
 */
#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

// Shared by the plaque in the bevel and the `account` field, which is a child of the screen
// itself; moving this moves both.
constexpr Rect accountPlace{566, 30, 112, 50};

/// What lies between the hall and the controls: a veil that sets off the tiles, and the small print.
void addBevel(const Studio& studio, Container& screen) {
    constexpr Rect tiles{70, 120, 660, 344};
    constexpr Rect smallPrint{216, 570, 368, 24};
    Clip& bevel = addClip(studio, screen, "bevel");
    bevel.setTouchable(false);
    // The canvas reaches 24 beyond the tiles to give the veil's soft edge room to fade out.
    Canvas veil(tiles.grown(24));
    addShape(studio, bevel, veil.softBox(tiles, 20, 22, inkOf(studio.theme), 0.45));
    addPlaque(studio, bevel, accountPlace, 16);
    addIcon(studio, bevel, Icon::Person, {accountPlace.x + 10, accountPlace.y + 11, 28, 28}, studio.theme.accent);
    Canvas strip(smallPrint);
    addShape(studio, bevel, strip.box(smallPrint, 12, {inkOf(studio.theme), 0.8}));
    addText(bevel, smallPrint, bodyStyle(14), "Played for virtual credits. No real money can be won.");
}

// The clip stands at 14, 8 and the meter is drawn from its origin, so its right edge is at 14 +
// 220 = 234. The credits plaque below ends there too: 18 + 22 + 194 = 234.
void addMeter(const Studio& studio, Container& screen) {
    Clip& meter = addClip(studio, screen, "levelmeter", 1, {14, 8});
    meter.setLibraryName("levelmeter_lobbymc");
    drawLevelMeter(studio, meter, {0, 0, 220, 54});
}

void addCredits(const Studio& studio, Container& screen) {
    Clip& credits = addClip(studio, screen, "creditsbtn", 1, {18, 60});
    addPlaque(studio, credits, {22, 5, 194, 36});
    addCoin(studio, credits, {2, 1, 44, 44});
    addField(credits, "txtcredits", {50, 5, 154, 36}, readoutStyle(studio.theme), "Credits");
}

/// A wide button whose picture stands out over its left end.
void addFeatureButton(const Studio& studio, Container& screen, std::string name, const Rect& rect, ButtonKind kind,
                      std::string_view picture, std::string caption) {
    // The button is made without a caption, and picture and text are put on its face. The picture
    // starts 6 left of the corner and 12 above it. The text runs from 66 to 10 before the right
    // edge, 66 to 182 for a width of 192, so a button has to be well over 76 wide.
    Container& face = faceOf(addButton(studio, screen, std::move(name), rect, {.kind = kind, .radius = 20}));
    addIllustration(studio, face, picture, {-6, -12, 80, 68});
    addText(face, {66, 0, rect.width - 76, rect.height - 4}, captionStyle(studio.theme, kind, 20), std::move(caption));
}

/// The game fits the remote banner into its scroll window.
void addBannerHolder(const Studio& studio, Container& screen) {
    // The window covers 240 to 560 across and 494 to 564 down, which fits between the two foot
    // buttons and above the small print at 570.
    Clip& holder = addClip(studio, screen, "bannerHolder", 1, {240, 494});
    holder.setLibraryName("slotmclibrary");
    holder.setScrollWindow({0, 0, 320, 70});
    holder.setTouchable(false);
}

} // namespace

void addHall(const Studio& studio, Container& screen, std::string name) {
    addPicture(studio, addClip(studio, screen, std::move(name)), studio.theme.file("backdrop.svg"), wholeStage);
}

void addLobby(const Studio& studio, Container& screen) {
    addHall(studio, screen, "bg");
    addBevel(studio, screen);
    addPicture(studio, addClip(studio, screen, "logo"), studio.theme.file("logo.svg"), logoPlace);
    addMachineTiles(studio, screen);
    addMeter(studio, screen);
    // The arrows mirror each other about x = 400, as (769 + 31) / 2 shows, and stand level with
    // the middle of the tile area, 120 + 344 / 2 = 292.
    addButton(studio, screen, "right", centred({769, 292}, 48, 76),
              {.kind = ButtonKind::Gold, .icon = Icon::Right, .hitMargin = 6});
    addButton(studio, screen, "left", centred({31, 292}, 48, 76),
              {.kind = ButtonKind::Gold, .icon = Icon::Left, .hitMargin = 6});
    addButton(studio, screen, "gearbtn", {684, 30, 50, 50}, {.icon = Icon::Gear, .hitMargin = 2});
    // Added after the bevel so that the text lies on the plaque, and moved 15 to the right to make
    // room for the person icon.
    addField(screen, "account", moved(inset(accountPlace, 22, 5), 15, 0), readoutStyle(studio.theme, 15),
             "Not\nlogged in");
    addButton(studio, screen, "exitbtn", {740, 30, 50, 50},
              {.kind = ButtonKind::Alert, .icon = Icon::Power, .hitMargin = 2});
    addCredits(studio, screen);
    addFeatureButton(studio, screen, "upgradebtn", {592, 498, 192, 60}, ButtonKind::Primary, "crown", "UPGRADE");
    addBannerHolder(studio, screen);
    addFeatureButton(studio, screen, "gotourney", {16, 498, 192, 60}, ButtonKind::Ordinary, "trophy", "LEADERS");
}

} // namespace zingaroo::art
