#include "server/open_connections.h"

#include <openssl/ssl.h>

#include <sys/socket.h>

namespace zingaroo::server {

/// Lists a socket while it lives. OpenSSL owns it as extra data of the connection.
class OpenConnections::Entry {
public:
    Entry(OpenConnections& list, int descriptor) : owner_(list), socket_(descriptor) {
        const std::lock_guard lock(owner_.mutex_);
        owner_.sockets_.insert(socket_);
        if (owner_.hungUp_)
            shutdown(socket_, SHUT_RDWR);
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() {
        const std::lock_guard lock(owner_.mutex_);
        owner_.sockets_.erase(socket_);
    }

    static void onTlsEvent(const SSL* connection, int event, int /*result*/) {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, destroy);
        if (event != SSL_CB_HANDSHAKE_START || SSL_get_ex_data(connection, slot))
            return;
        auto* list = static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        auto* entry = new Entry(*list, SSL_get_fd(connection));
        if (SSL_set_ex_data(const_cast<SSL*>(connection), slot, entry) != 1)
            delete entry;
    }

private:
    static void destroy(void*, void* entry, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<Entry*>(entry); }

    OpenConnections& owner_;
    int socket_;
};

void OpenConnections::watch(SSL_CTX& context) {
    SSL_CTX_set_app_data(&context, this);
    SSL_CTX_set_info_callback(&context, Entry::onTlsEvent);
}

void OpenConnections::hangUp() {
    const std::lock_guard lock(mutex_);
    hungUp_ = true;
    for (const int socket : sockets_)
        shutdown(socket, SHUT_RDWR);
}

} // namespace zingaroo::server
