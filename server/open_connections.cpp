#include "server/open_connections.h"

#include <openssl/ssl.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace zingaroo::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Time enough for a client to read an answer that is waiting for it.
constexpr std::chrono::seconds grace(1);

thread_local bool refusing = false;

} // namespace

/// Lists a socket while it lives, and counts what its client sends. OpenSSL owns it as extra data of the connection.
class OpenConnections::Entry {
public:
    Entry(OpenConnections& list, int descriptor) : owner_(list), socket_(descriptor) { owner_.add(socket_, *this); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        if (deaf_)
            drain();
        owner_.remove(socket_);
    }

    static void onTlsEvent(const SSL* constConnection, int event, int /*result*/) {
        auto* connection = const_cast<SSL*>(constConnection);
        if (event != SSL_CB_HANDSHAKE_START || SSL_get_ex_data(connection, slot()))
            return;
        auto* list = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        auto* entry = new Entry(*list, SSL_get_fd(connection));
        if (SSL_set_ex_data(connection, slot(), entry) != 1) {
            delete entry;
            return;
        }
        entry->listen(*connection);
    }

    /// Makes the connection read nothing more, as if the client had finished sending.
    void stopHearing() { deaf_ = true; }

private:
    static int slot() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, destroy);
        return index;
    }
    static void destroy(void*, void* entry, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<Entry*>(entry); }

    /// The connection reads through a filter of its own, in front of its socket.
    void listen(SSL& connection) {
        BIO* socket = SSL_get_rbio(&connection);
        BIO* filter = BIO_new(filterMethod());
        if (!filter || BIO_up_ref(socket) != 1) {
            BIO_free(filter);
            stopHearing();
            return;
        }
        BIO_set_data(filter, this);
        BIO_set_init(filter, 1);
        BIO_push(filter, socket);
        SSL_set0_rbio(&connection, filter);
    }

    static BIO_METHOD* filterMethod() {
        static BIO_METHOD* const method = [] {
            BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_FILTER, "bounded request");
            BIO_meth_set_read(made, read);
            BIO_meth_set_write(made, write);
            BIO_meth_set_ctrl(made, [](BIO* filter, int command, long number, void* pointer) {
                return BIO_ctrl(BIO_next(filter), command, number, pointer);
            });
            return made;
        }();
        return method;
    }

    static int read(BIO* filter, char* data, int size) {
        auto* entry = static_cast<Entry*>(BIO_get_data(filter));
        BIO_clear_retry_flags(filter);
        if (entry->deaf_)
            return 0;
        const int received = BIO_read(BIO_next(filter), data, size);
        BIO_copy_next_retry(filter);
        if (received > 0)
            entry->received_ += static_cast<std::size_t>(received);
        if (entry->received_ > entry->owner_.mostReceived_)
            entry->owner_.stopHearing(entry->socket_);
        return received;
    }

    static int write(BIO* filter, const char* data, int size) {
        BIO_clear_retry_flags(filter);
        const int sent = BIO_write(BIO_next(filter), data, size);
        BIO_copy_next_retry(filter);
        return sent;
    }

    /// Closing a socket whose client is still sending would reset the connection, and the client could lose the answer
    /// before reading it. So the answer is followed by the end of sending, and what the client still sends is read
    /// and dropped until it stops, for a grace time at most.
    void drain() const {
        shutdown(socket_, SHUT_WR);
        const Clock::time_point giveUp = Clock::now() + grace;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count();
            pollfd readable{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0)
                return;
            std::array<char, 4096> dropped{};
            if (recv(socket_, dropped.data(), dropped.size(), 0) <= 0)
                return;
        }
    }

    OpenConnections& owner_;
    int socket_;
    std::size_t received_ = 0;
    std::atomic<bool> deaf_ = false;
};

OpenConnections::OpenConnections(std::chrono::milliseconds deadline, std::size_t mostReceived)
    : deadline_(deadline), mostReceived_(mostReceived), watchdog_([this] { enforceDeadlines(); }) {}

OpenConnections::~OpenConnections() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    watchdog_.join();
}

void OpenConnections::watch(SSL_CTX& context) {
    SSL_CTX_set_app_data(&context, this);
    SSL_CTX_set_info_callback(&context, Entry::onTlsEvent);
    // A connection that hears no more then only ends the request, and the library still answers it. No request is
    // taken for whole because it was cut short: HTTP gives the length of what it sends.
    SSL_CTX_set_options(&context, SSL_OP_IGNORE_UNEXPECTED_EOF);
}

void OpenConnections::hangUp() {
    const std::lock_guard lock(mutex_);
    hungUp_ = true;
    for (const auto& [socket, watched] : sockets_)
        shutdown(socket, SHUT_RDWR);
}

void OpenConnections::refuse(const std::function<void()>& connection) {
    refusing = true;
    connection();
    refusing = false;
}

void OpenConnections::add(int socket, Entry& entry) {
    {
        const std::lock_guard lock(mutex_);
        sockets_[socket] = {.due = Clock::now() + deadline_, .entry = &entry};
        if (hungUp_ || refusing)
            shutdown(socket, SHUT_RDWR);
    }
    changed_.notify_all();
}

void OpenConnections::remove(int socket) {
    const std::lock_guard lock(mutex_);
    sockets_.erase(socket);
}

void OpenConnections::stopHearing(int socket) {
    {
        const std::lock_guard lock(mutex_);
        Watched& watched = sockets_.at(socket);
        if (watched.deaf)
            return;
        watched.entry->stopHearing();
        watched.due = Clock::now() + grace;
        watched.deaf = true;
    }
    changed_.notify_all();
}

void OpenConnections::enforceDeadlines() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        for (auto& [socket, watched] : sockets_) {
            if (watched.due <= now && !watched.deaf) {
                watched.entry->stopHearing();
                watched.due = now + grace;
                watched.deaf = true;
            } else if (watched.due <= now) {
                // Nothing more is to be done with it; its worker lets go of it now.
                shutdown(socket, SHUT_RDWR);
                watched.due = Clock::time_point::max();
            }
            next = std::min(next, watched.due);
        }
        if (next == Clock::time_point::max())
            changed_.wait(lock);
        else
            changed_.wait_until(lock, next);
    }
}

} // namespace zingaroo::server
