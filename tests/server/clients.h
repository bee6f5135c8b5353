#pragma once

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zingaroo::server {

/// A TCP connection that says nothing.
class SilentClient {
public:
    /// A receive buffer of `receiveBuffer` bytes, if it is above 0, rather than one that grows with what comes.
    SilentClient(const char* host, int port, int receiveBuffer = 0) {
        if (receiveBuffer > 0)
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, host, &address.sin_addr);
        connected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    SilentClient(const SilentClient&) = delete;
    ~SilentClient() { close(descriptor); }

    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    bool connected = false;
};

/// How a `RawClient` goes about it.
struct ClientManner {
    std::chrono::milliseconds helloAfter{}; ///< Silent for so long after the connection is made.
    int receiveBuffer = 0;                  ///< As `SilentClient`'s.
};

/// A TLS connection that sends what it is told, and trusts anyone.
class RawClient {
public:
    explicit RawClient(int port, ClientManner manner = {}) : tcp_("127.0.0.1", port, manner.receiveBuffer) {
        // A bound on the test's own waits, should the server never answer.
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(tcp_.descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(tcp_.descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // Without session tickets, whatever the server sends after the handshake is its answer.
        SSL_set_max_proto_version(tls_.get(), TLS1_2_VERSION);
        SSL_set_options(tls_.get(), SSL_OP_NO_TICKET);
        SSL_set_fd(tls_.get(), tcp_.descriptor);
        std::this_thread::sleep_for(manner.helloAfter);
        handshaken = tcp_.connected && SSL_connect(tls_.get()) == 1;
    }

    /// False once the server takes no more.
    bool send(std::string_view text) {
        return handshaken && SSL_write(tls_.get(), text.data(), static_cast<int>(text.size())) == std::ssize(text);
    }
    /// Each piece in a TLS record of its own, and all of them in one write to the socket.
    bool sendAsRecords(const std::vector<std::string_view>& pieces) {
        BIO* socket = SSL_get_rbio(tls_.get());
        BIO_up_ref(socket);
        SSL_set0_wbio(tls_.get(), BIO_new(BIO_s_mem()));
        for (const std::string_view piece : pieces)
            SSL_write(tls_.get(), piece.data(), static_cast<int>(piece.size()));
        char* records = nullptr;
        const long size = BIO_get_mem_data(SSL_get_wbio(tls_.get()), &records);
        const bool sent = handshaken && ::send(tcp_.descriptor, records, static_cast<std::size_t>(size), 0) == size;
        SSL_set0_wbio(tls_.get(), socket);
        return sent;
    }
    /// Whether the server has answered or closed, without waiting for it.
    bool heard() const {
        pollfd ready{.fd = tcp_.descriptor, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, 0) > 0;
    }
    /// What comes until `end` has come, or the server closes.
    std::string answerUpTo(std::string_view end) {
        std::string text;
        char byte = 0;
        while (!text.ends_with(end) && SSL_read(tls_.get(), &byte, 1) == 1)
            text += byte;
        return text;
    }
    /// Whatever comes until the server closes.
    std::string answer() {
        std::string text;
        char buffer[4096];
        for (int size = 0; (size = SSL_read(tls_.get(), buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(size));
        return text;
    }

    bool handshaken = false;

private:
    SilentClient tcp_;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_{SSL_new(context_.get()), SSL_free};
};

inline std::vector<std::unique_ptr<SilentClient>> silentClients(int port, int count) {
    std::vector<std::unique_ptr<SilentClient>> clients;
    clients.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        clients.push_back(std::make_unique<SilentClient>("127.0.0.1", port));
    return clients;
}

/// Whether the server has closed the connection, without waiting for it.
inline bool closedByServer(int descriptor) {
    pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
    char byte = 0;
    return poll(&ready, 1, 0) > 0 && recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

} // namespace zingaroo::server
