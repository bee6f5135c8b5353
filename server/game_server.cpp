/*
 * Builds the server's parts in the order they depend on each other and keeps them alive together;
 * the public methods only read from them.
 */
#include "server/game_server.h"

#include "server/certificate.h"
#include "server/database.h"
#include "server/endpoints.h"
#include "server/listener.h"

#include <ctime>

namespace zingaroo::server {

struct GameServer::Parts {
    explicit Parts(const ServerOptions& options)
        // Clients judge the certificate by the system's clock, whichever clock the accounts follow.
        : files(provideCertificate(options.directory, std::time(nullptr))),
          database(options.directory / "accounts.sqlite"),
          endpoints(database, {.user = options.anonymousUser, .password = options.anonymousPassword}, options.now),
          listener(files, options.port, endpoints) {}

    // The order of these members matters. The endpoints refer to the database and the listener to
    // the endpoints, so each is built after what it uses. Destruction runs backwards: the
    // listener's threads have ended before anything they use goes.
    CertificateFiles files;
    Database database;
    Endpoints endpoints;
    Listener listener;
};

GameServer::GameServer(ServerOptions options) {
    options.directory = std::filesystem::absolute(options.directory);
    // True just when the folder was created here, so one that already existed keeps its
    // permissions.
    if (std::filesystem::create_directories(options.directory))
        std::filesystem::permissions(options.directory, std::filesystem::perms::owner_all);
    // Calling an empty `std::function` would throw at each request.
    if (!options.now)
        options.now = [] { return std::time(nullptr); };
    parts_ = std::make_unique<Parts>(options);
}

// Defined here because destroying `parts_` needs the complete `Parts`.
GameServer::~GameServer() = default;

int GameServer::port() const {
    return parts_->listener.port();
}

std::string GameServer::url() const {
    return std::string("https://") + Listener::host + ":" + std::to_string(port());
}

std::filesystem::path GameServer::certificateFile() const {
    return parts_->files.certificate;
}

} // namespace zingaroo::server
