#include "server/listener.h"

#include "server/endpoints.h"
#include "server/form.h"
#include "server/open_connections.h"
#include "server/replies.h"
#include "server/request_length.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace zingaroo::server {
namespace {

constexpr ConnectionLimits limits{
    // For the whole of a request's sending, from its accept: on loopback, a request takes milliseconds.
    .deadline = std::chrono::seconds(5),
    // Everything that a client may send, headers and body. The game's requests send well under 1 KiB of headers.
    .mostReceived = std::size_t{16} * 1024 + Form::maxSize,
    // Room for a few hundred connections that one program holds open, with the game's few beside them. One that is
    // being read costs a socket and some 40 KiB.
    .mostOpen = 1024,
    // As many as there were workers when they handshook too, so that a flood of handshakes is carried as before.
    .loopCount = 4,
    .workerCount = 4,
};

// With the character set named, the library does not spend time on compressing the reply.
constexpr const char* jsonType = "application/json; charset=utf-8";

/// Reads the body itself, because the library's size limit does not hold for chunked and compressed ones.
std::string answer(Endpoints& endpoints, const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= Form::maxSize;
    };
    if (request.is_multipart_form_data() || !read(append))
        return errorReply("The request could not be read.");
    return endpoints.answer(request.path, body);
}

/// A request that has been received whole, and its answer, for the HTTP library to read and write.
class ReceivedRequest final : public httplib::Stream {
public:
    explicit ReceivedRequest(std::string request) : request_(std::move(request)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override {
        const std::size_t taken = request_.copy(data, size, read_);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* data, std::size_t size) override {
        answer_.append(data, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = Listener::host;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string takeAnswer() { return std::move(answer_); }

private:
    std::string request_;
    std::size_t read_ = 0;
    std::string answer_;
};

} // namespace

/// The library's parsing and routing, for requests that have been read whole.
class Router final : public httplib::Server {
public:
    explicit Router(Endpoints& endpoints) {
        static const std::string endpointPattern = R"(/slots/[a-z]{1,16}\.php)";
        // Left to itself, the library would read the whole body of a request before finding that nothing handles it.
        set_pre_routing_handler(
            [pattern = std::regex(endpointPattern)](const httplib::Request& request, httplib::Response& response) {
                if (request.method == "POST" && std::regex_match(request.path, pattern))
                    return HandlerResponse::Unhandled;
                response.status = 404;
                return HandlerResponse::Handled;
            });
        Post(endpointPattern, [&endpoints](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
            response.set_content(server::answer(endpoints, request, read), jsonType);
        });
    }

    std::string answer(std::string request) {
        ReceivedRequest stream(readableRequest(std::move(request)));
        // One request per connection: a connection kept alive would only wait, and a handshake on loopback is cheap.
        bool closed = true;
        process_request(stream, true, closed, [](httplib::Request&) {});
        return stream.takeAnswer();
    }
};

Listener::Listener(const CertificateFiles& files, int wantedPort, Endpoints& endpoints)
    : tls_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), router_(std::make_unique<Router>(endpoints)) {
    if (!tls_ || SSL_CTX_use_certificate_chain_file(tls_.get(), files.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_.get(), files.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls_.get()) != 1)
        throw std::runtime_error("cannot load the certificate " + files.certificate.string());
    SSL_CTX_set_min_proto_version(tls_.get(), TLS1_2_VERSION);
    // Connections are written to as far as their sockets take, and an idle one keeps no buffers.
    SSL_CTX_set_mode(tls_.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_options(tls_.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);

    const int listening = bind(wantedPort);
    connections_ =
        std::make_unique<OpenConnections>(listening, *tls_, limits, [router = router_.get()](std::string request) {
            return router->answer(std::move(request));
        });
}

Listener::~Listener() = default;

int Listener::bind(int wantedPort) {
    if (wantedPort < 0 || wantedPort > 65535)
        throw std::runtime_error(std::to_string(wantedPort) + " is not a port number");
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(wantedPort));
    inet_pton(AF_INET, host, &address.sin_addr);
    socklen_t size = sizeof address;
    // Without SO_REUSEPORT, which would let a second server share the port.
    const int on = 1;
    if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listening >= 0)
            close(listening);
        throw std::runtime_error(std::string("cannot listen on ") + host + ":" + std::to_string(wantedPort));
    }
    boundPort_ = ntohs(address.sin_port);
    return listening;
}

} // namespace zingaroo::server
