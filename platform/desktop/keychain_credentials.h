#pragma once

#include "platform/network/worker.h"
#include "runtime/device/log.h"
#include "runtime/services/credentials.h"

#include <optional>

namespace zingaroo::platform {

/// The Cloud password in the desktop's keyring, and never in a file of our own. It always answers later, through Qt's
/// event loop, and not at all once it is destroyed. The reason of a failure goes to the log.
class KeychainCredentials final : public Credentials {
public:
    /// `entry` names the first server's password among those of the service "Zingaroo"; another server's is
    /// `entry` + " for " + its name.
    explicit KeychainCredentials(Log& log, const std::string& entry = "cloud-password");

    void read(const std::string& server, std::function<void(const std::string& password)> done) override;
    void write(const std::string& server, const std::string& password, std::function<void(bool stored)> done) override;

private:
    struct Outcome {
        std::string password;
        std::optional<std::string> failure;
    };

    QString entryOf(const std::string& server) const;

    Log& log_;
    QString entry_;
    Answers<Outcome> answers_;
};

} // namespace zingaroo::platform
