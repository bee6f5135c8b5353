/*
 * Cuts score text into words and options and reads numbers from them. The pieces are views, so the
 * text must outlive them and the options. Bad input ends in one function, which throws with the
 * offending text quoted. Options are gathered at construction and taken out by name, and a final
 * check rejects the leftovers, so it has to come after the last read.
 */
#include "art/sound/words.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zingaroo::art {
namespace {

template <class Number>
Number parseWithin(std::string_view text, Number least, Number most, std::string_view kind) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails; so does a NaN, which no comparison admits.
    if (error == std::errc{} && end == text.data() + text.size() && value >= least && value <= most)
        return value;
    std::ostringstream problem;
    problem << "expected " << kind << " from " << least << " to " << most;
    reject(problem.str(), text);
}

} // namespace

void reject(std::string_view problem, std::string_view culprit) {
    throw std::invalid_argument(std::string(problem).append(": '").append(culprit).append("'"));
}

// Empty text gives one empty piece, and "a," split at the comma gives "a" and "".
Words split(std::string_view text, char separator) {
    Words pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

Words wordsOf(std::string_view text) {
    constexpr std::string_view space = " \t\r";
    Words words;
    for (auto start = text.find_first_not_of(space); start != text.npos;) {
        const auto end = text.find_first_of(space, start);
        // After the last word `end` may be npos: substr then stops at the end of the text, and the
        // next search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(space, end);
    }
    return words;
}

double parseNumber(std::string_view text, double least, double most) {
    return parseWithin(text, least, most, "a number");
}

int parseInteger(std::string_view text, int least, int most) {
    return parseWithin(text, least, most, "a whole number");
}

Options::Options(std::span<const std::string_view> words) {
    for (const auto word : words) {
        const auto sign = word.find('=');
        // "a=b=c" is cut at the first sign into "a" and "b=c", and a bare name gets an empty
        // value. Duplicates are judged by name alone.
        if (!values_.emplace(word.substr(0, sign), word.substr(sign == word.npos ? word.size() : sign + 1)).second)
            reject("option given twice", word);
    }
}

std::optional<std::string_view> Options::take(std::string_view name) {
    // The mapped value is itself a view into the text, so it outlives the extracted node.
    const auto node = values_.extract(name);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

std::string_view Options::require(std::string_view name) {
    const auto value = take(name);
    if (!value)
        reject("missing option", name);
    return *value;
}

double Options::number(std::string_view name, double fallback, double least, double most) {
    const auto value = take(name);
    // The fallback is not held to the limits. A bare name does not get it: its empty value is
    // rejected as a number.
    return value ? parseNumber(*value, least, most) : fallback;
}

int Options::integer(std::string_view name, int fallback, int least, int most) {
    const auto value = take(name);
    return value ? parseInteger(*value, least, most) : fallback;
}

void Options::finish() const {
    if (!values_.empty())
        reject("unknown option", values_.begin()->first);
}

} // namespace zingaroo::art
