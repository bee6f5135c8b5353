#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The lexical level of a score. Results are views into the text handed in.
namespace zingaroo::art {

using Words = std::vector<std::string_view>;

/// Throws std::invalid_argument; the parser adds the file and line.
[[noreturn]] void reject(std::string_view problem, std::string_view culprit);

/// The pieces between separators, empty ones included.
Words split(std::string_view text, char separator);

/// The pieces between runs of white space.
Words wordsOf(std::string_view text);

/// Reads a number that lies within the limits, both included.
double parseNumber(std::string_view text, double least, double most);
int parseInteger(std::string_view text, int least, int most);

/// The `name=value` and bare `name` words of a statement. Reading one uses it up.
class Options {
public:
    explicit Options(std::span<const std::string_view> words);

    std::optional<std::string_view> take(std::string_view name);
    std::string_view require(std::string_view name);
    double number(std::string_view name, double fallback, double least, double most);
    int integer(std::string_view name, int fallback, int least, int most);

    /// Rejects whatever was not read, so that a misspelling does not pass for a default.
    void finish() const;

private:
    std::map<std::string_view, std::string_view> values_;
};

} // namespace zingaroo::art
