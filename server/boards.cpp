#include "server/boards.h"

#include <chrono>

namespace zingaroo::server {
namespace {

Seconds periodEnd(Board board, Seconds now) {
    using namespace std::chrono;
    const sys_seconds time{seconds(now)};
    const sys_days today = floor<days>(time);
    sys_seconds end;
    switch (board) {
    case Board::Hourly: end = floor<hours>(time) + hours(1); break;
    case Board::Daily: end = today + days(1); break;
    case Board::Weekly: end = today - (weekday(today) - Monday) + weeks(1); break;
    }
    return end.time_since_epoch().count();
}

std::int64_t keyOf(Board board) {
    return static_cast<std::int64_t>(board);
}

Standing toStanding(const Row& row) {
    return {.rank = row.whole(0), .name = row.text(1), .won = row.whole(2)};
}

} // namespace

Seconds timeLeft(Board board, Seconds now) {
    return periodEnd(board, now) - now;
}

Boards::Boards(Database& store) : database_(store) {
    database_.run(R"(CREATE TABLE IF NOT EXISTS winnings (
        board INTEGER, period_end INTEGER, account INTEGER, won INTEGER NOT NULL,
        PRIMARY KEY (period_end, board, account)) STRICT, WITHOUT ROWID)");
    database_.run(R"(CREATE VIEW IF NOT EXISTS standings AS
        SELECT board, period_end, account, name, won,
            row_number() OVER (PARTITION BY board, period_end ORDER BY won DESC, account) AS rank
        FROM winnings JOIN accounts ON accounts.id = account)");
}

void Boards::addWin(AccountId account, Credits win, Seconds now) {
    database_.run("DELETE FROM winnings WHERE period_end <= ?", {now});
    for (const Board board : {Board::Hourly, Board::Daily, Board::Weekly})
        database_.run(
            "INSERT INTO winnings VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET won = min(won + excluded.won, ?)",
            {keyOf(board), periodEnd(board, now), account, win, largestNumber});
}

std::vector<Standing> Boards::leaders(Board board, Seconds now) {
    std::vector<Standing> standings;
    for (const Row& row :
         database_.run("SELECT rank, name, won FROM standings WHERE board = ? AND period_end = ? ORDER BY rank LIMIT ?",
                       {keyOf(board), periodEnd(board, now), places}))
        standings.push_back(toStanding(row));
    return standings;
}

std::optional<Standing> Boards::standingOf(AccountId account, Board board, Seconds now) {
    const auto rows =
        database_.run("SELECT rank, name, won FROM standings WHERE board = ? AND period_end = ? AND account = ?",
                      {keyOf(board), periodEnd(board, now), account});
    return rows.empty() ? std::nullopt : std::optional(toStanding(rows.front()));
}

} // namespace zingaroo::server
