/*
 * Stacks the help pages in one clip and shows them by frame, with a page's enumerator serving as
 * its frame number. The shared panel goes in first and lies behind, then come the pages, each in a
 * group bound to its single frame, and last the buttons, whose frame ranges decide which page
 * offers which way on. Nothing is drawn for frame 1, where the clip stops. Pages place their parts
 * by cutting the content area into cells, so its size governs most of the offsets.
 */
#include "art/machine/rules_pages.h"

#include "art/kit/kit.h"
#include "art/machine/layout.h"
#include "art/machine/meters.h"
#include "art/machine/payline_table.h"

namespace zingaroo::art {
namespace {

// These are frame numbers, 2 to 6. The buttons use ranges such as Specials to Extras, so a new
// page must be put in its place in the sequence, and GameOver must stay last because it also sets
// the clip's length.
enum Page { PayTable = 2, Specials, Lines, Extras, GameOver };

/// Over the reels and their markers, between the top bar and the control panel.
constexpr Rect sheet{32, 97, 736, 340};
// Lies 16 inside the sheet at both sides and ends at 375, just above the buttons, which are 46
// high around 403 and so begin at 380.
constexpr Rect content{48, 147, 704, 228};

Container& addPage(const Studio& studio, Clip& clip, Page page, std::string title, std::string hint) {
    Container& group = addGroup(clip);
    group.setFrames({page, page});
    addText(group, {content.x + 6, 105, 270, 38}, aligned(headingStyle(studio.theme, 29), Align::Left),
            std::move(title));
    // Runs from 328 to 746, 6 short of the content's right edge as the title is 6 in from its
    // left; the title's box ends at 324, so the two do not meet.
    addText(group, {content.x + 280, 106, content.width - 286, 40}, bodyStyle(15, Align::Right), std::move(hint));
    return group;
}

void addPayTable(const Studio& studio, Clip& clip) {
    Container& page =
        addPage(studio, clip, PayTable, "Pay Table", "Credits per coin, for matching symbols on a played line");
    for (int symbol = 1; symbol <= 6; ++symbol) {
        // Counts backwards: symbol 6 takes cell 0 and symbol 1 takes cell 5.
        const Rect tile = cellOf(content, 6 - symbol, 3, 2, 8);
        addTile(studio, page, tile);
        addSymbol(studio, page, studio.theme, symbol, {tile.x + 5, tile.y, 116, tile.height});
        for (int run = 3; run <= 5; ++run) {
            // The longest run stands on top: 5 lies 10 below the tile's top, 4 lies 41 and 3 lies
            // 72.
            const Rect row{tile.x + 124, tile.y + 10 + (5 - run) * 31, 96, 28};
            // One field is spelt differently: `txt_symbol5x5`, beside names such as
            // `txtsymbol5x4`. Keep the exception when changing how the names are built.
            const char* stem = symbol == 5 && run == 5 ? "txt_symbol" : "txtsymbol";
            addWell(studio, page, row);
            addText(page, {row.x + 6, row.y, 36, row.height}, labelStyle(studio.theme, 17), numbered("×", run));
            addField(page, numbered(numbered(stem, symbol, "x"), run), {row.x + 44, row.y, 42, row.height},
                     aligned(readoutStyle(studio.theme), Align::Right), "0");
        }
    }
}

/// One of three tiles side by side. Gives the room for its picture.
Rect addTopic(const Studio& studio, Container& page, int index, std::string title, std::string text) {
    const Rect tile = cellOf(content, index, 3, 1, 8);
    // Down the tile, the picture takes 6 to 110, the title 110 to 142 and the text 144 to 222,
    // within a height of 228.
    const Rect picture = centred({tile.centre().x, tile.y + 58}, tile.width - 16, 104);
    addTile(studio, page, tile);
    addSpotlight(studio, page, picture, studio.theme.accent);
    addText(page, {picture.x, tile.y + 110, picture.width, 32}, headingStyle(studio.theme, 23), std::move(title));
    addText(page, {picture.x, tile.y + 144, picture.width, 78}, bodyStyle(16), std::move(text));
    return picture;
}

void addSpecials(const Studio& studio, Clip& clip) {
    constexpr std::pair<const char*, const char*> topics[] = {
        {"Wild", "Stands in for any symbol of the pay table. Five on a played line win the jackpot!"},
        {"Free Spins", "3, 4 or 5 anywhere on the reels win 4, 7 or 10 free spins."},
        {"Bonus", "3, 4 or 5 anywhere on the reels open the bonus game with 3, 4 or 6 picks."},
    };
    Container& page =
        addPage(studio, clip, Specials, "Wild and Scatters", "Choose your lines and coins, then tap SPIN");
    for (int index = 0; const auto& [title, text] : topics) {
        // The topics must follow the symbol numbers upward from the wild. Being an argument,
        // addTopic runs before addSymbol, so the symbol is drawn over its tile and spotlight.
        addSymbol(studio, page, studio.theme, wildSymbol + index, addTopic(studio, page, index, title, text));
        ++index;
    }
}

Canvas lineDiagram(const Theme& theme, const PaylineArt& line) {
    constexpr double pitch = 13;
    Canvas canvas(Rect{0, 0, reelCount * pitch, rowCount * pitch}.grown(1));
    double x = 0;
    for (const char played : line.pattern) {
        for (int row = 0; row < rowCount; ++row) {
            const Rect cell = Rect{x, row * pitch, pitch, pitch}.grown(-1);
            // Letter 'a' is the top row, so 'c' marks row 2. The white box is 12.2 wide and the
            // coloured one over it 9.4, which leaves a white rim of 1.4 around the played cell.
            if (row == played - 'a')
                canvas.box(cell.grown(0.6), 3, white).box(cell.grown(-0.8), 2, line.color);
            else
                canvas.box(cell, 2, {theme.panelLight, 0.6});
        }
        x += pitch;
    }
    return canvas;
}

void addLines(const Studio& studio, Clip& clip) {
    Container& page = addPage(studio, clip, Lines, "25 Paylines",
                              "3 or more in a row pay anywhere on a line.\nLevel up to unlock all 25");
    for (int index = 0; const PaylineArt& line : paylineArt) {
        // The last of the three rows holds only seven lines, index 18 to 24, and moves right by
        // one column, about 78.8, to stand in the middle. The tile must be worked out before
        // `index` is raised for the printed number below.
        const Rect tile = moved(cellOf(content, index, 9, 3, 5), index >= 18 ? (content.width + 5) / 9 : 0, 0);
        addWell(studio, page, tile);
        addText(page, {tile.x, tile.y + 3, tile.width, 22}, readoutStyle(studio.theme, 17), std::to_string(++index));
        // Five columns of 13 make 65, so 4.4 at the left centres the diagram in a tile about 73.8
        // wide.
        addShape(studio, page, lineDiagram(studio.theme, line), {tile.x + 4.4, tile.y + 26});
    }
}

void addExtras(const Studio& studio, Clip& clip) {
    Container& page = addPage(studio, clip, Extras, "More Ways to Win", "Every new level opens a match-the-pairs game");
    const Point boosts =
        addTopic(studio, page, 0, "Boosts", "Tap BOOSTS to multiply your wins by 2 to 5, or to spin the reels faster.")
            .centre();
    // Offsets from the picture's centre. Icons 56 wide stand 62 apart, and the lower two sit
    // between the upper three.
    constexpr std::pair<int, Point> icons[] = {
        {2, {-62, -22}}, {3, {0, -22}}, {4, {62, -22}}, {5, {-31, 26}}, {fastBoost, {31, 26}}};
    for (const auto& [boost, place] : icons)
        addBoostIcon(studio, page, boost, moved(centred(boosts, 56, 56), place.x, place.y));

    const Point jackpot = addTopic(studio, page, 1, "Jackpot",
                                   "It grows with every spin. Land five wilds on a played line to win it all!")
                              .centre();
    // Goes from the outside in, so that the middle symbol, the largest at 104, overlaps its
    // neighbours of 86 and they the outer ones of 68.
    for (const int place : {-2, 2, -1, 1, 0}) {
        const double size = 104 - 18 * std::abs(place);
        addSymbol(studio, page, studio.theme, wildSymbol, centred({jackpot.x + place * 38, jackpot.y}, size, size),
                  place == 0 ? SymbolRibbon::Shown : SymbolRibbon::Omitted);
    }

    const Point gift = addTopic(studio, page, 2, "Hourly Bonus",
                                "When the HOURLY timer has run down, tap it to collect 400 free credits.")
                           .centre();
    addIllustration(studio, page, "gift", centred(gift, 120, 100));
}

void addGameOver(const Studio& studio, Clip& clip) {
    Container& page = addGroup(clip);
    page.setFrames({GameOver, GameOver});
    const double middle = sheet.centre().x;
    addSpotlight(studio, page, centred({middle, 200}, 420, 170));
    addText(page, centred({middle, 132}, 500, 44), headingStyle(studio.theme, 36), "Time for a Top-up");
    // Outer coins first again, shrinking from 76 to 62 and 48 while they sink by 7 a step, so the
    // row forms an arch.
    for (const int place : {-2, 2, -1, 1, 0}) {
        const double size = 76 - 14 * std::abs(place);
        addCoin(studio, page, centred({middle + place * 42, 198 + 7.0 * std::abs(place)}, size, size));
    }
    addField(page, "txtgameoverMessage", centred({middle, 273}, 620, 62), bodyStyle(22),
             "You ran out of credits!\nBuy more coins to continue playing!");

    constexpr double zoom = 1.55;
    const Point bar = storeBarArea.centre();
    // Scaling works from the instance's origin, so the zoomed centre of the bar is subtracted to
    // bring that centre to 340 down the middle of the sheet.
    addInstance(studio, page, "buycoinsmc", "buycoins", {middle - zoom * bar.x, 340 - zoom * bar.y})
        .setScale(zoom, zoom);
}

} // namespace

void drawRulesPages(const Studio& studio, Clip& clip) {
    addPanel(studio, clip, sheet, 22, 8).setFrames({PayTable, GameOver});
    addPayTable(studio, clip);
    addSpecials(studio, clip);
    addLines(studio, clip);
    addExtras(studio, clip);
    addGameOver(studio, clip);

    constexpr double row = 403;
    // The first page has no way back, and NEXT stops before Extras, so it does not lead on to the
    // game-over page, which keeps only the play button.
    addButton(studio, clip, "slotinfo_back_btn", centred({content.x + 70, row}, 140, 46), {.caption = "BACK"})
        .setFrames({Specials, Extras});
    addButton(studio, clip, "slotinfo_play_btn", centred({sheet.centre().x, row}, 210, 46),
              {.kind = ButtonKind::Primary, .caption = "PLAY NOW!", .captionSize = 22})
        .setFrames({PayTable, GameOver});
    addButton(studio, clip, "slotinfo_next_btn", centred({content.right() - 70, row}, 140, 46), {.caption = "NEXT"})
        .setFrames({PayTable, Lines});

    clip.setTotalFrames(GameOver);
    clip.setLabel("gameover", GameOver);
    clip.stop();
}

} // namespace zingaroo::art
