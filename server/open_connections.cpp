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
#include <atomic>
#include <cerrno>
#include <csignal>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace zingaroo::server {
namespace {

/// Time enough for a client to read an answer that is waiting for it.
constexpr std::chrono::seconds grace(1);
/// Files that the process needs besides its connections: the database and its journal, the certificate, the standard
/// streams, and the loop's own.
constexpr rlim_t otherFiles = 64;
/// Reads of one connection before the others have their turn.
constexpr int chunksPerTurn = 16;
/// While no connection can be taken for want of files, and none can make room, the listening socket waits this long.
constexpr std::chrono::milliseconds acceptRetry(100);

// Beyond any connection's number.
constexpr std::uint64_t listeningKey = UINT64_MAX;
constexpr std::uint64_t wakeUpKey = UINT64_MAX - 1;

constexpr std::string_view badRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
/// For a client that waits to hear it before it sends its body.
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

/// Holds for the calling thread. OpenSSL raises SIGPIPE when it writes to a client that has gone, and the requests to
/// quit are the host program's business.
void blockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Closes its file when it goes, so that a constructor that fails part way leaves none open.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(descriptor_); }

    int get() const { return descriptor_; }

private:
    const int descriptor_;
};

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

/// One thread's connections.
class OpenConnections::Loop {
public:
    Loop(OpenConnections& owner, SSL_CTX& context, const ConnectionLimits& limits, std::size_t share)
        : owner_(owner), context_(context), limits_(limits), share_(share),
          loop_(checked(epoll_create1(EPOLL_CLOEXEC), "wait for connections")),
          wakeUp_(checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "wait for answers")) {
        // Each connection wakes one of the loops that are waiting, rather than all of them.
        watchFor(loop_.get(), EPOLL_CTL_ADD, owner_.listening_, EPOLLIN | EPOLLEXCLUSIVE, listeningKey);
        watchFor(loop_.get(), EPOLL_CTL_ADD, wakeUp_.get(), EPOLLIN, wakeUpKey);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    ~Loop() {
        if (thread_.joinable())
            stop();
        for (const auto& [id, connection] : connections_)
            close(connection.socket);
        connections_.clear();
        for (const int socket : arrivals_)
            close(socket);
    }

    void start() {
        thread_ = std::thread([this] { run(); });
    }

    /// Ends the thread, if it has started, leaving the connections as they are.
    void stop() {
        if (!thread_.joinable())
            return;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        thread_.join();
    }

    /// From a worker.
    void answer(Id id, std::string text) {
        {
            const std::lock_guard lock(mutex_);
            answers_.emplace_back(id, std::move(text));
        }
        wake();
    }

    /// A connection that another loop has accepted.
    void take(int socket) {
        {
            const std::lock_guard lock(mutex_);
            arrivals_.push_back(socket);
        }
        wake();
    }

    /// Read by the other loops.
    std::size_t openCount() const { return openCount_; }

private:
    using Clock = std::chrono::steady_clock;

    /// `Continue` sends "100 Continue" in the middle of reading a request.
    enum class Stage { Handshake, Request, Continue, Serving, Answer, Drain };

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
        bool continued = false;
    };

    void wake() {
        const std::uint64_t one = 1;
        ::write(wakeUp_.get(), &one, sizeof one);
    }

    void run();
    void accept();
    void advance(Id id, Connection& connection);
    void handshake(Id id, Connection& connection);
    void read(Id id, Connection& connection);
    void write(Id id, Connection& connection);
    void drain(Id id, Connection& connection);
    void expire(Id id, Connection& connection);
    void takeWork();
    void adopt(int socket);
    void startAnswer(Id id, Connection& connection, std::string answer);
    void setDue(Id id, Connection& connection, Clock::time_point due);
    void waitFor(Id id, Connection& connection, std::uint32_t events);
    /// After a failed TLS call: waits for what OpenSSL needs, or ends the connection.
    void waitOrEnd(Id id, Connection& connection, int result);
    void end(Id id);
    bool makeRoom();

    OpenConnections& owner_;
    SSL_CTX& context_;
    const ConnectionLimits& limits_;
    const std::size_t share_; ///< Of the connections that may be open.
    bool accepting_ = true;
    Clock::time_point acceptAgain_;
    const Descriptor loop_;   ///< epoll
    const Descriptor wakeUp_; ///< eventfd: answers are ready, or stop.

    Id nextId_ = 1;
    std::map<Id, Connection> connections_;
    std::atomic<std::size_t> openCount_ = 0;
    std::set<std::pair<Clock::time_point, Id>> dues_;
    /// Those whose turn ended while their TLS layer still held bytes of their request.
    std::vector<Id> unfinished_;

    std::mutex mutex_;
    std::vector<std::pair<Id, std::string>> answers_;
    std::vector<int> arrivals_;
    bool stopping_ = false;
    std::thread thread_;
};

