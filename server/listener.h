#pragma once

#include "server/certificate.h"
#include "server/open_connections.h"

#include <future>
#include <memory>

namespace httplib {
class SSLServer;
}

namespace zingaroo::server {

class Endpoints;

/// Carries HTTPS requests from the loopback interface to the endpoints, on threads of its own.
class Listener {
public:
    static constexpr const char* host = "127.0.0.1";

    /// Accepts connections when it returns. Port 0 means any free one. Throws `std::runtime_error`.
    Listener(const CertificateFiles& files, int wantedPort, Endpoints& endpoints);

    /// Breaks off the open connections and waits for the threads.
    ~Listener();

    int port() const { return boundPort_; }

private:
    void bind(int wantedPort);
    void start();

    OpenConnections connections_;
    std::unique_ptr<httplib::SSLServer> http_;
    int boundPort_ = 0;
    std::future<void> accepting_;
};

} // namespace zingaroo::server
