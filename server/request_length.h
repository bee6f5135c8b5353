#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zingaroo::server {

/// How many bytes from the start of `received` make one whole HTTP request: its head and the body that the head
/// announces, by its length or in chunks. Nothing while more is to come. A request whose length cannot be read ends
/// with its head (or with the chunk size that cannot be read), so that the HTTP library turns it away.
std::optional<std::size_t> requestLength(std::string_view received);

} // namespace zingaroo::server
