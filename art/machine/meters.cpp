/*
 * Draws the meters and bars around the reels: jackpot, level, home button, store bar, top bar and
 * mute switch. Parts that are planned on the stage are converted with seenFrom, because their
 * clips lie elsewhere. Flat buttons pass through reachable, which enlarges what can be tapped
 * without changing what is seen. Texts that lie over a button are added after it and let taps
 * through.
 */
#include "art/machine/meters.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"

namespace zingaroo::art {
namespace {

constexpr double fingerSize = 44;
constexpr Rgb jackpotRed = 0xB80F26;

/// All that there is room for around the store bar's buttons, at the foot of the stage.
constexpr double barReach = 38;

/// Lets a button that has to be flat take a whole finger, or as much of one as `reach`.
Button& reachable(Button& button, double reach = fingerSize) {
    // The width and centre stay, and the height is raised if it is below `reach`: a button 30 high
    // with a reach of 38 gains 4 above and 4 below. A taller one keeps its height.
    const Rect area = button.touchBounds();
    button.setHitArea(centred(area.centre(), area.width, std::max(area.height, reach)));
    return button;
}

/// The game shows and hides a sale's buttons and texts one by one, so each text lies beside its button, not in it.
void addSaleText(const Studio& studio, Container& bar, std::string name, const Rect& rect, std::string text) {
    // The size follows the height up to a limit: 30 gives 17.4, while 44 would give 25.52 and is
    // held at 22.
    const TextStyle style = captionStyle(studio.theme, ButtonKind::Alert, std::min(rect.height * 0.58, 22.0));
    // The text lies over its button, so it must not take the tap that is meant for it.
    addField(bar, std::move(name), moved(rect, 0, -1.5), style, std::move(text)).setTouchable(false);
}

void addBuyButton(const Studio& studio, Container& bar, const Rect& rect) {
    Container& face =
        faceOf(reachable(addButton(studio, bar, "buybtn", rect, {.kind = ButtonKind::Primary}), barReach));
    // Sizes follow the height, so one function serves the store bar's button of 30 and the top
    // bar's of 44.
    const double coin = rect.height * 0.74;
    addCoin(studio, face, {rect.height * 0.16, -0.5, coin, rect.height});
    addText(face, {coin + 4, -1.5, rect.width - coin - 12, rect.height},
            captionStyle(studio.theme, ButtonKind::Primary, rect.height * 0.52), "BUY COINS");
}

/// A row of lit bulbs along each long side.
void drawBulbs(Canvas& canvas, const Rect& rect) {
    // The bulbs are about 15 apart, stretched so that the last one falls on the end. A width of
    // 184 gives 12 gaps of 15.33 and 13 bulbs a side. The width must be at least 15, since the
    // number of gaps is a divisor below.
    const int gaps = static_cast<int>(rect.width / 15);
    for (int bulb = 0; bulb <= gaps; ++bulb) {
        for (const double y : {rect.y, rect.bottom()}) {
            const Point centre{rect.x + rect.width * bulb / gaps, y};
            canvas.circle(centre, 5.5, Paint::glow(gold, 0.9)).circle(centre, 2, bulb % 2 == 0 ? white : paleGold);
        }
    }
}

} // namespace

void drawJackpotMeter(const Studio& studio, Clip& clip) {
    // On the clip this is {-134, 19, 224, 64}, the stage rectangle less the jackpot's origin.
    const Rect sign = seenFrom(jackpotOrigin, {564, 22, 224, 64});
    addPanel(studio, clip, sign, 22, 4);
    // The glow of the bulbs reaches 3 units beyond the sign's edge, which the margin of 4 has room
    // for.
    Canvas bulbs(sign.grown(4));
    drawBulbs(bulbs, inset(sign, 20, 2.5));
    addShape(studio, clip, bulbs);
    const Rect well{sign.x + 12, sign.y + 20, sign.width - 24, 34};
    addWell(studio, clip, well, 14);
    addCoin(studio, clip, {well.x + 4, well.y, 27, well.height});
    addField(clip, "proscore", {well.x + 32, well.y - 1, well.width - 42, well.height}, amountStyle(27), "100");
    // The ribbon lies across the sign's top edge and is added after the bulbs, to cover those in
    // the middle.
    const Rect band = centred({sign.centre().x, sign.y - 1}, 132, 28);
    addRibbon(studio, clip, band, jackpotRed);
    addText(clip, moved(band, 0, -0.5), amountStyle(20), "JACKPOT");
}

void drawMachineLevelMeter(const Studio& studio, Clip& clip) {
    drawLevelMeter(studio, clip, seenFrom(holderOrigin, {10, 0, 227, 52}));
    clip.setTouchable(false);
}

void drawHomeButton(const Studio& studio, Clip& clip) {
    constexpr Rect area{-25, -3, 174.8, 40};
    Button& button = addButton(studio, clip, {}, area, {.caption = "LOBBY", .icon = Icon::Home, .captionSize = 19});
    // The button's bounds count from its own corner, so they are moved by the area's origin to
    // suit the clip. The height of 40 grows to 44, which reaches from y = -5 to 39 there.
    clip.setHitArea(moved(reachable(button).touchBounds(), area.x, area.y));
}

void drawStoreBar(const Studio& studio, Clip& clip) {
    constexpr Rect bar = storeBarArea;
    // The offer ends at x = 202 and the pair of sale buttons at 204, so the pair covers it
    // completely.
    constexpr Rect offer{bar.x, bar.y, 150, bar.height};
    constexpr Rect sale{bar.x, bar.y, 76, bar.height};
    constexpr Rect countdown = moved(sale, sale.width, 0);
    addWell(studio, clip, inset(bar, 2, 2), 13);
    addText(clip, inset(offer, 8, 0), labelStyle(studio.theme), "Need more credits?");
    // The sale's two buttons meet, so that they hide the text beneath.
    for (const auto& [name, rect] : {std::pair{"salebtn", sale}, {"saletbtn", countdown}})
        reachable(addButton(studio, clip, name, rect, {.kind = ButtonKind::Alert, .radius = 9}), barReach);
    addSaleText(studio, clip, "saletxt", sale, "SALE!");
    addSaleText(studio, clip, "salettxt", countdown, "60:00");
    addBuyButton(studio, clip, {countdown.right() + 1, bar.y, bar.right() - countdown.right() - 1, bar.height});
}

void drawTopBar(const Studio& studio, Clip& clip) {
    const Theme& theme = studio.theme;
    // The panel starts 30 units above the stage, which keeps its upper corners out of sight.
    addPanel(studio, clip, {256, -30, 288, 126}, 26);
    constexpr Rect balance{272, 4, 256, 36};
    addWell(studio, clip, balance, 18);
    addCoin(studio, clip, {balance.x + 3, balance.y, 32, balance.height});
    // The shift to the right makes room for the coin: the field begins at x = 312, and the coin
    // ends at 307.
    addField(clip, "txtcredits", moved(inset(balance, 26, 0), 14, 0), readoutStyle(theme, 28), "0");

    Clip& store = addClip(studio, clip, "buycoins");
    addBuyButton(studio, store, {286, 43, 228, 44});
    constexpr Rect sale{62, 48, 175, 44};
    addButton(studio, store, "salebtn", sale, {.kind = ButtonKind::Alert});
    // Here both texts share one wide button, unlike in the store bar, where the countdown has a
    // button of its own.
    addSaleText(studio, store, "saletxt", {sale.x + 14, sale.y, 76, sale.height}, "SALE!");
    addSaleText(studio, store, "salettxt", {sale.x + 88, sale.y, 74, sale.height}, "60:00");

    Clip& jackpot = addClip(studio, clip, "jackpot");
    constexpr Rect plaque{552, 2, 240, 33};
    addPlaque(studio, jackpot, plaque);
    addText(jackpot, {plaque.x + 12, plaque.y, 80, plaque.height}, labelStyle(theme, 16), "JACKPOT");
    addField(jackpot, "jpinfo", {plaque.x + 92, plaque.y - 0.5, 138, plaque.height}, amountStyle(22), "100");

    addMuteSwitch(studio, clip, {554, 38, 54, 52});
}

void addMuteSwitch(const Studio& studio, Container& parent, const Rect& rect) {
    Clip& toggle = addClip(studio, parent, "muteMc", 2);
    reachable(addButton(studio, toggle, {}, rect, {.icon = Icon::SoundOn})).setFrames({1, 1});
    reachable(addButton(studio, toggle, {}, rect, {.kind = ButtonKind::Alert, .icon = Icon::SoundOff}))
        .setFrames({2, 2});
    // The switch has one hit area for both frames, at least a finger high, so the place to tap
    // stays the same when the sound is switched.
    toggle.setHitArea(centred(rect.centre(), rect.width, std::max(rect.height, fingerSize)));
}

} // namespace zingaroo::art
