#pragma once

#include "runtime/device/log.h"
#include "server/game_server.h"

namespace zingaroo {
struct BuildSettings;
}

namespace zingaroo::app {

struct Options;

/// The game server of this run: the one that the options name, or else a stand-in that runs for as long as this lives.
class ServerChoice {
public:
    /// The stand-in keeps its data in `standInFolder`. If it cannot start, the log says why and the address stays
    /// empty: every request then fails, which leaves the Local account to play with.
    ServerChoice(const Options& options, const BuildSettings& settings, const std::filesystem::path& standInFolder,
                 Log& log);

    const std::string& url() const { return url_; }
    /// The only certificates to trust for it. Empty: the system's.
    const std::filesystem::path& trustedCertificates() const { return trustedCertificates_; }

private:
    std::string url_;
    std::filesystem::path trustedCertificates_;
    std::unique_ptr<server::GameServer> standIn_;
};

} // namespace zingaroo::app
