#pragma once

#include "shell/lobby.h"

namespace zingaroo {

/// The three fields of the login panel.
struct LoginForm {
    std::string email;
    std::string user;
    std::string password;

    /// With either of the two missing, the server is asked for a new account.
    bool namesAccount() const { return !user.empty() && !password.empty(); }
};

/// The screen behind the lobby's gear button, where the player changes accounts. The fields keep their texts while it
/// is hidden, and every Cloud login sends what they hold.
///
/// What they are filled with, such as the name and password that a server issued, is shown in its `plainText`, and
/// stands in the form for as long as the field shows just that: it is kept and sent exactly as it came.
class LoginPanel {
public:
    LoginPanel(const ShellContext& shell, Lobby& lobby) : shell_(shell), lobby_(lobby) {}

    /// Wires all but the two login buttons, and leaves the panel hidden.
    void setUp();

    /// Takes the lobby's place, if it has not yet, and shows `message`, which may hold the server's words, as its error
    /// text.
    void openWithMessage(std::string_view message);
    /// Gives way to the lobby.
    void close();

    LoginForm form() const;
    void fill(LoginForm form);
    /// One field, the others as they are.
    void fill(std::string LoginForm::*entry, std::string text);
    /// While a request is under way the fields cannot be edited, and the progress indicator turns.
    void setBusy(bool busy);

private:
    void gearclick();
    void setShown(bool show);
    void revealPassword(bool reveal);

    const ShellContext& shell_;
    Lobby& lobby_;
    LoginForm filled_;
};

} // namespace zingaroo
