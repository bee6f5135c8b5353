#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zingaroo::server {

struct ServerOptions {
    std::filesystem::path directory; ///< Holds the database, the certificate and its key; created if missing.
    int port = 0;                    ///< 0: any free one.
    std::string anonymousUser;       ///< May read the settings and the boards, nothing else. Empty: nobody may.
    std::string anonymousPassword;
    std::function<std::int64_t()> now; ///< Seconds since the epoch, asked on the server's threads. Empty: the system's.
};

/// The stand-in for the game server. Listens on 127.0.0.1 only, on threads of its own. Its HTTP library makes the whole
/// process ignore SIGPIPE.
class GameServer {
public:
    /// Accepts connections when it returns. Throws `std::runtime_error`.
    explicit GameServer(ServerOptions options);

    /// Stops promptly, breaking off the open connections.
    ~GameServer();

    int port() const;

    /// "https://127.0.0.1:PORT"
    std::string url() const;

    /// The one certificate that a client needs to trust: PEM, self-signed, for the address 127.0.0.1. It is generated
    /// once and kept, and renewed when it expires or cannot be read.
    std::filesystem::path certificateFile() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace zingaroo::server
