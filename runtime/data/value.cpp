#include "runtime/data/value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zingaroo {
namespace {

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<double> Value::number() const {
    std::optional<double> number;
    if (const auto* stored = std::get_if<double>(&content_))
        number = *stored;
    else if (const auto* text = std::get_if<std::string>(&content_))
        number = parseNumber(*text);
    // Written so that NaN fails too.
    return number && std::abs(*number) <= static_cast<double>(largestExactNumber) ? number : std::nullopt;
}

std::optional<std::int64_t> Value::wholeNumber() const {
    const auto real = number();
    if (!real || std::trunc(*real) != *real)
        return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&content_))
        return *text;
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? "true" : "false";
    const auto* real = std::get_if<double>(&content_);
    if (!real)
        return {};
    // Room for the longest double without an exponent.
    std::array<char, 400> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), *real, std::chars_format::fixed).ptr};
}

const Value& Values::operator[](std::string_view key) const {
    // Never destroyed: a program may still read values while `exit` destroys the statics, as it settles what it holds
    // when its display goes away.
    static const Value& absent = *new Value;
    const auto found = map_.find(key);
    return found == map_.end() ? absent : found->second;
}

void Values::set(std::string_view key, Value value) {
    if (value.isNull())
        map_.erase(std::string(key));
    else
        map_.insert_or_assign(std::string(key), std::move(value));
}

} // namespace zingaroo
