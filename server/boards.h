#pragma once

#include "server/accounts.h"

#include <optional>
#include <string>
#include <vector>

namespace zingaroo::server {

/// Periods follow UTC, so that all players are in the same race. Weeks begin on Monday. The values are stored.
enum class Board { Hourly = 0, Daily = 1, Weekly = 2 };

/// The time until the board starts afresh: at least 1.
Seconds timeLeft(Board board, Seconds now);

struct Standing {
    std::int64_t rank = 0; ///< From 1.
    std::string name;
    Credits won = 0;
};

/// The credits won by each account in the current hour, day and week. Of two equal totals the older account's ranks
/// first. Needs the table of `Accounts`; the caller provides the transaction.
class Boards {
public:
    static constexpr std::int64_t places = 10;

    /// Creates the table if it is missing.
    explicit Boards(Database& store);

    /// Adds a positive win to all three boards, and forgets the periods that are over.
    void addWin(AccountId account, Credits win, Seconds now);

    /// The first `places` standings, best first.
    std::vector<Standing> leaders(Board board, Seconds now);

    /// Nothing if the account has not won in this period.
    std::optional<Standing> standingOf(AccountId account, Board board, Seconds now);

private:
    Database& database_;
};

} // namespace zingaroo::server
