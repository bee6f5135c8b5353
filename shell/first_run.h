#pragma once

#include "shell/extension/tessaly_extension.h"
#include "shell/login.h"

namespace zingaroo {

/// Decides at each start which account to open, and until one is stored lets the player choose.
class FirstRun {
public:
    FirstRun(const ShellContext& shell, Login& login, const StoredAccount& account);

    void initCheck();
    /// Shows the account chooser again, for a player who has no account logged in, after a Cloud login failed.
    void askForAccount();

private:
    void offerChoice();
    void choose(AccountType type);

    const ShellContext& shell_;
    Login& login_;
    const StoredAccount& account_;
    TessalyExtension extension_;
};

} // namespace zingaroo
