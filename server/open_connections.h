#pragma once

#include <openssl/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace zingaroo::server {

/// Knows the sockets of a TLS server's connections, so that stopping need not wait for a silent client, and so that no
/// connection can hold a worker or memory for long. The HTTP library does not tell its sockets, but OpenSSL does. Must
/// outlive the connections.
///
/// A connection that outlives `deadline`, or sends more than `mostReceived` bytes, hears nothing more of its client:
/// the library then answers that the request is bad, and closes it. One that is not done within a second more is cut
/// off.
class OpenConnections {
public:
    OpenConnections(std::chrono::milliseconds deadline, std::size_t mostReceived);
    OpenConnections(const OpenConnections&) = delete;
    OpenConnections& operator=(const OpenConnections&) = delete;
    ~OpenConnections();

    /// Follows every connection of `context`, from the start of its handshake until just before its socket is closed.
    void watch(SSL_CTX& context);

    /// Breaks off the open connections, and any that begin later.
    void hangUp();

    /// Runs the work of a connection that is not to be served: its socket is shut as its handshake starts, so that the
    /// work ends at once.
    static void refuse(const std::function<void()>& connection);

private:
    class Entry;

    struct Watched {
        std::chrono::steady_clock::time_point due;
        Entry* entry = nullptr;
        bool deaf = false; ///< Hears nothing more, and is due to be cut off.
    };

    void add(int socket, Entry& entry);
    void remove(int socket);
    void stopHearing(int socket);
    void enforceDeadlines();

    const std::chrono::milliseconds deadline_;
    const std::size_t mostReceived_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, Watched> sockets_;
    bool hungUp_ = false;
    bool stopping_ = false;
    std::thread watchdog_;
};

} // namespace zingaroo::server
