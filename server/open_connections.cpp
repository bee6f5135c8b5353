#include "server/open_connections.h"

#include "server/request_length.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace zingaroo::server {
namespace {

/// Time enough for a client to read an answer that is waiting for it.
constexpr std::chrono::seconds grace(1);
/// Files that the process needs besides its connections: the database and its journal, the certificate, the standard
/// streams, and the loop's own.
constexpr rlim_t otherFiles = 64;
/// So that a burst of new connections does not keep the loop from those already open.
constexpr int acceptedPerTurn = 16;
constexpr int chunksPerTurn = 16;
/// While no connection can be taken, for want of files, the listening socket is asked again this often.
constexpr std::chrono::milliseconds acceptRetry(100);

// Beyond any connection's number.
constexpr std::uint64_t listeningKey = UINT64_MAX;
constexpr std::uint64_t wakeUpKey = UINT64_MAX - 1;

constexpr std::string_view badRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// Holds for the calling thread. OpenSSL raises SIGPIPE when it writes to a client that has gone, and the requests to
/// quit are the host program's business.
void blockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

int checked(int descriptor, const char* what) {
    if (descriptor < 0)
        throw std::runtime_error(std::string("the server cannot ") + what);
    return descriptor;
}

void watchFor(int loop, int operation, int descriptor, std::uint32_t events, std::uint64_t key) {
    epoll_event event{.events = events, .data = {.u64 = key}};
    epoll_ctl(loop, operation, descriptor, &event);
}

std::size_t filesAllowed(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return wanted;
    return std::min<std::size_t>(wanted, files.rlim_cur > otherFiles ? files.rlim_cur - otherFiles : 1);
}

} // namespace

OpenConnections::OpenConnections(int listening, SSL_CTX& context, ConnectionLimits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)), context_(context), listening_(listening),
      loop_(checked(epoll_create1(EPOLL_CLOEXEC), "wait for connections")),
      wakeUp_(checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "wait for answers")),
      mostOpen_(filesAllowed(limits.mostOpen)) {
    if (fcntl(listening_, F_SETFL, fcntl(listening_, F_GETFL) | O_NONBLOCK) != 0)
        throw std::runtime_error("the server cannot accept connections");
    watchFor(loop_, EPOLL_CTL_ADD, listening_, EPOLLIN, listeningKey);
    watchFor(loop_, EPOLL_CTL_ADD, wakeUp_, EPOLLIN, wakeUpKey);
    for (std::size_t i = 0; i < limits_.workerCount; ++i)
        workers_.emplace_back([this] { work(); });
    thread_ = std::thread([this] { run(); });
}

OpenConnections::~OpenConnections() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    requested_.notify_all();
    const std::uint64_t one = 1;
    ::write(wakeUp_, &one, sizeof one);
    thread_.join();
    for (std::thread& worker : workers_)
        worker.join();
    for (const auto& [id, connection] : connections_)
        close(connection.socket);
    connections_.clear();
    close(wakeUp_);
    close(loop_);
    close(listening_);
}

void OpenConnections::run() {
    blockSignals();
    std::array<epoll_event, 64> events{};
    for (;;) {
        for (Clock::time_point now = Clock::now(); !dues_.empty() && dues_.begin()->first <= now;) {
            const Id id = dues_.begin()->second;
            expire(id, connections_.at(id));
        }
        if (!accepting_ && connections_.size() < mostOpen_) {
            accepting_ = true;
            watchFor(loop_, EPOLL_CTL_ADD, listening_, EPOLLIN, listeningKey);
        }

        int timeout = accepting_ ? -1 : static_cast<int>(acceptRetry.count());
        if (!dues_.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(dues_.begin()->first - Clock::now());
            const int dueIn = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
            timeout = timeout < 0 ? dueIn : std::min(timeout, dueIn);
        }
        const int ready = epoll_wait(loop_, events.data(), static_cast<int>(events.size()), timeout);
        if (!accepting_ && ready == 0)
            mostOpen_ = std::min(filesAllowed(limits_.mostOpen), connections_.size() + 1);
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t key = events[static_cast<std::size_t>(i)].data.u64;
            if (key == listeningKey) {
                accept();
            } else if (key == wakeUpKey) {
                std::uint64_t count = 0;
                ::read(wakeUp_, &count, sizeof count);
                if (const std::lock_guard lock(mutex_); stopping_)
                    return;
                takeAnswers();
            } else if (const auto found = connections_.find(key); found != connections_.end()) {
                advance(key, found->second);
            }
        }
    }
}

void OpenConnections::accept() {
    for (int taken = 0; taken < acceptedPerTurn; ++taken) {
        if (connections_.size() >= mostOpen_ && !makeRoom()) {
            // Until a connection ends, or the files allow more.
            accepting_ = false;
            epoll_ctl(loop_, EPOLL_CTL_DEL, listening_, nullptr);
            return;
        }
        const int socket = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EMFILE || errno == ENFILE)) {
            // The system allows fewer files than were counted on.
            mostOpen_ = connections_.size();
            continue;
        }
        if (socket < 0)
            return;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(&context_), SSL_free);
        if (!tls || SSL_set_fd(tls.get(), socket) != 1) {
            close(socket);
            continue;
        }
        const Id id = nextId_++;
        Connection& connection = connections_.try_emplace(id, socket, std::move(tls)).first->second;
        setDue(id, connection, Clock::now() + limits_.deadline);
        handshake(id, connection);
    }
}

bool OpenConnections::makeRoom() {
    for (const auto& [due, id] : dues_) {
        const Stage stage = connections_.at(id).stage;
        if (stage == Stage::Handshake || stage == Stage::Request || stage == Stage::Drain) {
            end(id);
            return true;
        }
    }
    return false;
}

