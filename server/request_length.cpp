#include "server/request_length.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zingaroo::server {
namespace {

constexpr std::string_view lineEnd = "\r\n";

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::size_t> chunkedLength(std::string_view received, std::size_t at) {
    for (;;) {
        const std::size_t sizeEnd = received.find(lineEnd, at);
        if (sizeEnd == std::string_view::npos)
            return std::nullopt;
        std::size_t size = 0;
        const char* start = received.data() + at;
        const auto [stop, error] = std::from_chars(start, received.data() + sizeEnd, size, 16);
        if (error != std::errc{} || stop == start)
            return sizeEnd + lineEnd.size();
        if (size == 0) {
            // Then the trailer lines, if any, and an empty line.
            const std::size_t end = received.find("\r\n\r\n", sizeEnd);
            return end == std::string_view::npos ? std::nullopt : std::optional(end + 4);
        }
        if (size > received.size())
            return std::nullopt;
        at = sizeEnd + lineEnd.size() + size + lineEnd.size();
    }
}

} // namespace

std::optional<std::size_t> requestLength(std::string_view received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t bodyStart = headEnd + 4;

    std::optional<std::size_t> contentLength;
    // The request line comes first; it has no colon that counts.
    for (std::size_t line = received.find(lineEnd) + lineEnd.size(); line < bodyStart;) {
        const std::size_t end = received.find(lineEnd, line);
        const std::string_view header = received.substr(line, end - line);
        line = end + lineEnd.size();
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = trimmed(header.substr(colon + 1));
        if (sameName(name, "Transfer-Encoding"))
            return chunkedLength(received, bodyStart);
        if (sameName(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc{} || stop != value.data() + value.size() || contentLength)
                return bodyStart;
            contentLength = length;
        }
    }
    if (!contentLength)
        return bodyStart;
    if (received.size() - bodyStart < *contentLength)
        return std::nullopt;
    return bodyStart + *contentLength;
}

} // namespace zingaroo::server
