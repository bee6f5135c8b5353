/*
 * Turns JSON objects into `Values` and back by way of nlohmann::json. Reading first quotes the
 * numbers that the parser would choke on, then parses under a depth limit and converts member by
 * member; lists and inner objects are kept as JSON text and parsed again only when written.
 */
#include "runtime/data/json.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zingaroo {
namespace {

using Json = nlohmann::json;

// Writing JSON out again is recursive, so the depth of what is read must be bounded.
constexpr int deepestNesting = 64;

/// Puts quotes round every number that no double can hold. The parser would refuse the whole text for one of them;
/// as a text it spoils only its own member.
std::string quoteOutsizeNumbers(std::string_view json) {
    std::string quoted;
    bool inText = false;
    while (!json.empty()) {
        const char first = json.front();
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        std::size_t length = inText && first == '\\' ? 2 : 1;
        bool outsize = false;
        if (first == '"') {
            inText = !inText;
        } else if (double number = 0; !inText && (first == '-' || (first >= '0' && first <= '9'))) {
            const auto [end, error] = std::from_chars(json.data(), json.data() + json.size(), number);
            // A lone minus sign parses as nothing, and the loop must still move on by one
            // character.
            length = std::max<std::size_t>(1, end - json.data());
            // So 1e400 becomes "1e400", which `Value::number` later declines to read.
            outsize = error == std::errc::result_out_of_range;
        }
        const std::string_view token = json.substr(0, length);
        quoted.append(outsize, '"').append(token).append(outsize, '"');
        // The token is shorter than `length` when the input ends in a backslash.
        json.remove_prefix(token.size());
    }
    return quoted;
}

Value fromJson(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    return json.is_null() ? Value() : Value::Nested{json.dump()};
}

Json toJson(const Value& value) {
    const Value::Content& content = value.content();
    if (const auto* flag = std::get_if<bool>(&content))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&content))
        return *text;
    if (const auto* nested = std::get_if<Value::Nested>(&content))
        return Json::parse(nested->json);
    // Must follow the check for texts, since `wholeNumber` also reads the text "12" and would turn
    // it into a number.
    if (const auto whole = value.wholeNumber())
        return *whole;
    return std::get<double>(content);
}

} // namespace

std::optional<Values> readJsonObject(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    // A syntax error yields a discarded value instead of an exception, and that fails the object
    // test below.
    const Json json = Json::parse(quoteOutsizeNumbers(text), watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !json.is_object())
        return std::nullopt;
    Values values;
    // Null members vanish here, because setting a null erases the key.
    for (const auto& [key, member] : json.items())
        values.set(key, fromJson(member));
    return values;
}

std::string writeJsonObject(const Values& values) {
    // Without this, empty values would be written as null instead of {}.
    Json json = Json::object();
    for (const auto& [key, value] : values.all())
        json[key] = toJson(value);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zingaroo
