#include "server/accounts.h"

#include "server/refusal.h"

namespace zingaroo::server {

Accounts::Accounts(Database& store) : database_(store) {
    database_.run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        credits INTEGER, experience REAL, level INTEGER, next_bonus_time INTEGER,
        fast_spins INTEGER, boosts_2x INTEGER, boosts_3x INTEGER, boosts_4x INTEGER, boosts_5x INTEGER) STRICT)");
}

Credentials Accounts::create() {
    // Names stay as short as "LuckyOtter42" while there is room among them. Each number length holds ten times as
    // many names as the one before, so a name that is taken a few times over lengthens the number: whoever fills the
    // short names cannot fill the long ones, of which there are 5 * 10^11 with nine digits.
    constexpr int attemptsPerLength = 4;
    constexpr int shortestNumber = 2;
    constexpr int longestNumber = 9;
    for (int attempt = 0; attempt < attemptsPerLength * (longestNumber - shortestNumber + 1); ++attempt) {
        Credentials issued = randomCredentials(shortestNumber + attempt / attemptsPerLength);
        const auto inserted = database_.run(
            "INSERT INTO accounts (name, password_hash) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING id",
            {issued.user, hashPassword(issued.password)});
        if (!inserted.empty()) {
            save({.id = inserted.front().whole(0), .progress = {}});
            return issued;
        }
    }
    throw Refusal("The server has no room for another account.");
}

Account Accounts::authenticate(const Credentials& credentials) {
    const auto rows = database_.run(R"(SELECT id, password_hash, credits, experience, level, next_bonus_time,
        fast_spins, boosts_2x, boosts_3x, boosts_4x, boosts_5x FROM accounts WHERE name = ?)",
                                    {credentials.user});
    if (rows.empty() || !passwordMatches(credentials.password, rows.front().text(1)))
        throw Refusal("Wrong user name or password.");
    const Row& row = rows.front();
    return {.id = row.whole(0),
            .progress = {.credits = row.whole(2),
                         .experience = row.real(3),
                         .level = row.whole(4),
                         .nextBonusTime = row.whole(5),
                         .boosts = {row.whole(6), row.whole(7), row.whole(8), row.whole(9), row.whole(10)}}};
}

void Accounts::save(const Account& account) {
    const auto& [credits, experience, level, nextBonusTime, boosts] = account.progress;
    database_.run(
        R"(UPDATE accounts SET credits = ?, experience = ?, level = ?, next_bonus_time = ?,
        fast_spins = ?, boosts_2x = ?, boosts_3x = ?, boosts_4x = ?, boosts_5x = ? WHERE id = ?)",
        {credits, experience, level, nextBonusTime, boosts[0], boosts[1], boosts[2], boosts[3], boosts[4], account.id});
}

} // namespace zingaroo::server
