/*
 * Checks how lines and scatters turn the visible symbols into pays, records and dialogs. Reels are
 * written as three strings of digits, one per row, and the results are read back as strings with
 * one letter per reel: a, b or c for the winning row and z for none. The largest test runs through
 * every possible line and compares the evaluation with a hand-written table of wild rows, or with
 * the line's longest plain run. The others cover pays of 0, the number of lines played, the
 * payline art and the scatters.
 */
#include "engine/rules/line_wins.h"

#include "art/machine/payline_table.h"
#include "engine/rules/scatters.h"
#include "tests/rules/explicit_wild_table.h"

#include <gmock/gmock.h>

#include <set>

namespace zingaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Reads "12345" as the symbols of reels 1 to 5.
SpinStops rows(std::string_view top, std::string_view middle, std::string_view bottom) {
    // Each string needs five digits, since all five reels are read from it. The hidden fourth stop
    // gets a fixed 1, as it lies on no row.
    SpinStops stops;
    for (std::size_t reel = 0; reel < stops.size(); ++reel)
        stops[reel] = {top[reel] - '0', middle[reel] - '0', bottom[reel] - '0', 1};
    return stops;
}

// The outcome of one evaluation together with its records, and the cells of each record as a
// string.
struct Outcome : LineWins {
    Outcome(const SpinStops& stops, int lines, int coins, const PayTable& pays = defaultPays) {
        // The base part is filled in the body because the evaluation writes to records, a member
        // that does not exist yet while the base is being built.
        static_cast<LineWins&>(*this) = evaluateLines(stops, lines, coins, pays, records);
        // Records are numbered from 1, and wincount is one past the last of them.
        for (int number = 1; number < records.wincount(); ++number)
            cells.emplace_back(records[number].win.begin(), records[number].win.end());
    }

    WinRecords records;
    Texts cells;
};

Outcome middleLine(std::string_view symbols, const PayTable& pays = defaultPays) {
    return {rows("89898", symbols, "98989"), 1, 1, pays};
}

/// A bit of its own for each pay, so that a sum tells which were paid.
Credits tellingPay(int symbol, int count) {
    // Neighbouring pays lie two bits apart: symbol 1 has bits 12, 14 and 16 for three, four and
    // five. One paid twice by mistake gives bit 13, which belongs to no pay. Symbol 6 reaches bit
    // 46, so the amount must be 64 bits wide.
    return symbol <= 6 ? Credits{1} << (2 * (3 * symbol + count)) : 0;
}

// The mask works both ways: a marked reel must hold the wild 7 and an unmarked one must not. The
// pairs name reels from 1 that must show the same symbol.
bool fits(const ExplicitRow& row, std::string_view line) {
    return std::ranges::equal(row.mask, line,
                              [](char mark, char symbol) { return (mark == 'w') == (symbol == '7'); }) &&
           std::ranges::all_of(row.equalReels,
                               [&](auto pair) { return line[pair.first - 1] == line[pair.second - 1]; });
}

/// With every pay above 0, a line holds at most one plain run that counts: its longest.
std::vector<ExplicitWin> plainRunOf(const std::string& line) {
    // Longest runs come first, so 11112 is found as a four and never as the threes within it. Two
    // separate runs of three do not fit on five reels.
    for (int count = 5; count >= 3; --count) {
        for (int first = 1; first + count <= 6; ++first) {
            if (line.substr(first - 1, count) == std::string(count, line[first - 1]))
                return {{first, count, first, first + count - 1}};
        }
    }
    return {};
}

TEST(LineWins, EveryPossibleLinePaysByTheWildTableOrItsPlainRun) {
    PayTable pays;
    for (int symbol = 1; symbol <= 6; ++symbol) {
        for (int count = 3; count <= 5; ++count)
            pays.at(symbol, count) = tellingPay(symbol, count);
    }

    std::set<const ExplicitRow*> rowsUsed;
    // Numbers holding a 0 are skipped, which leaves 9 to the fifth power, 59049 lines.
    for (int number = 11111; number <= 99999; ++number) {
        const std::string line = std::to_string(number);
        if (line.find('0') != std::string::npos)
            continue;
        const auto row = std::ranges::find_if(explicitWildTable, [&](const auto& each) { return fits(each, line); });
        const bool wild = row != explicitWildTable.end();
        if (wild)
            rowsUsed.insert(&*row);

        LineWins expected{.jackpot = line == "77777"};
        // Five wilds record the jackpot itself as a win across the middle row, ahead of any other
        // record.
        Texts cells(expected.jackpot ? 1 : 0, "bbbbb");
        for (const ExplicitWin& win : wild ? row->wins : plainRunOf(line)) {
            const Symbol symbol = line[win.paidReel - 1] - '0';
            // Symbols 7 to 9 have no line pay, so a run such as 88812 leaves no record, no dialog
            // and no wild flag.
            if (symbol > 6)
                continue;
            expected.collectvar += tellingPay(symbol, win.count);
            expected.hasWildWin = wild;
            if (win.count > 3)
                (win.count == 4 ? expected.winDialog4 : expected.winDialog5) = symbol;
            // A win on reels 1 to 3 reads "bbbzz", and one on reels 3 to 5 "zzbbb".
            cells.push_back(std::string(win.firstReel - 1, 'z') + std::string(win.count, 'b') +
                            std::string(5 - win.lastReel, 'z'));
        }

        const auto fields = [](const LineWins& wins) {
            return std::tuple(wins.collectvar, wins.jackpot, wins.hasWildWin, wins.winDialog4, wins.winDialog5);
        };
        const Outcome outcome = middleLine(line, pays);
        ASSERT_EQ(fields(outcome), fields(expected)) << line;
        ASSERT_EQ(outcome.cells, cells) << line;
    }
    // A row that no line fits, or that an earlier row always forestalls, would lower this number.
    EXPECT_EQ(rowsUsed.size(), 82U);
}