void OpenConnections::advance(Id id, Connection& connection) {
    ERR_clear_error();
    switch (connection.stage) {
    case Stage::Handshake: return handshake(id, connection);
    case Stage::Request: return read(id, connection);
    case Stage::Serving: return;
    case Stage::Answer: return write(id, connection);
    case Stage::Drain: return drain(id, connection);
    }
}

void OpenConnections::handshake(Id id, Connection& connection) {
    const int result = SSL_accept(connection.tls.get());
    if (result != 1)
        return waitOrEnd(id, connection, result);
    connection.stage = Stage::Request;
    read(id, connection);
}

void OpenConnections::read(Id id, Connection& connection) {
    for (int chunk = 0; chunk < chunksPerTurn; ++chunk) {
        std::array<char, 4096> data{};
        std::size_t size = 0;
        const int result = SSL_read_ex(connection.tls.get(), data.data(), data.size(), &size);
        if (result != 1) {
            const int error = SSL_get_error(connection.tls.get(), result);
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE || connection.received.empty())
                return waitOrEnd(id, connection, result);
            // The client has stopped sending in the middle of a request.
            startAnswer(id, connection, std::string(badRequest));
            return write(id, connection);
        }
        connection.received.append(data.data(), size);
        if (const auto length = requestLength(connection.received); length && *length <= limits_.mostReceived) {
            connection.received.resize(*length);
            connection.stage = Stage::Serving;
            // Neither its client nor its deadline can end it now: the server answers what it has read.
            dues_.erase({connection.due, id});
            waitFor(id, connection, 0);
            {
                const std::lock_guard lock(mutex_);
                requests_.emplace_back(id, std::move(connection.received));
            }
            connection.received = {};
            requested_.notify_one();
            return;
        }
        if (connection.received.size() > limits_.mostReceived) {
            startAnswer(id, connection, std::string(badRequest));
            return write(id, connection);
        }
    }
    // More may be waiting, and the loop comes back for it once the others have had their turn.
}

void OpenConnections::write(Id id, Connection& connection) {
    while (connection.sent < connection.answer.size()) {
        std::size_t size = 0;
        const int result = SSL_write_ex(connection.tls.get(), connection.answer.data() + connection.sent,
                                        connection.answer.size() - connection.sent, &size);
        if (result != 1)
            return waitOrEnd(id, connection, result);
        connection.sent += size;
    }
    // The end of the TLS session and of the sending, once; what the client answers to them is not awaited.
    SSL_shutdown(connection.tls.get());
    shutdown(connection.socket, SHUT_WR);
    connection.answer = {};
    connection.stage = Stage::Drain;
    setDue(id, connection, Clock::now() + grace);
    drain(id, connection);
}

void OpenConnections::drain(Id id, Connection& connection) {
    for (int chunk = 0; chunk < chunksPerTurn; ++chunk) {
        std::array<char, 4096> dropped{};
        const ssize_t size = recv(connection.socket, dropped.data(), dropped.size(), 0);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return waitFor(id, connection, EPOLLIN);
        if (size <= 0)
            return end(id);
    }
}

void OpenConnections::expire(Id id, Connection& connection) {
    if (connection.stage != Stage::Request)
        return end(id);
    startAnswer(id, connection, std::string(badRequest));
    write(id, connection);
}

void OpenConnections::takeAnswers() {
    std::vector<std::pair<Id, std::string>> answers;
    {
        const std::lock_guard lock(mutex_);
        answers.swap(answers_);
    }
    for (auto& [id, answer] : answers) {
        Connection& connection = connections_.at(id);
        startAnswer(id, connection, std::move(answer));
        write(id, connection);
    }
}

void OpenConnections::startAnswer(Id id, Connection& connection, std::string answer) {
    connection.stage = Stage::Answer;
    connection.received = {};
    connection.answer = std::move(answer);
    connection.sent = 0;
    setDue(id, connection, Clock::now() + limits_.deadline);
}

void OpenConnections::setDue(Id id, Connection& connection, Clock::time_point due) {
    dues_.erase({connection.due, id});
    connection.due = due;
    dues_.emplace(due, id);
}

void OpenConnections::waitFor(Id id, Connection& connection, std::uint32_t events) {
    if (events == connection.events)
        return;
    // A socket that the loop waits nothing of is left out: its client's hanging up would wake the loop again and again.
    if (events == 0)
        epoll_ctl(loop_, EPOLL_CTL_DEL, connection.socket, nullptr);
    else
        watchFor(loop_, connection.events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, connection.socket, events, id);
    connection.events = events;
}

void OpenConnections::waitOrEnd(Id id, Connection& connection, int result) {
    switch (SSL_get_error(connection.tls.get(), result)) {
    case SSL_ERROR_WANT_READ: return waitFor(id, connection, EPOLLIN);
    case SSL_ERROR_WANT_WRITE: return waitFor(id, connection, EPOLLOUT);
    default: ERR_clear_error(); return end(id);
    }
}

void OpenConnections::end(Id id) {
    const auto found = connections_.find(id);
    dues_.erase({found->second.due, id});
    close(found->second.socket);
    connections_.erase(found);
}

void OpenConnections::work() {
    blockSignals();
    for (;;) {
        std::unique_lock lock(mutex_);
        requested_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_)
            return;
        auto [id, request] = std::move(requests_.front());
        requests_.pop_front();
        lock.unlock();
        std::string answer = serve_(std::move(request));
        lock.lock();
        answers_.emplace_back(id, std::move(answer));
        lock.unlock();
        const std::uint64_t one = 1;
        ::write(wakeUp_, &one, sizeof one);
    }
}

} // namespace zingaroo::server
