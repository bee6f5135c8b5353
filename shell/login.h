#pragma once

#include "engine/account/account_state.h"
#include "shell/login_panel.h"
#include "shell/password_keeper.h"
#include "shell/server_settings.h"

namespace zingaroo {

/// Logs in to the Local account or to a Cloud account, one login at a time. A login that fails changes nothing:
/// the account, its label and the stored name and password stay as they were.
class Login {
public:
    struct Collaborators {
        LoginPanel& panel;
        StoredAccount& account;
        PasswordKeeper& passwords;
        ServerSettings& settings;
        Grants& grants;
    };

    Login(const ShellContext& shell, const Collaborators& parts) : shell_(shell), parts_(parts) {}

    /// Wires the panel's two login buttons, and makes the retry dialog.
    void setUp();

    /// Fills the panel from what was stored for this server, and logs in as the last time.
    void resume();
    /// The Local login, which cannot fail.
    void localbtnclick();
    /// The Cloud login, with what the panel's fields hold.
    void loginbtnclick();

private:
    /// What the label and the state bag said before a Cloud login began.
    struct Before {
        std::optional<AccountType> gametype;
        std::string label;
    };

    void resumeCloud();
    void completeHandler(const ServerReply& reply, const LoginForm& sent, const Before& before);
    bool enterCloudAccount(const Values& reply, LoginForm form);
    void fail(const ServerReply& reply, const Before& before);
    void enter(const AccountState& state);
    void setAccountType(AccountType type);
    void showConnecting();
    void hideConnecting();

    const ShellContext& shell_;
    Collaborators parts_;
    /// The protected storage has been asked for the password, and has not answered.
    bool recalling_ = false;
};

} // namespace zingaroo
