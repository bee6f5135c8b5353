#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace zingaroo::server {

/// One row of a query's result. Columns count from 0; asking for the wrong type throws.
struct Row {
    std::vector<std::variant<std::int64_t, double, std::string>> columns;

    std::int64_t whole(std::size_t column) const { return std::get<std::int64_t>(columns.at(column)); }
    double real(std::size_t column) const { return std::get<double>(columns.at(column)); }
    const std::string& text(std::size_t column) const { return std::get<std::string>(columns.at(column)); }
};

/// An SQLite database, for one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;

    /// Creates the file if it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement to its end, with `parameters` bound to its question marks.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Keeps all of `work`'s changes or, if it throws, none. Other processes cannot write meanwhile.
    template <class Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack() noexcept;
    void expect(int status, int expected) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace zingaroo::server
