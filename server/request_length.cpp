#include "server/request_length.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zingaroo::server {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// What the head of a request says of the rest.
struct Head {
    std::size_t bodyStart = 0;
    bool chunked = false;
    /// A length that cannot be read, or two: the request ends with its head.
    bool unreadableLength = false;
    std::optional<std::size_t> contentLength;
    /// Where the `Expect: 100-continue` line starts, and where the next one does.
    std::optional<std::pair<std::size_t, std::size_t>> expectation;
    bool version11 = false;
};

/// Nothing while the head is not whole.
std::optional<Head> headOf(std::string_view received) {
    const std::size_t end = received.find(headEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    Head head;
    head.bodyStart = end + headEnd.size();
    const std::size_t requestLineEnd = received.find(lineEnd);
    head.version11 = received.substr(0, requestLineEnd).ends_with(" HTTP/1.1");
    // The request line comes first; it has no colon that counts.
    for (std::size_t line = requestLineEnd + lineEnd.size(); line < head.bodyStart;) {
        const std::size_t start = line;
        const std::size_t lineStop = received.find(lineEnd, line);
        const std::string_view header = received.substr(line, lineStop - line);
        line = lineStop + lineEnd.size();
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = trimmed(header.substr(colon + 1));
        // "identity" is no coding at all, as older clients may say.
        if (sameName(name, "Transfer-Encoding") && !sameName(value, "identity"))
            head.chunked = true;
        if (sameName(name, "Expect") && sameName(value, "100-continue"))
            head.expectation = {start, line};
        if (sameName(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc{} || stop != value.data() + value.size() || head.contentLength)
                head.unreadableLength = true;
            head.contentLength = length;
        }
    }
    return head;
}

/// Where the last chunk, of size 0, ends its size line; or, as `unreadable`, where a size line that cannot be read
/// ends. Nothing while more is to come.
struct LastChunk {
    std::size_t lineEnd;
    bool unreadable;
};
std::optional<LastChunk> lastChunkOf(std::string_view received, std::size_t at) {
    for (;;) {
        const std::size_t sizeEnd = received.find(lineEnd, at);
        if (sizeEnd == std::string_view::npos)
            return std::nullopt;
        std::size_t size = 0;
        const char* start = received.data() + at;
        const auto [stop, error] = std::from_chars(start, received.data() + sizeEnd, size, 16);
        if (error != std::errc{} || stop == start)
            return LastChunk{.lineEnd = sizeEnd + lineEnd.size(), .unreadable = true};
        if (size == 0)
            return LastChunk{.lineEnd = sizeEnd + lineEnd.size(), .unreadable = false};
        if (size > received.size())
            return std::nullopt;
        at = sizeEnd + lineEnd.size() + size + lineEnd.size();
    }
}

std::optional<std::size_t> chunkedLength(std::string_view received, std::size_t bodyStart) {
    const auto last = lastChunkOf(received, bodyStart);
    if (!last || last->unreadable)
        return last ? std::optional(last->lineEnd) : std::nullopt;
    // Then the trailer lines, if any, and an empty line.
    const std::size_t end = received.find(headEnd, last->lineEnd - lineEnd.size());
    return end == std::string_view::npos ? std::nullopt : std::optional(end + headEnd.size());
}

} // namespace

std::optional<std::size_t> requestLength(std::string_view received) {
    const auto head = headOf(received);
    if (!head)
        return std::nullopt;
    if (head->chunked)
        return chunkedLength(received, head->bodyStart);
    if (head->unreadableLength || !head->contentLength)
        return head->bodyStart;
    if (received.size() - head->bodyStart < *head->contentLength)
        return std::nullopt;
    return head->bodyStart + *head->contentLength;
}

bool waitsToContinue(std::string_view received) {
    const auto head = headOf(received);
    return head && head->expectation && head->version11 && !requestLength(received);
}

std::string readableRequest(std::string request) {
    const auto head = headOf(request);
    if (!head)
        return request;
    if (head->chunked) {
        // The trailer lies between the last chunk's size line and the empty line that ends the request.
        if (const auto last = lastChunkOf(request, head->bodyStart); last && !last->unreadable) {
            const std::size_t end = request.find(headEnd, last->lineEnd - lineEnd.size());
            if (end != std::string::npos && end + lineEnd.size() > last->lineEnd)
                request.erase(last->lineEnd, end + lineEnd.size() - last->lineEnd);
        }
    }
    if (head->expectation)
        request.erase(head->expectation->first, head->expectation->second - head->expectation->first);
    return request;
}

} // namespace zingaroo::server
