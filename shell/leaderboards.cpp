/*
 * Shows three boards in one dialog from a single stored reply. Opening the dialog requests new
 * data if the player is logged in, and an accepted reply brings up the hourly board. The tabs then
 * redraw from tourneydata without another request.
 */
#include "shell/leaderboards.h"

namespace zingaroo {

struct Leaderboards::Board {
    const char* tab;
    const char* title;
    /// In the reply's keys for the time left and the prize.
    const char* period;
    /// In its keys for the rows: the weekly board's have none.
    const char* rows;
};

namespace {

// The tab handlers keep the addresses of these boards, and timeLeft() recognises the weekly one by
// its address, so pass them on by reference and not as copies.
constexpr Leaderboards::Board hourly = {"hourlybtn", "Hourly Leaderboards", "h", "h"};
constexpr Leaderboards::Board daily = {"dailybtn", "Daily Leaderboards", "d", "d"};
constexpr Leaderboards::Board weekly = {"weeklybtn", "Weekly Leaderboards", "w", ""};

constexpr int rowCount = 10;
/// What the first row holds until the dialog is first opened.
constexpr std::string_view placeholderName = "QKV User";

} // namespace

void Leaderboards::setUp() {
    shell_.screen.onTap("gotourney", [this] { gotourneyclick(); });
    shell_.screen.closeOnTap("trndialog", "lclosebtn");
    for (const Board* board : {&hourly, &daily, &weekly})
        dialog().get(board->tab).onTap = [this, board] { showtourneydata(*board); };

    // The handlers capture the container that this reference names, so they still work after
    // setUp() has returned.
    auto& prizedialog = dialog().get<Container>("prizedialog");
    dialog().get("prizesbtn").onTap = [&prizedialog] { prizedialog.setVisible(true); };
    prizedialog.get("closebtn").onTap = [&prizedialog] { prizedialog.setVisible(false); };
}

void Leaderboards::gotourneyclick() {
    // The placeholder is overwritten on the first opening, so later openings keep the previous
    // rows on show until a reply arrives.
    if (dialog().get<TextField>("u1").text() == placeholderName) {
        for (int rank = 1; rank <= rowCount; ++rank) {
            write(numbered("u", rank), rank == 1 ? "Loading..." : "");
            write(numbered("c", rank), "");
        }
        showOwnRow(false);
    }
    if (shell_.flags.logged_in) {
        shell_.server.postIdentified("tourney.php", 0,
                                     {{"tz", std::to_string(shell_.device.clock.timeZoneOffsetMinutes())}},
                                     [this](const ServerReply& reply) { tourneycompleteHandler(reply); });
    }
    shell_.screen.showOnTop("trndialog");
    dialog().get("prizedialog").setVisible(false);
}

void Leaderboards::tourneycompleteHandler(const ServerReply& reply) {
    // A failed request leaves the earlier reply in place, so its boards can still be viewed.
    if (reply.status == ServerReply::Status::Failed)
        return;
    shell_.log(reply.text);
    tourneydata = reply;
    if (reply.okay())
        showtourneydata(hourly);
}

void Leaderboards::showtourneydata(const Board& board) {
    if (tourneydata.status == ServerReply::Status::Failed || tourneydata.status == ServerReply::Status::Unreadable)
        return;
    write("lbtitle", board.title);
    dialog().get<Clip>("chosentab").gotoAndStop(board.tab);
    // A readable reply that is not okay still changes the title and the tab, but leaves the rows
    // as they were.
    if (!tourneydata.okay())
        return;

    const Values& reply = tourneydata.values;
    const std::string rows = board.rows;
    // For rank 3 the daily board reads "nd3" and "cd3", the weekly one "n3" and "c3".
    for (int rank = 1; rank <= rowCount; ++rank) {
        write(numbered("u", rank), reply[numbered("n" + rows, rank)].text());
        write(numbered("c", rank), reply[numbered("c" + rows, rank)].text());
    }

    const Value& ownRank = reply["y" + rows + "r"];
    write("r11", "#" + ownRank.text());
    write("u11", "You");
    write("c11", reply["y" + rows + "c"].text());
    // Ranks 1 to 10 are already in the list, so the extra row appears from rank 11 on, and only if
    // theuser is set.
    showOwnRow(ownRank.number() > rowCount && shell_.vars.theuser);

    write("prizevalue", reply[std::string("s") + board.period + "p"].text(), Lines::Many);
    write("timertxt", timeLeft(board));
}

void Leaderboards::showOwnRow(bool show) {
    for (const char* name : {"bg11", "r11", "u11", "c11"})
        dialog().get(name).setVisible(show);
}

// Hourly and daily boards give a clock such as "0h:12m:5s". The weekly one gives "3 days left"
// while whole days remain, and with none left "0d:5h:12m:5s".
std::string Leaderboards::timeLeft(const Board& board) const {
    const auto part = [&](const char* unit) { return tourneydata.values[std::string("s") + board.period + unit]; };
    std::string clock = part("h").text() + "h:" + part("m").text() + "m:" + part("s").text() + "s";
    if (&board != &weekly)
        return clock;
    return part("d").text() + (part("d").number() > 0 ? " days left" : "d:" + clock);
}

} // namespace zingaroo
