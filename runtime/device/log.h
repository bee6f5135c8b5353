#pragma once

#include <string_view>

namespace zingaroo {

/// The debug log: plain lines without levels. Passwords, tokens, secrets and receipts never go here.
class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view line) = 0;
};

} // namespace zingaroo
