#pragma once

#include <openssl/types.h>

#include <mutex>
#include <set>

namespace zingaroo::server {

/// Knows the sockets of a TLS server's connections, so that stopping need not wait for a silent client. The HTTP
/// library does not tell its sockets, but OpenSSL does. Must outlive the connections.
class OpenConnections {
public:
    /// Follows every connection of `context`, from the start of its handshake until just before its socket is closed.
    void watch(SSL_CTX& context);

    /// Breaks off the open connections, and any that begin later.
    void hangUp();

private:
    class Entry;

    std::mutex mutex_;
    std::set<int> sockets_;
    bool hungUp_ = false;
};

} // namespace zingaroo::server
