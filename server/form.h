#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zingaroo::server {

/// The fields of a URL-encoded request body. Whatever is missing, malformed or out of range throws `Refusal`.
class Form {
public:
    /// In bytes. The game's longest request is a few hundred.
    static constexpr std::size_t maxSize = 4096;

    /// Refuses a body above `maxSize`, a broken escape and a field given twice.
    explicit Form(std::string_view body);

    bool has(const std::string& name) const;
    const std::string& text(const std::string& name) const;

    /// A decimal whole number from `lowest` to `highest`, both included.
    std::int64_t whole(const std::string& name, std::int64_t lowest, std::int64_t highest) const;

    /// A real number, with or without an exponent, from `lowest` to `highest`, both included.
    double real(const std::string& name, double lowest, double highest) const;

private:
    std::map<std::string, std::string> fields_;
};

} // namespace zingaroo::server
