#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zingaroo {

/// One value of a stored record or of a server reply.
class Value {
public:
    /// A list or record inside a record, carried along unread as its JSON text.
    struct Nested {
        std::string json = "{}";

        bool operator==(const Nested&) const = default;
    };
    using Content = std::variant<std::monostate, bool, double, std::string, Nested>;

    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(double number) : content_(number) {}
    Value(std::integral auto number) : content_(static_cast<double>(number)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Nested nested) : content_(std::move(nested)) {}

    bool operator==(const Value&) const = default;

    const Content& content() const { return content_; }
    bool isNull() const { return content_.index() == 0; }

    /// A number, or a text that spells one, if it is finite and no larger than 2^53.
    std::optional<double> number() const;
    /// The same if it has no fraction.
    std::optional<std::int64_t> wholeNumber() const;
    /// A text as it is, a number in its shortest decimal form, a flag as a word, and anything else as "".
    std::string text() const;

private:
    Content content_;
};

/// Values by name. Null and absent are the same thing.
class Values {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    bool operator==(const Values&) const = default;

    /// A null value for an absent key.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return map_.contains(key); }
    void set(std::string_view key, Value value);
    void erase(std::string_view key) { set(key, {}); }
    const Map& all() const { return map_; }

private:
    Map map_;
};

/// The largest number up to which every whole number has an exact double, and so survives JSON.
inline constexpr std::int64_t largestExactNumber = std::int64_t{1} << 53;

} // namespace zingaroo