TEST(LineWins, TheDefaultPaysAreMultipliedByTheCoins) {
    const std::pair<std::string_view, Credits> cases[] = {
        {"11123", 3}, {"11112", 5}, {"11111", 7},  {"22213", 3}, {"22221", 5}, {"22222", 8},
        {"33312", 4}, {"33331", 7}, {"33333", 10}, {"44412", 5}, {"44441", 7}, {"44444", 11},
        {"55512", 5}, {"55551", 7}, {"55555", 13}, {"66612", 5}, {"66661", 8}, {"66666", 13}};
    for (const auto& [line, perCoin] : cases)
        EXPECT_EQ(Outcome(rows("89898", line, "98989"), 1, 20).collectvar, 20 * perCoin) << line;
}

// With no pay for five, only the first four reels are recorded, not also reels 2 to 5. With none
// for four either, all three overlapping threes count. On a screen full of 3s that is 25 lines
// with 3 runs at a pay of 4, together 300.
TEST(LineWins, APlainRunThatPaysNothingGivesWayToTheShorterOnes) {
    PayTable pays = defaultPays;
    pays.at(3, 5) = 0;
    const Outcome four = middleLine("33333", pays);
    EXPECT_THAT(four.cells, ElementsAre("bbbbz"));
    EXPECT_EQ(std::pair(four.winDialog4, four.winDialog5), std::pair(3, 0));

    pays.at(3, 4) = 0;
    EXPECT_THAT(middleLine("33333", pays).cells, ElementsAre("bbbzz", "zbbbz", "zzbbb"));
    EXPECT_EQ(Outcome(rows("33333", "33333", "33333"), 25, 1, pays).collectvar, 25 * 3 * 4);
}

// The plain run of four 3s would pay 7, but the wild row has already claimed the line for five,
// which pays 0. The dialog is set all the same, while hasWildWin needs a real pay.
TEST(LineWins, AWildRowThatPaysNothingStillDecidesTheLineAndItsDialog) {
    PayTable pays = defaultPays;
    pays.at(3, 5) = 0;
    const Outcome outcome = middleLine("33337", pays);
    EXPECT_THAT(outcome.cells, IsEmpty());
    EXPECT_FALSE(outcome.hasWildWin);
    EXPECT_EQ(outcome.winDialog5, 3);
}

TEST(LineWins, OnlyPlayedLinesWinAndTheyAreRecordedInOrder) {
    // Three 2s end line 2, and five wilds lie on line 5.
    const SpinStops stops = rows("13722", "47975", "78687");
    EXPECT_THAT(Outcome(stops, 1, 1).cells, IsEmpty());
    EXPECT_FALSE(Outcome(stops, 4, 1).jackpot);

    const Outcome outcome(stops, 5, 1);
    EXPECT_TRUE(outcome.jackpot);
    ASSERT_THAT(outcome.cells, ElementsAre("zzaaa", "cbabc"));
    EXPECT_EQ(std::pair(outcome.records[1].box, outcome.records[1].color), std::pair(2, Rgb{0x048305}));
    EXPECT_EQ(std::pair(outcome.records[2].box, outcome.records[2].color), std::pair(5, Rgb{0xAF08FB}));
    EXPECT_EQ(outcome.collectvar, 3);
}

// Lines are numbered from 1 and the art from 0. Comparing pattern and colour keeps the drawn line
// the same as the one that is evaluated.
TEST(Paylines, AllDifferAndAreDrawnAsTheyArePaid) {
    std::set<std::string_view> patterns;
    for (int line = 1; line <= 25; ++line) {
        patterns.insert(payline(line).plinestring);
        EXPECT_EQ(art::paylineArt.at(line - 1).pattern, payline(line).plinestring) << "line " << line;
        EXPECT_EQ(art::paylineArt.at(line - 1).color, payline(line).color) << "line " << line;
    }
    EXPECT_EQ(patterns.size(), 25U);
}

TEST(Scatters, CountInEveryVisibleCellAndAwardFromThreeOn) {
    SpinStops stops = rows("91234", "28459", "34918");
    // This 9 lies in the hidden stop and must not be counted. The visible ones are at the top of
    // reel 1, the middle of reel 5 and the bottom of reel 3.
    stops[3].d = 9;
    EXPECT_EQ(scatterCount(stops, 9), 3);
    EXPECT_EQ(scatterCount(stops, 8), 2);
    const WinRecord record = scatterRecord(stops, 9);
    EXPECT_THAT(record.win, ElementsAre('a', 'z', 'c', 'z', 'b'));
    // Box 0 stands for no payline, since scatters win wherever they lie.
    EXPECT_EQ(std::pair(record.box, record.color), std::pair(0, Rgb{0xFFCC33}));

    const std::array<int, 3> awards[] = {{0, 0, 0}, {2, 0, 0}, {3, 4, 3}, {4, 7, 4}, {5, 10, 6}};
    for (const auto& [scatters, freeSpins, picks] : awards)
        EXPECT_EQ(std::pair(freeSpinsFor(scatters), picksFor(scatters)), std::pair(freeSpins, picks)) << scatters;
}

} // namespace
} // namespace zingaroo
