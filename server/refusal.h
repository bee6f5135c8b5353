#pragma once

#include <stdexcept>

namespace zingaroo::server {

/// Thrown when a request cannot be granted. Its text is the `msg` of the "error" reply and may be shown to the player,
/// so it never repeats what the request held.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zingaroo::server
