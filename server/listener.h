#pragma once

#include "server/certificate.h"

#include <openssl/types.h>

#include <memory>

namespace zingaroo::server {

class Endpoints;
class OpenConnections;
class Router;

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
    int bind(int wantedPort);

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_;
    std::unique_ptr<Router> router_;
    int boundPort_ = 0;
    std::unique_ptr<OpenConnections> connections_;
};

} // namespace zingaroo::server
