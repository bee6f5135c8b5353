#include "runtime/data/json.h"

#include <nlohmann/json.hpp>

namespace zingaroo {
namespace {

using Json = nlohmann::json;

// Writing JSON out again is recursive, so the depth of what is read must be bounded.
constexpr int deepestNesting = 64;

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
    const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !json.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, member] : json.items())
        values.set(key, fromJson(member));
    return values;
}

std::string writeJsonObject(const Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values.all())
        json[key] = toJson(value);
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace zingaroo
