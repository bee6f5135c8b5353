#include "server/listener.h"

#include "server/endpoints.h"
#include "server/form.h"
#include "server/replies.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zingaroo::server {
namespace {

constexpr std::size_t workerCount = 4;
/// The game sends a few requests at a time. More than this, waiting for a worker, are a flood.
constexpr std::size_t mostWaiting = 64;
/// For the whole of a request, from the start of its handshake: on loopback, a request takes milliseconds.
constexpr std::chrono::seconds requestDeadline(5);
/// Everything that a client may send, headers and body. The game's requests send well under 1 KiB of headers.
constexpr std::size_t mostReceived = 16 * 1024 + Form::maxSize;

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

void route(httplib::Server& http, Endpoints& endpoints) {
    static const std::string endpointPattern = R"(/slots/[a-z]{1,16}\.php)";
    // Left to itself, the library would read the whole body of a request before finding that nothing handles it.
    http.set_pre_routing_handler(
        [pattern = std::regex(endpointPattern)](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && std::regex_match(request.path, pattern))
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = 404;
            return httplib::Server::HandlerResponse::Handled;
        });
    http.Post(endpointPattern, [&endpoints](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& read) {
        response.set_content(answer(endpoints, request, read), jsonType);
    });
}

/// The library's own pool lets connections wait without bound, each holding a socket.
class WorkerPool final : public httplib::TaskQueue {
public:
    WorkerPool() {
        for (std::size_t i = 0; i < workerCount; ++i)
            workers_.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> connection) override {
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.size() < mostWaiting) {
                waiting_.push_back(std::move(connection));
                arrived_.notify_one();
                return;
            }
        }
        // On the accepting thread, which then takes no other connection meanwhile.
        OpenConnections::refuse(connection);
    }

    /// Serves those that are waiting: the library stops them as they begin.
    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        arrived_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty())
                return;
            const std::function<void()> connection = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            connection();
        }
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

/// Holds for the calling thread and those it starts. OpenSSL raises SIGPIPE when it writes to a client that has gone,
/// and the requests to quit are the host program's business.
void blockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

Listener::Listener(const CertificateFiles& files, int wantedPort, Endpoints& endpoints)
    : connections_(requestDeadline, mostReceived),
      http_(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
    if (!http_->is_valid())
        throw std::runtime_error("cannot load the certificate " + files.certificate.string());
    SSL_CTX_set_min_proto_version(http_->ssl_context(), TLS1_2_VERSION);
    connections_.watch(*http_->ssl_context());

    http_->new_task_queue = [] { return new WorkerPool; };
    // A connection kept alive would occupy a worker and keep it polling, and a handshake on loopback is cheap.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    route(*http_, endpoints);
    bind(wantedPort);
    start();
}

Listener::~Listener() {
    http_->stop();
    connections_.hangUp();
    accepting_.wait();
}

void Listener::bind(int wantedPort) {
    if (wantedPort < 0 || wantedPort > 65535)
        throw std::runtime_error(std::to_string(wantedPort) + " is not a port number");

    // Instead of the library's SO_REUSEPORT, which would let a second server share the port.
    const auto listening = std::make_shared<int>(-1);
    http_->set_socket_options([listening](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    if (wantedPort == 0)
        boundPort_ = http_->bind_to_any_port(host);
    else if (http_->bind_to_port(host, wantedPort))
        boundPort_ = wantedPort;
    if (boundPort_ <= 0)
        throw std::runtime_error(std::string("cannot listen on ") + host + ":" + std::to_string(wantedPort));

    // The library's backlog is 5; a connection beyond it would be put off for a second.
    listen(*listening, SOMAXCONN);
}

void Listener::start() {
    accepting_ = std::async(std::launch::async, [this] {
        blockSignals();
        http_->listen_after_bind();
    });
    // The library ignores a stop that comes before it is running.
    while (!http_->is_running())
        if (accepting_.wait_for(std::chrono::microseconds(100)) == std::future_status::ready)
            throw std::runtime_error("the server cannot accept connections");
}

} // namespace zingaroo::server
