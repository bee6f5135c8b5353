/*
 * Runs SQL on one SQLite connection and turns failing status codes into exceptions. A statement is
 * prepared, bound, stepped to its end and finalized within a single call, and its rows are copied
 * out, so that results outlive it. Error texts come from the connection's latest call, so a status
 * has to be checked before the connection is used again.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zingaroo::server {
namespace {

/// How long to wait for a second server that uses the same file.
constexpr int busyMilliseconds = 2000;

int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* whole = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&parameter))
        return sqlite3_bind_double(statement, index, *real);
    // The text is bound without a copy (SQLITE_STATIC), so the viewed characters must stay alive
    // until the statement is finalized. That happens before `run` returns, so a caller's
    // temporaries last long enough.
    const auto text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: row.columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)}); break;
        case SQLITE_FLOAT: row.columns.emplace_back(sqlite3_column_double(statement, column)); break;
        // Text, blobs and NULL all become strings. For NULL the pointer is null, which gives an
        // empty string, so `whole` and `real` throw on such a column.
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(text ? text : ""));
        }
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is checked: a failed open usually still hands back a connection,
    // which has to be closed and which holds the error's text.
    connection_.reset(opened);
    expect(status, SQLITE_OK);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    // One write to the disk per spin, where the default journal takes several.
    run("PRAGMA journal_mode = WAL");
}

std::vector<Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    expect(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    // SQLite counts question marks from 1. A parameter too many fails here, while a question mark
    // left without one reads as NULL.
    int index = 0;
    for (const Parameter& parameter : parameters)
        expect(bindParameter(prepared, ++index, parameter), SQLITE_OK);

    std::vector<Row> rows;
    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared))
        rows.push_back(readRow(prepared));
    // The loop also stops on errors, such as a lock still held after the busy timeout. Rows read
    // so far are then dropped with the exception.
    expect(status, SQLITE_DONE);
    return rows;
}

void Database::rollBack() noexcept {
    // Fails harmlessly when SQLite has already rolled back by itself, as it may on a full disk.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::expect(int status, int expected) const {
    if (status != expected)
        throw std::runtime_error(std::string("the server's database failed: ") + sqlite3_errmsg(connection_.get()));
}

} // namespace zingaroo::server