OpenConnections::OpenConnections(int listening, SSL_CTX& context, ConnectionLimits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)), listening_(listening) {
    try {
        if (fcntl(listening_, F_SETFL, fcntl(listening_, F_GETFL) | O_NONBLOCK) != 0)
            throw std::runtime_error("the server cannot accept connections");
        const std::size_t share = std::max<std::size_t>(filesAllowed(limits_.mostOpen) / limits_.loopCount, 1);
        for (std::size_t i = 0; i < limits_.loopCount; ++i)
            loops_.push_back(std::make_unique<Loop>(*this, context, limits_, share));
        // Each loop looks at all of them.
        for (const auto& loop : loops_)
            loop->start();
        for (std::size_t i = 0; i < limits_.workerCount; ++i)
            workers_.emplace_back([this] { work(); });
    } catch (...) {
        // The destructor does not run for an object that was never made, and threads that are left joinable end
        // the process.
        stop();
        throw;
    }
}

OpenConnections::~OpenConnections() {
    stop();
}

void OpenConnections::stop() {
    for (const auto& loop : loops_)
        loop->stop();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    requested_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    loops_.clear();
    close(listening_);
}

void OpenConnections::submit(Request request) {
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    requested_.notify_one();
}

void OpenConnections::work() {
    blockSignals();
    for (;;) {
        std::unique_lock lock(mutex_);
        requested_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_)
            return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        lock.unlock();
        request.loop->answer(request.connection, serve_(std::move(request.text)));
    }
}

void OpenConnections::Loop::run() {
    blockSignals();
    std::array<epoll_event, 64> events{};
    for (;;) {
        for (Clock::time_point now = Clock::now(); !dues_.empty() && dues_.begin()->first <= now;) {
            const Id id = dues_.begin()->second;
            expire(id, connections_.at(id));
        }
        if (!accepting_ && Clock::now() >= acceptAgain_) {
            accepting_ = true;
            watchFor(loop_.get(), EPOLL_CTL_ADD, owner_.listening_, EPOLLIN | EPOLLEXCLUSIVE, listeningKey);
        }

        int timeout = !unfinished_.empty() ? 0 : accepting_ ? -1 : static_cast<int>(acceptRetry.count());
        if (!dues_.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(dues_.begin()->first - Clock::now());
            const int dueIn = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
            timeout = timeout < 0 ? dueIn : std::min(timeout, dueIn);
        }
        const int ready = epoll_wait(loop_.get(), events.data(), static_cast<int>(events.size()), timeout);
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t key = events[static_cast<std::size_t>(i)].data.u64;
            if (key == listeningKey) {
                accept();
            } else if (key == wakeUpKey) {
                std::uint64_t count = 0;
                ::read(wakeUp_.get(), &count, sizeof count);
                if (const std::lock_guard lock(mutex_); stopping_)
                    return;
                takeWork();
            } else if (const auto found = connections_.find(key); found != connections_.end()) {
                advance(key, found->second);
            }
        }
        for (const Id id : std::exchange(unfinished_, {}))
            if (const auto found = connections_.find(id);
                found != connections_.end() && found->second.stage == Stage::Request)
                advance(id, found->second);
    }
}

