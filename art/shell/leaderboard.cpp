/*
 * Draws the leaderboard dialog: three tabs, ten ranked rows, a separate row for the player, a
 * footer with the time left, and a prize panel on top. The row places all come from `rowPlace`,
 * which splits the table evenly, so bands, rank numbers and fields stay in line. Names and credits
 * are empty or sample fields found by prefix and row number, such as `u1` and `c1`. Later
 * additions lie over earlier ones, so the order of the calls matters.
 */
#include "art/shell/screens.h"

#include <array>

namespace zingaroo::art {
namespace {

constexpr Rect frame{130, 128, 540, 462};
constexpr Rect tabs{152, 163, 496, 44};
constexpr Rect table{152, 216, 496, 308};
constexpr int ranks = 10;
// Serves both as the number of the player's row and as the count of rows that share the table. The
// names `bg11` and `r11` in `addOwnRow` are written out and have to change with it, whereas
// `addCells` follows by itself.
constexpr int ownRow = ranks + 1;
constexpr std::array<Rgb, 3> medals{gold, 0xD5DCEA, 0xE8955A};

// Rows count from 1 but are laid out from index 0, so row 1 is index 0 and the player's row 11 is
// index 10, the last.
Rect rowPlace(int row) {
    return rowOf(table.grown(-5), row - 1, ownRow, 1);
}

Rect rankPlace(int row) {
    return {rowPlace(row).x, rowPlace(row).y, 68, rowPlace(row).height};
}

// The band is drawn in its own coordinates and then moved to the row's corner, so one drawing
// serves any row.
Shape& addBand(const Studio& studio, Container& dialog, int row, const Paint& paint) {
    const Rect whole = sizeOf(rowPlace(row));
    Canvas band(whole);
    return addShape(studio, dialog, band.box(whole, 7, paint), rowPlace(row).topLeft());
}

// The name starts at 74, past the 68 of the rank column. The credits are placed from the right
// edge instead, ending 142 - 130 = 12 before it.
void addCells(const Studio& studio, Container& dialog, int row) {
    const Rect place = rowPlace(row);
    addField(dialog, numbered("u", row), {place.x + 74, place.y, 266, place.height}, {.size = 17, .align = Align::Left},
             row == 1 ? "QKV User" : "");
    addField(dialog, numbered("c", row), {place.right() - 142, place.y, 130, place.height},
             aligned(readoutStyle(studio.theme, 17), Align::Right), {});
}

// Ranks 1 to 3 get a band and a disc in their medal's colour; rank 3 reads `medals` at index 2.
// From rank 4 on, plain bands alternate: 4 has opacity 0.14, 5 has 0.3. The number is added after
// the disc so that it stays readable on it.
void addRankedRow(const Studio& studio, Container& dialog, int rank) {
    TextStyle number = labelStyle(studio.theme, 16);
    if (rank <= std::ssize(medals)) {
        const Rgb medal = medals.at(static_cast<std::size_t>(rank - 1));
        addBand(studio, dialog, rank, Paint::across({{0, medal, 0.4}, {1, medal, 0.1}}));
        Canvas disc(centred({}, 28, 28));
        disc.circle({}, 12.6, darker(medal, 0.6))
            .circle({}, 11.6, Paint::metal(medal))
            .circle({}, 9, lighter(medal, 0.3));
        addShape(studio, dialog, disc, rankPlace(rank).centre());
        number.color = goldInk;
    } else {
        addBand(studio, dialog, rank, {studio.theme.button, rank % 2 == 0 ? 0.14 : 0.3});
    }
    addText(dialog, rankPlace(rank), number, std::to_string(rank));
    addCells(studio, dialog, rank);
}

/// The clip `chosentab` has a frame for each tab, labelled with the tab's name.
void addTabs(const Studio& studio, Container& dialog) {
    constexpr std::pair<const char*, const char*> boards[] = {
        {"hourlybtn", "HOURLY"}, {"dailybtn", "DAILY"}, {"weeklybtn", "WEEKLY"}};
    constexpr int count = std::ssize(boards);
    Clip& chosen = addClip(studio, dialog, "chosentab", count);
    // `tab` counts from 1 because it is a frame number, hence `tab - 1` for the column. It is
    // raised only in the last statement, so place, mark and label agree: `dailybtn` has column 1
    // and frame 2.
    for (int tab = 1; const auto& [name, caption] : boards) {
        const Rect place = columnOf(tabs, tab - 1, count, 10);
        addButton(studio, dialog, name, place, {.caption = caption, .radius = 14});
        addTabMark(studio, chosen, place).setFrames({tab, tab});
        chosen.setLabel(name, tab++);
    }
    // The clip was added before the buttons and would otherwise lie beneath them, hiding its
    // marks.
    chosen.bringToFront();
}

void addOwnRow(const Studio& studio, Container& dialog) {
    // Seen only while the player's own row does not cover it. The boards count every credit that a machine reports
    // as won, and a machine reports what is bought or rewarded while it is open in the same way.
    addText(dialog, rowPlace(ownRow), labelStyle(studio.theme),
            "Cloud accounts rank by credits won, bought or rewarded in a machine.")
        .setName("rankingrule");
    addBand(studio, addClip(studio, dialog, "bg11"), ownRow, Paint::down({{0, 0x16802A}, {1, 0x0B5219}}));
    // A field, unlike the fixed numbers of the ten rows above, since the player can stand at any
    // rank.
    addField(dialog, "r11", rankPlace(ownRow), labelStyle(studio.theme, 16), {});
    addCells(studio, dialog, ownRow);
}

// Its frame lies within the leaderboard's, and as a child of that dialog the panel is shown and
// hidden with it. The style is a local copy, so turning on wrapping for a long prize text affects
// nothing else.
void addPrizePanel(const Studio& studio, Container& dialog) {
    constexpr MessageLayout layout{{200, 262, 400, 244}};
    TextStyle prize = amountStyle(30);
    prize.wrap = true;
    Clip& panel = addClip(studio, dialog, "prizedialog");
    addMessageFrame(studio, panel, layout, "The Prize", "trophy");
    addField(panel, "prizevalue", layout.words(), prize, "To be announced");
    addButton(studio, panel, "closebtn", layout.button(), {.kind = ButtonKind::Primary, .caption = "OK"});
}

} // namespace

void addLeaderboard(const Studio& studio, Container& screen) {
    Clip& dialog = addClip(studio, screen, "trndialog");
    // The title starts on the hourly board, in step with frame 1 of `chosentab`.
    addDialogFrame(studio, dialog, frame, "Hourly Leaderboards", "lbtitle");
    addWell(studio, dialog, table);
    addTabs(studio, dialog);
    for (int rank = 1; rank <= ranks; ++rank)
        addRankedRow(studio, dialog, rank);
    addOwnRow(studio, dialog);

    addIcon(studio, dialog, Icon::Clock, {158, 538, 28, 28}, studio.theme.accent, inkOf(studio.theme));
    addText(dialog, {192, 530, 90, 44}, aligned(labelStyle(studio.theme, 15), Align::Left), "TIME LEFT");
    addField(dialog, "timertxt", {282, 530, 190, 44}, aligned(readoutStyle(studio.theme, 20), Align::Left), {});
    addButton(studio, dialog, "prizesbtn", {488, 530, 160, 46}, {.kind = ButtonKind::Gold, .caption = "PRIZES"});
    addCloseButton(studio, dialog, "lclosebtn", frame);
    addPrizePanel(studio, dialog);
}

} // namespace zingaroo::art
