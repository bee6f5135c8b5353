#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zingaroo::server {

/// How many bytes from the start of `received` make one whole HTTP request: its head and the body that the head
/// announces, by its length or in chunks. Nothing while more is to come. A request whose length cannot be read ends
/// with its head (or with the chunk size that cannot be read), so that the HTTP library turns it away. A transfer
/// coding of "identity" is none.
std::optional<std::size_t> requestLength(std::string_view received);

/// Whether `received` is the whole head of an HTTP/1.1 request that expects "100 Continue" before it sends the rest.
bool waitsToContinue(std::string_view received);

/// A whole request as the HTTP library can read it: without the fields of a chunked body's trailer, which it cannot
/// take and which the endpoints have no use for, and without an expectation of "100 Continue", which the connection
/// has met or had no need to meet, so that no answer begins with a second one.
std::string readableRequest(std::string request);

} // namespace zingaroo::server
