/*
 * Draws the pick game and the match-pairs game, and the card back and prize labels that go with
 * cards. Both games start from `drawGameScene`, which lays down the scene and sets up five frames,
 * and then put their items on top. Frame ranges decide what is present: the hint through play, the
 * Continue button at the result. Moving parts are driven by callbacks that hold references to
 * their siblings, so those must stay in the tree.
 */
#include "art/machine/bonus_games.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"
#include "art/machine/reels.h"

namespace zingaroo::art {
namespace {

constexpr int playFrame = 4;
constexpr int resultFrame = 5;

constexpr int pickItems = 8;
constexpr double pickZoom = 1.2;
constexpr int openFrame = 14;

constexpr int cardCount = 15;
/// Larger than a symbol, so that a card's back hides all of it.
constexpr Rect card = inset(symbolCell, -3, -3);
/// Five cards to a row would reach over the decoration at the sides of the scene at full size.
constexpr double cardScale = 0.9;

/// The origin of the item with that index, in a grid that is centred between the prompt and the Continue button.
Point itemPosition(int index, int columns, int rows, Point pitch, double scale = 1) {
    const int row = index / columns;
    const Point centre{400 + (index % columns - (columns - 1) / 2.0) * pitch.x,
                       320 + (row - (rows - 1) / 2.0) * pitch.y};
    return centred(centre, symbolCell.width * scale, symbolCell.height * scale).topLeft();
}

void drawGameScene(const Studio& studio, Clip& clip, std::string title, std::string hint) {
    addPicture(studio, clip, studio.theme.file("bonus.svg"), wholeStage);
    // The prompt ends above the level dialog, which opens together with the match-pairs game.
    const Rect board{150, 26, 500, 82};
    addPanel(studio, clip, board, 24);
    // The text area runs from 50 to 100, just below the ribbon, whose band ends at 48.
    addField(clip, "txtprizemessage", moved(inset(board, 18, 16), 0, 8), bodyStyle(20), "Good luck!");
    const Rect band = centred({400, 26}, 340, 44);
    addRibbon(studio, clip, band, studio.theme.button);
    addText(clip, moved(band, 0, -2), headingStyle(studio.theme, 31), std::move(title));

    const Rect foot = centred({400, 556}, 520, 42);
    Container& help = addGroup(clip);
    // Leaves with the last frame, when the Continue button takes the same spot.
    help.setFrames({1, playFrame});
    addPlaque(studio, help, foot);
    addField(help, "hinttxt", inset(foot, 16, 0), {.size = 19}, std::move(hint));

    Clip& ending = addClip(studio, clip, "pick_item_messageboard");
    ending.setFrames({resultFrame, resultFrame});
    addButton(studio, ending, "btn_backtoreels", centred(foot.centre(), 240, 58),
              {.kind = ButtonKind::Primary, .caption = "Continue", .captionSize = 26});

    clip.setTotalFrames(resultFrame);
    clip.stop();
}

/// The closed item, which swells and fades in a flash while `face` pops up in its place.
void addReveal(const Studio& studio, Clip& item, Clip& face) {
    Canvas flashArt(centred({}, 190, 170));
    flashArt.ellipse(flashArt.bounds(), Paint::glow(paleGold, 1)).rays(flashArt.bounds(), 12, white, 1);

    Clip& vsymbol = addClip(studio, item, "vsymbol", openFrame, symbolCell.centre());
    Container& closed = addGroup(vsymbol);
    addPicture(studio, closed, studio.theme.file("pick.svg"),
               centred({}, symbolCell.width * pickZoom, symbolCell.height * pickZoom));
    Shape& flash = addShape(studio, vsymbol, flashArt);
    // The phases overlap so that the item is never blank: the closed picture fades from frame 3 to
    // 7 while the face fades in from 3 to 6 and grows until 14.
    vsymbol.setMotion([&closed, &flash, &face](int frame) {
        closed.setPose(zoomed(1 + 0.4 * progress(frame, 1, 7), 14 * progress(frame, 1, 7)));
        closed.setAlpha(1 - progress(frame, 3, 7));
        flash.setPose(zoomed(0.6 + 0.7 * progress(frame, 1, openFrame)));
        // One ramp less a later one: the flash brightens up to frame 4, then dims from 5 and is
        // gone at `openFrame`.
        flash.setAlpha(progress(frame, 1, 4) - progress(frame, 5, openFrame));
        face.setPose(popIn(progress(frame, 4, openFrame)));
        face.setAlpha(progress(frame, 3, 6));
    });
    // `addClip` leaves the clip at rest on frame 1. Once played, it halts here with the face in
    // view.
    vsymbol.addFrameScript(openFrame, [&vsymbol] { vsymbol.stop(); });
}

void addPickItem(const Studio& studio, Clip& game, int number) {
    // Larger than the cell, for easy picking, yet smaller than the pitch of 166 by 176, so that
    // neighbouring hit areas do not overlap.
    const Rect area = centred(symbolCell.centre(), 158, 150);
    Canvas spotlight(area.grown(20));
    spotlight.ellipse(spotlight.bounds(), Paint::glow(lighter(studio.theme.accent, 0.5), 0.45))
        .ellipse(centred({area.centre().x, area.bottom() - 12}, 150, 30), Paint::glow(black, 0.55));

    Clip& item = addClip(studio, game, numbered("item", number), pickItems, itemPosition(number - 1, 4, 2, {166, 176}));
    item.setHitArea(area);
    addShape(studio, item, spotlight);
    Clip& face = addSymbolFrames(studio, item, symbolCell.centre(), pickZoom, SymbolRibbon::Omitted);
    addReveal(studio, item, face);
    // The item's own frame chooses the face, while the reveal runs on the separate frames of
    // `vsymbol`. A prize can thus be set without starting the reveal.
    item.setMotion([&face](int frame) { face.gotoAndStop(frame); });
}

Canvas cardBlank(const Theme& theme, const Paint& face) {
    Canvas canvas(card.grown(6));
    canvas.box(card, 12, inkOf(theme)).box(card.grown(-1), 11, Paint::metal(theme.trim)).box(card.grown(-4), 8, face);
    return canvas;
}

Clip& addLabel(const Studio& studio, Clip& clip, const Paint& rim, const Paint& face, const TextStyle& style) {
    constexpr Rect tag = centred({}, 122, 34);
    Canvas canvas(tag.grown(6));
    canvas.softBox(moved(tag, 0, 1.5), 17, 4, black, 0.6)
        .box(tag, 17, goldInk)
        .box(tag.grown(-1), 16, rim)
        .box(tag.grown(-3.5), 14, face);
    // The origin is the middle of the tag, so that a pose scales it in place. It spans 81 to 115
    // and so hangs over the cell's lower edge at 110.
    Clip& label = addClip(studio, clip, "prizeValText", 1, {symbolCell.centre().x, 98});
    addShape(studio, label, canvas);
    addField(label, "txtprize", moved(inset(tag, 9, 0), 0, -0.5), style, "10");
    clip.setTouchable(false);
    return label;
}

} // namespace

void drawPickGame(const Studio& studio, Clip& clip) {
    drawGameScene(studio, clip, "Pick a Prize", "Every pick wins!");
    for (int number = 1; number <= pickItems; ++number)
        addPickItem(studio, clip, number);
}

void drawPairsGame(const Studio& studio, Clip& clip) {
    drawGameScene(studio, clip, "Match the Pairs", "Turn two cards. A pair wins, a miss costs a life.");
    Canvas shadow(card.grown(8));
    shadow.softBox(moved(card, 0, 2), 12, 5, black, 0.6);
    const Canvas face =
        cardBlank(studio.theme, Paint::radial({{0, white}, {0.6, 0xFFFAEA}, {1, lighter(studio.theme.trim, 0.45)}}));
    // The game gives each card's cover and prize label the scale of the card.
    for (int index = 0; index < cardCount; ++index) {
        // At this scale a card measures 122.4 by 104.4, which leaves gaps of 7.6 both ways. The
        // last one, index 14, has its centre at 660, 432.
        const Point position = itemPosition(index, 5, 3, {130, 112}, cardScale);
        addShape(studio, clip, shadow, position).setScale(cardScale, cardScale);
        addShape(studio, clip, face, position).setScale(cardScale, cardScale);
        Clip& item = addInstance(studio, clip, "symbol_container", numbered("item", index + 1), position);
        // Only the item is tied to the last two frames. The shadow and the blank face beneath it
        // have no such range.
        item.setFrames({playFrame, resultFrame});
        item.setScale(cardScale, cardScale);
    }
}

void drawCardBack(const Studio& studio, Clip& clip) {
    addShape(studio, clip, cardBlank(studio.theme, studio.theme.panel));
    addPicture(studio, clip, studio.theme.file("card.svg"), inset(symbolCell, -6, -5));
    // The whole card including its rim, without the canvas margin of 6.
    clip.setHitArea(card);
}

void drawPrizeLabel(const Studio& studio, Clip& clip) {
    const Paint face = Paint::down({{0, 0x3CC43C}, {0.5, 0x14802A}, {1, 0x0A561C}});
    TextStyle style = amountStyle(24);
    style.outlineColor = 0x052A0E;
    Clip& label = addLabel(studio, clip, Paint::metal(gold), face, style);
    // Poses the inner clip, so that tag and number pop in as one while the age runs from 0 to 8.
    addAnimation(studio, clip).setMotion([&label](int age) { label.setPose(popIn(progress(age, 0, 8))); });
}

void drawMissedPrizeLabel(const Studio& studio, Clip& clip) {
    // The returned label is not needed, as this one has no animation and stands at full size from
    // the start.
    addLabel(studio, clip, Paint::metal(0xA8ACB8), Paint::down({{0, 0x4A4C58}, {1, 0x24252E}}),
             {.size = 20, .color = 0xD0D3DC});
}

} // namespace zingaroo::art
