/*
 * Builds the JSON texts sent back to the game, one function per kind of reply. Each fills a flat
 * JSON object whose short keys are partly assembled from letters and numbers, then dumps it to a
 * string. Nothing is kept between calls: the caller passes in the account or board data and the
 * time, so waits and remaining times are worked out against that one moment.
 */
#include "server/replies.h"

#include <nlohmann/json.hpp>

#include <array>
#include <sstream>

namespace zingaroo::server {
namespace {

using Json = nlohmann::json;

/// Credits per coin for runs of 3, 4 and 5 of the symbols 1 to 6: what the game's pay-table page shows.
constexpr int payValues[6][3] = {{3, 5, 7}, {3, 5, 8}, {4, 7, 10}, {5, 7, 11}, {6, 9, 17}, {6, 10, 17}};
// Sent with 1-based keys: the first weight goes out as "s1", the ninth as "s9".
constexpr std::array reelWeights{11, 11, 11, 11, 7, 7, 4, 3, 4};
constexpr int hudByScreenSize = 3;
constexpr int experienceByShareOfMaxBet = 1;

/// Joins letters and numbers into a key such as "x3s1".
template <typename... Pieces>
std::string key(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

// Shared by both account replies, so a key added here appears in each. "cl" is the end of the
// level before, so "cl" and "nl" bracket the current level.
Json accountFields(const Progress& progress, Seconds now) {
    return {{"r", "okay"},
            {"c", progress.credits},
            {"xp", progress.experience},
            {"l", progress.level},
            {"nl", levelEnd(progress.level)},
            {"cl", levelEnd(progress.level - 1)},
            {"nb", bonusWait(progress, now)},
            {"fs", progress.boosts[0]},
            {"b2x", progress.boosts[1]},
            {"b3x", progress.boosts[2]},
            {"b4x", progress.boosts[3]},
            {"b5x", progress.boosts[4]}};
}

std::string_view letterOf(Board board) {
    return board == Board::Hourly ? "h" : board == Board::Daily ? "d" : "w";
}

void addPeriod(Json& reply, Board board, Seconds now) {
    const std::string_view letter = letterOf(board);
    Seconds left = timeLeft(board, now);
    if (board == Board::Weekly) {
        constexpr Seconds day = 86400;
        reply[key("s", letter, "d")] = left / day;
        // Days are taken out for the weekly board alone, so its hours stay below 24: 200000
        // seconds left give 2 days, then 27200 seconds, sent as 7 h, 33 min and 20 s.
        left %= day;
    }
    reply[key("s", letter, "h")] = left / 3600;
    reply[key("s", letter, "m")] = left / 60 % 60;
    reply[key("s", letter, "s")] = left % 60;
    reply[key("s", letter, "p")] = "No prize, just the glory!";
}

void addStandings(Json& reply, const BoardPage& page) {
    // The weekly board's keys carry no letter here, although its period's do.
    const std::string_view letter = page.board == Board::Weekly ? "" : letterOf(page.board);
    // Writes every place even when there are fewer leaders, and drops leaders beyond the last
    // place.
    for (std::size_t place = 0; place < Boards::places; ++place) {
        const bool taken = place < page.leaders.size();
        reply[key("n", letter, place + 1)] = taken ? page.leaders[place].name : "";
        // Both branches must be Json, since a taken place sends a number and an empty one a
        // string.
        reply[key("c", letter, place + 1)] = taken ? Json(page.leaders[place].won) : Json("");
    }
    reply[key("y", letter, "r")] = page.own ? page.own->rank : 0;
    reply[key("y", letter, "c")] = page.own ? page.own->won : 0;
}

} // namespace

std::string errorReply(const std::string& message) {
    return Json{{"r", "error"}, {"msg", message}}.dump();
}

std::string accountReply(const Progress& progress, Seconds now) {
    return accountFields(progress, now).dump();
}

std::string newAccountReply(const Credentials& issued, const Progress& progress, Seconds now) {
    Json reply = accountFields(progress, now);
    reply["msg"] = "new";
    reply["u"] = issued.user;
    reply["p"] = issued.password;
    return reply.dump();
}

std::string settingsReply() {
    Json reply{{"r", "okay"}, {"gs", 1}, {"hs", hudByScreenSize}, {"xp", experienceByShareOfMaxBet}};
    // Symbols and runs count from 1 and 3 in the keys but from 0 in the table: "x4s2" is
    // payValues[1][1], which is 5.
    for (int symbol = 1; symbol <= 6; ++symbol)
        for (int run = 3; run <= 5; ++run)
            reply[key("x", run, "s", symbol)] = payValues[symbol - 1][run - 3];
    for (std::size_t symbol = 1; symbol <= reelWeights.size(); ++symbol)
        reply[key("s", symbol)] = reelWeights[symbol - 1];
    return reply.dump();
}

std::string boardsReply(const std::vector<BoardPage>& pages, Seconds now) {
    Json reply{{"r", "okay"}};
    // The pages share one object and only the letters in their keys keep them apart, so a second
    // page for the same board would overwrite the first.
    for (const BoardPage& page : pages) {
        addPeriod(reply, page.board, now);
        addStandings(reply, page);
    }
    return reply.dump();
}

} // namespace zingaroo::server
