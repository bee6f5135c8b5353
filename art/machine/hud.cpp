/*
 * Draws the control panel in a large and a small arrangement, and the boost panel that lies over
 * either. Both arrangements run through drawHud, which reads its places from a HudLayout, so a
 * control is normally moved by changing the tables and not the code. The helpers add wells,
 * captions and named fields or buttons; the names are how the game finds them, and the texts given
 * here are starting values.
 */
#include "art/machine/hud.h"

#include "art/kit/kit.h"
#include "art/machine/meters.h"

#include <array>

namespace zingaroo::art {
namespace {

/// Its foot lies below the stage.
constexpr Rect console{2, 8, 796, 180};

// Places are in the HUD clip's own coordinates. An empty `credits` means that the balance is not
// shown.
struct HudLayout {
    Rect credits, win, bet, timer;
    Rect lines, coins, payTable, boosts;
    Rect maxBet, spin, ticker;
    // The size of the pay table's caption, from which others are derived: 15 gives 14.5 there, 17
    // on the boosts button and 16 in the ticker.
    double captionSize;
};

constexpr HudLayout largeLayout{
    .credits = {17, 19, 168, 48},
    .win = {191, 19, 140, 48},
    .bet = {337, 19, 92, 48},
    .timer = {435, 19, 122, 48},
    .lines = {191, 72, 180, 48},
    .coins = {377, 72, 180, 48},
    .payTable = {16, 72, 76, 47},
    .boosts = {96, 72, 90, 47},
    .maxBet = {564, 26, 78, 88},
    .spin = {649, 19, 137, 103},
    .ticker = {68, 128, 421, 28},
    .captionSize = 15,
};

// The first row holds the win, bet, timer and boosts, the second the pay table and both steppers.
// The ticker runs above them.
constexpr HudLayout smallLayout{
    .credits = {},
    .win = {16, 44, 160, 54},
    .bet = {182, 44, 108, 54},
    .timer = {296, 43, 140, 56},
    .lines = {132, 103, 208, 56},
    .coins = {346, 103, 208, 56},
    .payTable = {14, 103, 112, 56},
    .boosts = {442, 43, 112, 56},
    .maxBet = {561, 36, 82, 110},
    .spin = {650, 25, 137, 131},
    .ticker = {20, 17, 534, 23},
    .captionSize = 19,
};

/// A value beneath its name, on a well that is already there.
void addReadout(const Studio& studio, Container& parent, const Rect& rect, std::string label, std::string name,
                std::string text) {
    // The name takes the top 42 percent and the value the rest, moved up by 2 units to close the
    // gap. At a height of 48 the name has 20.16 units and the value runs from 18.16 to 46. The
    // name's size does not go below 14, which takes effect when the height is under about 46.7.
    const double labelHeight = rect.height * 0.42;
    addText(parent, {rect.x, rect.y + 1, rect.width, labelHeight},
            labelStyle(studio.theme, std::max(14.0, rect.height * 0.3)), std::move(label));
    addField(parent, std::move(name), {rect.x + 4, rect.y + labelHeight - 2, rect.width - 8, rect.height - labelHeight},
             readoutStyle(studio.theme, rect.height * 0.52), std::move(text));
}

void addReadouts(const Studio& studio, Container& hud, const HudLayout& layout) {
    // The field has to exist in both arrangements, so the small one gets a hidden one in place of
    // a visible balance.
    if (layout.credits.empty()) {
        // The game writes this field too, but keeps only the top bar's balance current.
        addField(hud, "txtcredits", layout.win, readoutStyle(studio.theme), "0").setVisible(false);
    } else {
        const Rect& well = layout.credits;
        addWell(studio, hud, well);
        addCoin(studio, hud, {well.x + 5, well.y, 34, well.height});
        addReadout(studio, hud, {well.x + 36, well.y, well.width - 38, well.height}, "CREDITS", "txtcredits", "0");
    }
    addWell(studio, hud, layout.win);
    addReadout(studio, hud, layout.win, "WIN", "txtwin", "0");
    addWell(studio, hud, layout.bet);
    addReadout(studio, hud, layout.bet, "BET", "txtbet", "1");
    addWell(studio, hud, layout.ticker, 13);
    addField(hud, "txtmessage", inset(layout.ticker, 10, 0), {.size = layout.captionSize + 1}, "Good Luck!");
}

/// A read-out between the buttons `stem`down_btn and `stem`up_btn.
void addStepper(const Studio& studio, Container& hud, const Rect& rect, const std::string& stem, std::string label,
                std::string name, std::string text) {
    // The buttons are squares as high as the stepper, so a stepper of 180 by 48 has one of 48 at
    // either end.
    const double side = rect.height;
    addWell(studio, hud, inset(rect, 2, 1), side);
    // The read-out reaches 2 units under either button, and the buttons are added after it to lie
    // on top.
    addReadout(studio, hud, inset(rect, side - 2, 0), std::move(label), std::move(name), std::move(text));
    // The stem is the start of a button's name and need not match the label: the COINS stepper
    // uses "bet" and so gets betdown_btn and betup_btn.
    addButton(studio, hud, stem + "down_btn", {rect.x, rect.y, side, side}, {.icon = Icon::Minus});
    addButton(studio, hud, stem + "up_btn", {rect.right() - side, rect.y, side, side}, {.icon = Icon::Plus});
}

void addHourlyBonus(const Studio& studio, Container& hud, const Rect& rect) {
    // From here on, places count from the button's own corner, because the parts are added to its
    // face.
    Container& face = faceOf(addButton(studio, hud, "timerbtn", rect, {.kind = ButtonKind::Gold, .radius = 15}));
    const double height = rect.height;
    const double left = height * 0.86;
    // A line of text is 20 units high and centred on a fraction of the button's height, to the
    // right of the gift. At a height of 48 the two lines centre on 13.92 and 30.24.
    const auto line = [&](double middle) { return Rect{left, height * middle - 10, rect.width - left - 7, 20}; };
    addIllustration(studio, face, "gift", {2, -2, height * 0.9, height});
    addText(face, line(0.29), captionStyle(studio.theme, ButtonKind::Gold, height * 0.292), "HOURLY");
    addField(face, "bonustime", line(0.63), captionStyle(studio.theme, ButtonKind::Gold, height * 0.4), "00:00");
}

void addFreeSpinSign(const Studio& studio, Container& hud, const Rect& rect) {
    Clip& sign = addClip(studio, hud, "fspinning");
    // The sign starts hidden and takes effect when the game shows it.
    sign.setVisible(false);
    addPlaque(studio, sign, rect, 22);
    Canvas light(rect);
    light.ellipse(rect.grown(-5), Paint::glow(brighter(studio.theme.panelLight, 1.5), 1))
        .rays(rect.grown(-5), 16, studio.theme.accent, 0.45);
    addShape(studio, sign, light);
    addSymbol(studio, sign, studio.theme, freeSpinSymbol, {rect.x + 8, rect.y, 96, rect.height}, SymbolRibbon::Omitted);
    addText(sign, {rect.x + 102, rect.y - 2, rect.width - 110, rect.height}, headingStyle(studio.theme, 35),
            "Free\nSpins");
}

void addSpinControls(const Studio& studio, Container& hud, const HudLayout& layout) {
    const Rect& spin = layout.spin;
    // The sign covers the places of both buttons together: in the large layout they unite to 222
    // by 103 at {564, 19}. It is added before them, and so lies beneath them.
    addFreeSpinSign(studio, hud, layout.maxBet.united(spin));
    addButton(studio, hud, "betmax_btn", layout.maxBet, {.caption = "MAX\nBET", .captionSize = 21, .radius = 22});
    addButton(studio, hud, "spin_btn", spin,
              {.kind = ButtonKind::Spin, .caption = "SPIN", .captionSize = 42, .radius = 38});
    // The indicators come after the spin button to lie over its upper corners. In the large layout
    // they begin at y = 5, which is 3 above the console; drawBoostPanel makes its panel taller by
    // the same 3.
    addWinBoostClip(studio, hud, "boostInfo", {spin.right() - 38, spin.y - 14, 48, 48});
    addFastBoostClip(studio, hud, "spinSpeed", {spin.x - 10, spin.y - 14, 48, 48});
}

void drawHud(const Studio& studio, Clip& clip, const HudLayout& layout) {
    clip.setTotalFrames(3);
    // The panel has to come first, because the rest of the HUD lies on it.
    addPanel(studio, clip, console, 26);
    addReadouts(studio, clip, layout);
    addStepper(studio, clip, layout.lines, "payline", "LINES", "txtpaylines", "1/5");
    addStepper(studio, clip, layout.coins, "bet", "COINS", "txtcoins", "1");
    addButton(
        studio, clip, "paytable_btn", layout.payTable,
        {.kind = ButtonKind::Gold, .caption = "PAY\nTABLE", .captionSize = layout.captionSize - 0.5, .radius = 15});
    addButton(studio, clip, "boosts_btn", layout.boosts,
              {.caption = "BOOSTS", .captionSize = layout.captionSize + 2, .radius = 15});
    addHourlyBonus(studio, clip, layout.timer);
    addSpinControls(studio, clip, layout);
}

// One button of the boost panel. `button`, `icon` and `count` are names for the game to look up;
// `caption` is what the player reads.
struct BoostChoice {
    // Either a multiplier of wins or fastBoost, which decides the kind of indicator in
    // addBoostChoice.
    int boost;
    const char* button;
    const char* icon;
    const char* count;
    const char* caption;
};

/// `onmark`, which the game shows on a boost that is switched on.
void addOnMark(const Studio& studio, Container& face, const Rect& whole) {
    // `whole` begins at the button's own corner, so a centre at y = 0 puts the tag astride the top
    // edge.
    const Rect tag = centred({whole.centre().x, 0}, 46, 22);
    Container& mark = addGroup(face, "onmark");
    // The tag and its ink reach 12 units above the button, so the canvas needs a margin greater
    // than that.
    Canvas canvas(whole.grown(13));
    canvas.boxOutline(whole.grown(-1.5), 17, Paint::down({{0, white}, {0.4, paleGold}, {1, gold}}), 6)
        .box(tag.grown(1), 12, goldInk)
        .box(tag, 11, Paint::down({{0, paleGold}, {1, gold}}));
    addShape(studio, mark, canvas);
    addText(mark, tag, captionStyle(studio.theme, ButtonKind::Gold, 16), "ON");
}

void addBoostChoice(const Studio& studio, Container& panel, const Rect& rect, const BoostChoice& choice) {
    Container& face = faceOf(addButton(studio, panel, choice.button, rect, {.radius = 18}));
    const Rect icon{8, 9, 56, 56};
    if (choice.boost == fastBoost)
        addFastBoostClip(studio, face, choice.icon, icon);
    else
        addWinBoostClip(studio, face, choice.icon, icon);
    // The count fills the space beside the icon and stops 10 units short of the edge. On a face
    // 124 wide it runs from 65 to 114.
    const Rect count{icon.right() + 1, 14, rect.width - icon.right() - 11, 46};
    addWell(studio, face, count, 9);
    addReadout(studio, face, count, "LEFT", choice.count, "0");
    addText(face, {6, 64, rect.width - 12, 20}, captionStyle(studio.theme, ButtonKind::Ordinary, 16), choice.caption);
    addOnMark(studio, face, sizeOf(rect));
}

} // namespace

void drawLargeHud(const Studio& studio, Clip& clip) {
    drawHud(studio, clip, largeLayout);
    // The switch ends at x = 61, just before the ticker that starts at 68.
    addMuteSwitch(studio, clip, {17, 123, 44, 36});
}

void drawSmallHud(const Studio& studio, Clip& clip) {
    drawHud(studio, clip, smallLayout);
}

void drawBoostPanel(const Studio& studio, Clip& clip) {
    constexpr std::array<BoostChoice, 5> choices{{
        {2, "b2xbtn", "bi2x", "bc2x", "WINS ×2"},
        {3, "b3xbtn", "bi3x", "bc3x", "WINS ×3"},
        {4, "b4xbtn", "bi4x", "bc4x", "WINS ×4"},
        {5, "b5xbtn", "bi5x", "bc5x", "WINS ×5"},
        {fastBoost, "fastbtn", "biFast", "bcfast", "FAST SPINS"},
    }};
    // Taller than the control panel, to cover the indicators that stand out of it.
    addPanel(studio, clip, inset(console, 0, -3), 26);
    addText(clip, {24, 16, 150, 38}, aligned(headingStyle(studio.theme, 30), Align::Left), "Boosts");
    addText(clip, {150, 18, 570, 30}, bodyStyle(17), "Tap a boost to switch it on or off. Each paid spin uses one.");
    // The number of choices sets the width of the columns, so another entry makes the buttons
    // narrower without a change here.
    for (int index = 0; const BoostChoice& choice : choices)
        addBoostChoice(studio, clip, columnOf({16, 62, 640, 95}, index++, std::ssize(choices), 5), choice);
    // The name is the same as that of the HUD's boosts button, so a lookup has to start from the
    // right clip.
    addButton(studio, clip, "boosts_btn", {666, 74, 118, 82},
              {.kind = ButtonKind::Primary, .caption = "GET\nMORE", .captionSize = 23, .radius = 22});
    // The button ends at y = 66 and GET MORE begins at 74, so a margin of 4 uses half of the gap
    // between them.
    addButton(studio, clip, "closebtn", {736, 18, 48, 48},
              {.kind = ButtonKind::Alert, .icon = Icon::Close, .hitMargin = 4});
}

} // namespace zingaroo::art
