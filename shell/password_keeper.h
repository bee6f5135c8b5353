#pragma once

#include "shell/lobby.h"
#include "shell/stored_account.h"

namespace zingaroo {

/// Keeps the Cloud password of this run's server in the device's protected storage, and nowhere else. Where there is
/// none, the password lasts for the run, and a player who may not know it is told to note it down.
class PasswordKeeper {
public:
    enum class Origin {
        Typed,  ///< The player knows it.
        Unseen, ///< It was issued by the server, or left by an earlier version.
    };

    /// The lobby's sale waits for the notice that the password will be forgotten.
    PasswordKeeper(const ShellContext& shell, const StoredAccount& account, Lobby& lobby)
        : shell_(shell), account_(account), lobby_(lobby) {}

    /// Also moves a password that an earlier version left in the local store into the protected storage.
    void setUp();

    /// Gives the password, or "" if there is none to be had. `done` may run before this returns.
    void recall(const std::function<void(const std::string&)>& done);
    void keep(const std::string& password, Origin origin, const std::function<void()>& done = {});

private:
    void write(const std::string& entry, const std::string& password, Origin origin, const std::function<void()>& done);

    const ShellContext& shell_;
    const StoredAccount& account_;
    Lobby& lobby_;
    /// What this server's entry is known to hold, or is being given.
    std::optional<std::string> known_;
};

} // namespace zingaroo
