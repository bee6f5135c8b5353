#pragma once

#include "runtime/device/log.h"

#include <QProcess>

#include <chrono>
#include <filesystem>
#include <string>

namespace zingaroo {
struct BuildSettings;
}

namespace zingaroo::app {

struct Options;

/// The game server of this run: the one that the options name, or else the stand-in, which runs as a program of its
/// own for as long as this lives. Its sockets, its memory and its faults are then not the game's: a stand-in that has
/// gone away is a server that cannot be reached.
class ServerChoice {
public:
    /// How long the stand-in may take to say where it listens.
    static constexpr std::chrono::seconds startingTime{15};

    /// The stand-in is `standInProgram`, which keeps its data in `standInFolder`. If it cannot start, the log says why
    /// and the address stays empty: every request then fails, which leaves the Local account to play with.
    ServerChoice(const Options& options, const std::filesystem::path& standInProgram,
                 const std::filesystem::path& standInFolder, Log& log);
    ServerChoice(const ServerChoice&) = delete;
    ServerChoice& operator=(const ServerChoice&) = delete;
    /// Ends the stand-in, and waits for it.
    ~ServerChoice();

    const std::string& url() const { return url_; }
    /// The only certificates to trust for it. Empty: the system's.
    const std::filesystem::path& trustedCertificates() const { return trustedCertificates_; }
    /// Whom the Cloud account's stored name and password belong to: the server's https origin, or for the stand-in,
    /// whose port changes from run to run, the one data folder that holds its accounts.
    const std::string& accountOwner() const { return accountOwner_; }

private:
    void startStandIn(const std::filesystem::path& program, const std::filesystem::path& folder);

    std::string url_;
    std::filesystem::path trustedCertificates_;
    std::string accountOwner_;
    QProcess standIn_;
};

} // namespace zingaroo::app
