#pragma once

#include "shell/shell_context.h"

namespace zingaroo {

/// Where the record "inventory" and the protected storage keep the Cloud account of this run's server. Each server
/// that has issued an account has a name, an e-mail and a password of its own, which no other server is sent and
/// which are found again when the game is started against it once more.
///
/// Earlier versions kept one account, in `user`, `email` and the storage's only entry. These stay with one server,
/// which `cloudserver` names: the first that the game is started with while the record holds them, or else the first
/// to issue an account. Every other server has `user@<server>`, `email@<server>` and an entry named after it. So an
/// earlier version still finds its own keys as it left them, and carries the others along unread.
class StoredAccount {
public:
    explicit StoredAccount(const ShellContext& shell) : shell_(shell) {}

    /// Gives an account that an earlier version left, which names no server, to this run's.
    void adopt();

    std::string user() const { return stored("user"); }
    std::string email() const { return stored("email"); }
    /// Leaves the flush to the caller.
    void store(const std::string& email, const std::string& user);

    /// This server's entry in the protected storage.
    std::string passwordEntry() const;

    /// The record holds some other server's account and none of this one's: the player has not played here yet.
    bool onlyElsewhere() const;

private:
    bool ownsFirst() const;
    std::string keyOf(std::string_view name) const;
    std::string stored(std::string_view name) const;

    const ShellContext& shell_;
};

} // namespace zingaroo
