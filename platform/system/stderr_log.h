#pragma once

#include "runtime/device/log.h"

namespace zingaroo::platform {

/// Writes each entry to the standard error stream as one line, from any thread.
/// Control characters are spelled out ("\x0a"), so that a text from outside can neither forge a line nor steer the
/// terminal.
class StderrLog final : public Log {
public:
    void write(std::string_view line) override;
};

} // namespace zingaroo::platform
