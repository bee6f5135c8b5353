/*
 * Checks, with tables of literal requests, three functions that work on raw HTTP bytes: where a
 * request ends, whether its sender is holding back the body until told to continue, and what text
 * is left once trailers and that expectation are taken out. The cases are plain strings, so no
 * socket or server takes part.
 */
#include "server/request_length.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace zingaroo::server {
namespace {

TEST(RequestLength, EndsWhereTheHeadSaysAndWaitsForTheRest) {
    // Stops after a header field, without the blank line, so that cases can add fields; on its own
    // it is an unfinished head.
    const std::string head = "POST /slots/sm.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // What comes after a whole request is not part of it.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {head, "", false},
        {head + "\r\n", "", true},
        {head + "content-length:  3 \r\n\r\nabc", "EXTRA", true},
        {head + "Content-Length: 3\r\n\r\nab", "", false},
        // The library turns these away, once it has them.
        {head + "Content-Length: 3x\r\n\r\n", "ab", true},
        {head + "Content-Length: 3\r\nContent-Length: 4\r\n\r\n", "abc", true},
        {chunked + "3\r\nabc\r\n", "", false},
        {chunked + "3;x=y\r\nabc\r\n0\r\n\r\n", "EXTRA", true},
        {chunked + "3\r\nabc\r\n0\r\nTrailer: t\r\n", "", false},
        {chunked + "3\r\nabc\r\n0\r\nTrailer: t\r\n\r\n", "", true},
        {chunked + "ffffffffffffffff\r\nabc", "", false},
        {chunked + "zz\r\n", "abc", true},
        {head + "Transfer-Encoding: Identity\r\nContent-Length: 3\r\n\r\nabc", "EXTRA", true},
        {head + "Transfer-Encoding: identity\r\nContent-Length: 3\r\n\r\nab", "", false},
        {head + "Transfer-Encoding: identity\r\n\r\n", "abc", true},
    };
    // The expected length covers the first string alone, so the five bytes of EXTRA are left out.
    // A broken length such as 3x ends the request at its head instead of waiting for more, while
    // the chunk size of sixteen f digits must not wrap round into a small one.
    for (const auto& [request, after, whole] : cases)
        EXPECT_EQ(requestLength(request + after), whole ? std::optional(request.size()) : std::nullopt) << request;
}

TEST(RequestLength, AnHttp11HeadThatExpectsToContinueWaitsForItUntilItsBodyComes) {
    const std::string head = "POST /slots/sm.php HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 3\r\n";
    const std::pair<std::string, bool> cases[] = {
        {head, false},
        {head + "\r\n", true},
        {head + "\r\nab", true},
        {head + "\r\nabc", false},
        {"POST /slots/sm.php HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n", false},
        {"POST /slots/sm.php HTTP/1.1\r\nExpect: something\r\nContent-Length: 3\r\n\r\n", false},
        {"POST /slots/sm.php HTTP/1.1\r\nContent-Length: 3\r\n\r\n", false},
    };
    // With two of the three body bytes the answer is still yes; the third makes the request whole
    // and ends the wait.
    for (const auto& [received, waits] : cases)
        EXPECT_EQ(waitsToContinue(received), waits) << received;
}

TEST(RequestLength, TheLibraryIsGivenNoTrailerAndNoExpectation) {
    const std::string head = "POST /slots/sm.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {chunked + "X-Checksum: 1\r\nX-Other: 2\r\n\r\n", chunked + "\r\n"},
        {chunked + "\r\n", chunked + "\r\n"},
        {head + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\nabc", head + "Content-Length: 3\r\n\r\nabc"},
        {head + "Expect: other\r\nContent-Length: 3\r\n\r\nabc",
         head + "Expect: other\r\nContent-Length: 3\r\n\r\nabc"},
        {head + "Content-Length: 1\r\n\r\n0\r\nX: 1\r\n\r\n", head + "Content-Length: 1\r\n\r\n0\r\nX: 1\r\n\r\n"},
    };
    // In the last case the body is the single byte 0, and what follows only looks like a last
    // chunk with a trailer. It stays, because the head does not say chunked.
    for (const auto& [request, readable] : cases)
        EXPECT_EQ(readableRequest(request), readable) << request;
}

} // namespace
} // namespace zingaroo::server