void OpenConnections::Loop::accept() {
    const int socket = accept4(owner_.listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
        const int error = errno;
        // Another loop took it first, or its client gave up: nothing is left waiting for this one.
        if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == ECONNABORTED)
            return;
        // The system allows fewer files than were counted on: one of the connections here may make room.
        if ((error == EMFILE || error == ENFILE) && makeRoom())
            return;
        // Short of files, memory or buffers, the system keeps the connection waiting and the listening socket
        // readable, so that trying again at once would only spin.
        accepting_ = false;
        acceptAgain_ = Clock::now() + acceptRetry;
        epoll_ctl(loop_.get(), EPOLL_CTL_DEL, owner_.listening_, nullptr);
        return;
    }
    // Whichever loop was waiting accepts, and the one with the fewest connections carries it, so that each has room
    // for its share of those that one client holds open.
    Loop* carrier = this;
    for (const auto& loop : owner_.loops_)
        if (loop->openCount() < carrier->openCount())
            carrier = loop.get();
    if (carrier == this)
        adopt(socket);
    else
        carrier->take(socket);
}

void OpenConnections::Loop::adopt(int socket) {
    std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(&context_), SSL_free);
    if ((connections_.size() >= share_ && !makeRoom()) || !tls || SSL_set_fd(tls.get(), socket) != 1) {
        close(socket);
        return;
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const Id id = nextId_++;
    Connection& connection = connections_.try_emplace(id, socket, std::move(tls)).first->second;
    openCount_ = connections_.size();
    setDue(id, connection, Clock::now() + limits_.deadline);
    handshake(id, connection);
}

bool OpenConnections::Loop::makeRoom() {
    for (const auto& [due, id] : dues_) {
        const Stage stage = connections_.at(id).stage;
        if (stage == Stage::Handshake || stage == Stage::Request || stage == Stage::Continue || stage == Stage::Drain) {
            end(id);
            return true;
        }
    }
    return false;
}

void OpenConnections::Loop::advance(Id id, Connection& connection) {
    switch (connection.stage) {
    case Stage::Handshake: return handshake(id, connection);
    case Stage::Request: return read(id, connection);
    case Stage::Continue: return write(id, connection);
    case Stage::Serving: return;
    case Stage::Answer: return write(id, connection);
    case Stage::Drain: return drain(id, connection);
    }
}

void OpenConnections::Loop::handshake(Id id, Connection& connection) {
    // SSL_get_error reads this thread's queue of errors, where any earlier call may have left one, and would take
    // it for this call's: each call whose error is read starts with an empty queue.
    ERR_clear_error();
    const int result = SSL_accept(connection.tls.get());
    if (result != 1)
        return waitOrEnd(id, connection, result);
    connection.stage = Stage::Request;
    read(id, connection);
}

void OpenConnections::Loop::read(Id id, Connection& connection) {
    for (int chunk = 0; chunk < chunksPerTurn; ++chunk) {
        std::array<char, 4096> data{};
        std::size_t size = 0;
        ERR_clear_error();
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
            owner_.submit({.loop = this, .connection = id, .text = std::move(connection.received)});
            connection.received = {};
            return;
        }
        if (connection.received.size() > limits_.mostReceived) {
            startAnswer(id, connection, std::string(badRequest));
            return write(id, connection);
        }
        if (!connection.continued && waitsToContinue(connection.received)) {
            // Within the request's own deadline, which goes on.
            connection.continued = true;
            connection.stage = Stage::Continue;
            connection.answer = goOn;
            connection.sent = 0;
            return write(id, connection);
        }
    }
    // The others have their turn first. What the socket still holds wakes the loop again, but what the TLS layer has
    // already taken from it (the rest of a record that is longer than one read) does not.
    if (SSL_has_pending(connection.tls.get()) == 1)
        unfinished_.push_back(id);
}

