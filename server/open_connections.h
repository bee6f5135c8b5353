#pragma once

#include <openssl/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zingaroo::server {

/// How long a client may take, and how much it may hold.
struct ConnectionLimits {
    /// From the moment a connection is accepted until its request has been read: handshake, head and body. Once read,
    /// a request is answered however long the server takes; sending the answer has as long again.
    std::chrono::milliseconds deadline;
    std::size_t mostReceived; ///< Bytes of one request, head and body.
    std::size_t mostOpen;     ///< Connections at once, whatever their state. The system's limit of files may lower it.
    std::size_t loopCount;    ///< Threads that carry connections. A handshake takes a few milliseconds of one.
    std::size_t workerCount;  ///< Requests being answered at once.
};

/// Carries the connections of a listening socket from their accept to their close, so that no client can hold what
/// another needs. A few loops accept, handshake, read requests and write answers, each for its own connections and
/// without waiting for any of them; whichever loop is waiting accepts a new connection, and the one with the fewest
/// carries it. Only a request that has been read whole reaches a worker. Nothing of the HTTP library sees a socket. A
/// client that waits for "100 Continue" before it sends its body hears it as soon as its head is in.
///
/// A connection whose request is not whole by its deadline, or that sends more than the limit, is answered that its
/// request is bad (or, still in its handshake, closed). After an answer, the server ends its sending and reads and
/// drops what the client still sends, for a second at most, so that closing does not reset the connection before the
/// client has read the answer. When a loop holds its share of the connections, the one that is due first of those
/// not yet read or being drained makes room for the next: on their deadline, that is the one accepted first.
class OpenConnections {
public:
    /// The answer, in full, to one request as it was received.
    using Serve = std::function<std::string(std::string request)>;

    /// Takes `listening` (a bound, listening socket) and closes it at the end, or when this throws
    /// `std::runtime_error`. `context` must outlive this.
    OpenConnections(int listening, SSL_CTX& context, ConnectionLimits limits, Serve serve);
    OpenConnections(const OpenConnections&) = delete;
    OpenConnections& operator=(const OpenConnections&) = delete;

    /// Breaks off the open connections, and waits for the requests that workers are answering.
    ~OpenConnections();

private:
    class Loop;
    using Id = std::uint64_t;

    struct Request {
        Loop* loop;
        Id connection;
        std::string text;
    };

    void submit(Request request);
    void work();
    /// Ends the threads that have started, and closes the listening socket.
    void stop();

    const ConnectionLimits limits_;
    const Serve serve_;
    const int listening_;

    std::mutex mutex_;
    std::condition_variable requested_;
    std::deque<Request> requests_;
    bool stopping_ = false;

    std::vector<std::unique_ptr<Loop>> loops_;
    std::vector<std::thread> workers_;
};

} // namespace zingaroo::server
