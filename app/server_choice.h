#pragma once

#include "app/stand_in.h"
#include "platform/network/https_client.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace zingaroo::app {

struct Options;

/// The game server of this run: the one that the options name, or else the stand-in, which runs as a program of its
/// own for as long as this lives.
class ServerChoice {
public:
    /// The stand-in is `standInProgram`, which keeps its data in `standInFolder`. If it cannot start, the log says why
    /// and every request fails until it can, which leaves the Local account to play with.
    /// Throws `std::runtime_error` if the options' certificate file holds no certificate.
    ServerChoice(const Options& options, const std::filesystem::path& standInProgram,
                 const std::filesystem::path& standInFolder, Log& log);

    /// What carries the requests to it.
    Http& http() { return standIn_ ? static_cast<Http&>(*standIn_) : *named_; }
    /// What the requests' paths follow: the named server's address. Empty for the stand-in, whose port changes when it
    /// starts again, and which is sent the paths alone.
    const std::string& url() const { return url_; }
    /// Whom the Cloud account's stored name and password belong to: the server's https origin, or for the stand-in,
    /// whose port changes from run to run, the one data folder that holds its accounts.
    const std::string& accountOwner() const { return accountOwner_; }
    /// Waits, without the event loop, until every request posted so far has been answered or has failed, or until
    /// `limit` has passed; tells which. For a program that ends and wants its last reports to arrive.
    bool finishSending(std::chrono::milliseconds limit) {
        return standIn_ ? standIn_->finishSending(limit) : named_->finishSending(limit);
    }

private:
    std::string url_;
    std::string accountOwner_;
    std::optional<platform::HttpsClient> named_;
    std::optional<StandIn> standIn_;
};

} // namespace zingaroo::app
