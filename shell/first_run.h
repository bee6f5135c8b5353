#pragma once

#include "shell/extension/tessaly_extension.h"
#include "shell/login.h"

namespace zingaroo {

/// Decides at each start which account to open, and until one is stored lets the player choose.
class FirstRun {
public:
    FirstRun(const ShellContext& shell, Login& login);

    void initCheck();

private:
    void choose(AccountType type);

    const ShellContext& shell_;
    Login& login_;
    TessalyExtension extension_;
};

} // namespace zingaroo
