#pragma once

#include <openssl/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zingaroo::server {

/// How long a client may take, and how much it may hold.
struct ConnectionLimits {
    /// From the moment a connection is accepted until its request has been read: handshake, head and body. Once read,
    /// a request is answered however long the server takes; sending the answer has as long again.
    std::chrono::milliseconds deadline;
    std::size_t mostReceived; ///< Bytes of one request, head and body.
    std::size_t mostOpen;     ///< Connections at once, whatever their state. The system's limit of files may lower it.
    std::size_t workerCount;  ///< Requests being answered at once.
};

/// Carries the connections of a listening socket from their accept to their close, so that no client can hold what
/// another needs: one thread accepts, handshakes, reads requests and writes answers for every connection without
/// waiting for any, and only a request that has been read whole reaches a worker. Nothing of the HTTP library sees a
/// socket.
///
/// A connection whose request is not whole by its deadline, or that sends more than the limit, is answered that its
/// request is bad (or, still in its handshake, closed). After an answer, the server ends its sending and reads and
/// drops what the client still sends, for a second at most, so that closing does not reset the connection before the
/// client has read the answer. When all connections are open, the one that was accepted first of those not yet read
/// makes room for the next.
class OpenConnections {
public:
    /// The answer, in full, to one request as it was received.
    using Serve = std::function<std::string(std::string request)>;

    /// Takes `listening` (a bound, listening socket) and closes it at the end. `context` must outlive this.
    OpenConnections(int listening, SSL_CTX& context, ConnectionLimits limits, Serve serve);
    OpenConnections(const OpenConnections&) = delete;
    OpenConnections& operator=(const OpenConnections&) = delete;

    /// Breaks off the open connections, and waits for the requests that workers are answering.
    ~OpenConnections();

private:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;

    enum class Stage { Handshake, Request, Serving, Answer, Drain };

    struct Connection {
        Connection(int descriptor, std::unique_ptr<SSL, void (*)(SSL*)> session)
            : socket(descriptor), tls(std::move(session)) {}

        int socket;
        std::unique_ptr<SSL, void (*)(SSL*)> tls;
        Stage stage = Stage::Handshake;
        Clock::time_point due;
        std::string received;
        std::string answer;
        std::size_t sent = 0;
        std::uint32_t events = 0; ///< What the loop waits for on its socket.
    };

    void run();
    void accept();
    void advance(Id id, Connection& connection);
    void handshake(Id id, Connection& connection);
    void read(Id id, Connection& connection);
    void write(Id id, Connection& connection);
    void drain(Id id, Connection& connection);
    void expire(Id id, Connection& connection);
    void takeAnswers();
    void startAnswer(Id id, Connection& connection, std::string answer);
    void setDue(Id id, Connection& connection, Clock::time_point due);
    void waitFor(Id id, Connection& connection, std::uint32_t events);
    /// After a failed TLS call: waits for what OpenSSL needs, or ends the connection.
    void waitOrEnd(Id id, Connection& connection, int result);
    void end(Id id);
    bool makeRoom();
    void work();

    const ConnectionLimits limits_;
    const Serve serve_;
    SSL_CTX& context_;
    const int listening_;
    const int loop_;   ///< epoll
    const int wakeUp_; ///< eventfd: answers are ready, or stop.
    std::size_t mostOpen_;
    bool accepting_ = true;

    Id nextId_ = 1;
    std::map<Id, Connection> connections_;
    std::set<std::pair<Clock::time_point, Id>> dues_;

    std::mutex mutex_;
    std::condition_variable requested_;
    std::deque<std::pair<Id, std::string>> requests_;
    std::vector<std::pair<Id, std::string>> answers_;
    bool stopping_ = false;

    std::vector<std::thread> workers_;
    std::thread thread_;
};

} // namespace zingaroo::server