void OpenConnections::Loop::write(Id id, Connection& connection) {
    while (connection.sent < connection.answer.size()) {
        std::size_t size = 0;
        ERR_clear_error();
        const int result = SSL_write_ex(connection.tls.get(), connection.answer.data() + connection.sent,
                                        connection.answer.size() - connection.sent, &size);
        if (result != 1)
            return waitOrEnd(id, connection, result);
        connection.sent += size;
    }
    if (connection.stage == Stage::Continue) {
        connection.answer = {};
        connection.stage = Stage::Request;
        return read(id, connection);
    }
    // The end of the TLS session and of the sending, once; what the client answers to them is not awaited.
    SSL_shutdown(connection.tls.get());
    shutdown(connection.socket, SHUT_WR);
    connection.answer = {};
    connection.stage = Stage::Drain;
    setDue(id, connection, Clock::now() + grace);
    drain(id, connection);
}

void OpenConnections::Loop::drain(Id id, Connection& connection) {
    for (int chunk = 0; chunk < chunksPerTurn; ++chunk) {
        std::array<char, 4096> dropped{};
        const ssize_t size = recv(connection.socket, dropped.data(), dropped.size(), 0);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return waitFor(id, connection, EPOLLIN);
        if (size <= 0)
            return end(id);
    }
}

void OpenConnections::Loop::expire(Id id, Connection& connection) {
    // One that is still sending "100 Continue" cannot be given another answer: its client does not read.
    if (connection.stage != Stage::Request)
        return end(id);
    startAnswer(id, connection, std::string(badRequest));
    write(id, connection);
}

void OpenConnections::Loop::takeWork() {
    std::vector<int> arrivals;
    std::vector<std::pair<Id, std::string>> answers;
    {
        const std::lock_guard lock(mutex_);
        arrivals.swap(arrivals_);
        answers.swap(answers_);
    }
    for (const int socket : arrivals)
        adopt(socket);
    for (auto& [id, answer] : answers) {
        Connection& connection = connections_.at(id);
        startAnswer(id, connection, std::move(answer));
        write(id, connection);
    }
}

void OpenConnections::Loop::startAnswer(Id id, Connection& connection, std::string answer) {
    connection.stage = Stage::Answer;
    connection.received = {};
    connection.answer = std::move(answer);
    connection.sent = 0;
    setDue(id, connection, Clock::now() + limits_.deadline);
}

void OpenConnections::Loop::setDue(Id id, Connection& connection, Clock::time_point due) {
    dues_.erase({connection.due, id});
    connection.due = due;
    dues_.emplace(due, id);
}

void OpenConnections::Loop::waitFor(Id id, Connection& connection, std::uint32_t events) {
    if (events == connection.events)
        return;
    // A socket that the loop waits nothing of is left out: its client's hanging up would wake the loop again and again.
    if (events == 0)
        epoll_ctl(loop_.get(), EPOLL_CTL_DEL, connection.socket, nullptr);
    else
        watchFor(loop_.get(), connection.events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, connection.socket, events, id);
    connection.events = events;
}

void OpenConnections::Loop::waitOrEnd(Id id, Connection& connection, int result) {
    switch (SSL_get_error(connection.tls.get(), result)) {
    case SSL_ERROR_WANT_READ: return waitFor(id, connection, EPOLLIN);
    case SSL_ERROR_WANT_WRITE: return waitFor(id, connection, EPOLLOUT);
    default: return end(id);
    }
}

void OpenConnections::Loop::end(Id id) {
    const auto found = connections_.find(id);
    dues_.erase({found->second.due, id});
    close(found->second.socket);
    connections_.erase(found);
    openCount_ = connections_.size();
}

} // namespace zingaroo::server
