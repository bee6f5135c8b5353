/*
 * Works out what the played lines of a spin win. evaluateLines() makes a short-lived LineJudge for
 * each line, which reads the line's five symbols and pays them either by the first matching row of
 * wildTable or as plain runs. The judges share one LineWins and one list of records, so credits
 * add up over the lines, while the dialog symbols keep the last value noted.
 */
#include "engine/rules/line_wins.h"

#include "engine/rules/wild_table.h"

#include <span>

namespace zingaroo {
namespace {

constexpr ReelWindow allReels = {1, totalreels};

/// The evaluation of one line.
class LineJudge {
public:
    LineJudge(const SpinStops& stops, int line, int coins, const PayTable& pays, LineWins& wins, WinRecords& records)
        : line_(line), coins_(coins), pays_(pays), wins_(wins), records_(records) {
        for (int reel = 0; reel < totalreels; ++reel)
            symbols_[reel] = stops[reel].inRow(payline(line).plinestring[reel]);
    }

    void judge() {
        const auto* row =
            std::ranges::find_if(wildTable, [this](const WildRow& each) { return matches(each.pattern); });
        if (row != std::end(wildTable))
            payWildRow(*row);
        else
            payPlainRuns();

        // Five wilds match no row of wildTable, so the jackpot is checked apart from the two
        // branches above.
        if (matches("wwwww")) {
            wins_.jackpot = true;
            record(allReels);
        }
    }

private:
    bool matches(std::string_view pattern) const {
        for (std::size_t reel = 0; reel < pattern.size(); ++reel) {
            const char letter = pattern[reel];
            if ((letter == 'w') != (symbols_[reel] == wild1))
                return false;
            // find() gives the first reel with the same letter, so each later X is compared with
            // the first X.
            if (letter != 'o' && symbols_[reel] != symbols_[pattern.find(letter)])
                return false;
        }
        return true;
    }

    std::span<const Symbol> symbolsIn(ReelWindow window) const {
        return std::span(symbols_).subspan(window.first - 1, window.count());
    }

    void payWildRow(const WildRow& row) {
        for (const ReelWindow window : row.wins) {
            if (window.first == 0)
                continue;
            // The search can't come up empty: each window in wildTable covers at least one reel
            // that isn't wild.
            const Symbol symbol = *std::ranges::find_if(symbolsIn(window), [](Symbol each) { return each != wild1; });
            // Noted even if it pays nothing, unlike a plain run.
            noteForDialog(symbol, window);
            if (pay(symbol, window))
                wins_.hasWildWin = true;
        }
    }

    void payPlainRuns() {
        // The order matters: a paid run of five or four ends the search, so the shorter runs
        // inside it aren't paid again. Runs of three are tried only when no longer run has paid.
        if (payRun(allReels) || payRun({1, 4}) || payRun({2, 5}))
            return;
        for (int first = 1; first <= 3; ++first)
            payRun({first, first + 2});
    }

    bool payRun(ReelWindow window) {
        const auto run = symbolsIn(window);
        if (std::ranges::count(run, run.front()) != window.count() || !pay(run.front(), window))
            return false;
        noteForDialog(run.front(), window);
        return true;
    }

    bool pay(Symbol symbol, ReelWindow window) {
        const Credits perCoin = pays_.pay(symbol, window.count());
        if (perCoin <= 0)
            return false;
        // A pay of 7 per coin at 20 coins adds 140.
        wins_.collectvar += perCoin * coins_;
        record(window);
        return true;
    }

    void noteForDialog(Symbol symbol, ReelWindow window) {
        if (symbol > PayTable::symbols)
            return;
        if (window.count() == 5)
            wins_.winDialog5 = symbol;
        else if (window.count() == 4)
            wins_.winDialog4 = symbol;
    }

    void record(ReelWindow window) {
        WinRecord win{.color = payline(line_).color, .box = line_};
        for (int reel = 1; reel <= totalreels; ++reel)
            win.win[reel - 1] =
                reel >= window.first && reel <= window.last ? payline(line_).plinestring[reel - 1] : 'z';
        records_.add(win);
    }

    std::array<Symbol, totalreels> symbols_{};
    int line_;
    int coins_;
    const PayTable& pays_;
    LineWins& wins_;
    WinRecords& records_;
};

} // namespace

LineWins evaluateLines(const SpinStops& stops, int lines, int coins, const PayTable& pays, WinRecords& records) {
    LineWins wins;
    for (int line = 1; line <= lines; ++line)
        LineJudge(stops, line, coins, pays, wins, records).judge();
    return wins;
}

} // namespace zingaroo
