/*
 * Splits a URL-encoded body into a map of decoded fields, then checks and converts the values when
 * they are asked for. Separators are found before escapes are decoded, so that "%26" in a value
 * gives "&" without ending the field.
 */
#include "server/form.h"

#include "server/refusal.h"

#include <algorithm>
#include <charconv>

namespace zingaroo::server {
namespace {

char unescape(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must use up exactly two digits: "41" gives 'A', while "4" at the body's end and "4z"
    // are refused.
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end)
        throw Refusal("The request is malformed.");
    return static_cast<char>(byte);
}

std::string decode(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            // At the very end of the text `substr` gives a shorter or empty piece, which
            // `unescape` refuses.
            text += unescape(encoded.substr(i + 1, 2));
            i += 2;
        } else {
            text += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    return text;
}

/// Removes and returns the start of `text` up to the first separator, which is dropped.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // From "a=1&b=2" this removes four characters and leaves "b=2". Without a separator the head
    // is the whole text, and the minimum keeps the removal from running past the end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

template <class Number>
Number readNumber(const std::string& name, const std::string& text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool inRange = value >= lowest && value <= highest; // False for "nan" too.
    // Refuses an empty text, an overflow and anything after the number, such as "12x". A leading
    // space or plus sign is refused too.
    if (error != std::errc{} || stop != end || !inRange)
        throw Refusal("The field " + name + " is not a valid number.");
    return value;
}

} // namespace

Form::Form(std::string_view body) {
    if (body.size() > maxSize)
        throw Refusal("The request is too long.");
    while (!body.empty()) {
        std::string_view field = takeUntil(body, '&');
        if (field.empty())
            continue;
        // `field` now holds just the value, which is empty when there is no equals sign.
        const std::string_view name = takeUntil(field, '=');
        // Names are compared once decoded, so "a" and "%61" count as the same field.
        if (!fields_.emplace(decode(name), decode(field)).second)
            throw Refusal("The request repeats a field.");
    }
}

bool Form::has(const std::string& name) const {
    return fields_.contains(name);
}

const std::string& Form::text(const std::string& name) const {
    const auto field = fields_.find(name);
    if (field == fields_.end())
        throw Refusal("The field " + name + " is missing.");
    return field->second;
}

std::int64_t Form::whole(const std::string& name, std::int64_t lowest, std::int64_t highest) const {
    return readNumber(name, text(name), lowest, highest);
}

double Form::real(const std::string& name, double lowest, double highest) const {
    return readNumber(name, text(name), lowest, highest);
}

} // namespace zingaroo::server
