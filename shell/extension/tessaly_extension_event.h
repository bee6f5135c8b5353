#pragma once

#include <string>
#include <string_view>

namespace zingaroo {

/// What the device extension tells its listeners.
struct TessalyExtensionEvent {
    /// The native side has reported a failure.
    static constexpr std::string_view TYPE_ERROR = "error";

    std::string type;
    bool bubbles = true;
    bool cancelable = false;
};

} // namespace zingaroo
