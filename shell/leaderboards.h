#pragma once

#include "shell/shell_context.h"

namespace zingaroo {

/// The dialog with the game server's hourly, daily and weekly boards. Each opening fetches all three; the server
/// ranks them, and every value is shown as the text it arrives as, in its `plainText`: on one line, but for the prize.
class Leaderboards {
public:
    struct Board;

    explicit Leaderboards(const ShellContext& shell) : shell_(shell) {}

    void setUp();

private:
    void gotourneyclick();
    void tourneycompleteHandler(const ServerReply& reply);
    void showtourneydata(const Board& board);
    void showOwnRow(bool show);
    std::string timeLeft(const Board& board) const;

    Container& dialog() const { return shell_.screen.get("trndialog"); }
    void write(std::string_view field, std::string_view text, Lines lines = Lines::One) {
        dialog().get<TextField>(field).setText(plainText(text, lines));
    }

    const ShellContext& shell_;
    /// The last reply, whatever it said.
    ServerReply tourneydata;
};

} // namespace zingaroo
