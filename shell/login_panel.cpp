/*
 * Swaps the login panel with the lobby and translates between its text fields and a `LoginForm`.
 * `gearclick` and `close` hide one screen before showing the other, and `gamelevel` follows.
 * `filled_` remembers the exact values behind the displayed texts, so `form` can return them
 * unaltered.
 */
#include "shell/login_panel.h"

namespace zingaroo {
namespace {

constexpr std::pair<const char*, std::string LoginForm::*> fields[] = {
    {"emailbox", &LoginForm::email}, {"userbox", &LoginForm::user}, {"pwbox", &LoginForm::password}};

} // namespace

void LoginPanel::setUp() {
    MainScreen& screen = shell_.screen;
    screen.onTap("gearbtn", [this] { gearclick(); });
    screen.onTap("loginclosebtn", [this] { close(); });
    screen.onTap("signupbox", [&screen] { screen.setVisible("signupbox", false); });
    screen.onTap("pwreveal", [this] { revealPassword(shell_.screen.text("pwbox").masked()); });
    setBusy(false);
    setShown(false);
}

void LoginPanel::gearclick() {
    if (shell_.flags.machineLoading)
        return;
    lobby_.hideLobby();
    setShown(true);
    shell_.flags.gamelevel = ScreenState::Login;

    // The background goes to the back first and the lobby's dialogs then go beneath it. In the
    // other order they would lie in front of it.
    shell_.screen.get<DisplayObject>("bg2").sendToBack();
    shell_.screen.sinkLobbyDialogs();
    shell_.screen.raise(MainScreen::Dialogs::OfApp);
}

void LoginPanel::openWithMessage(std::string_view message) {
    // Set even if the panel cannot open because a machine is loading; the text then waits in the
    // field.
    shell_.screen.text("errormsg").setText(plainText(message, Lines::Many));
    if (shell_.flags.gamelevel != ScreenState::Login)
        gearclick();
}

void LoginPanel::close() {
    setShown(false);
    lobby_.showLobby();
}

void LoginPanel::setShown(bool show) {
    for (const char* name : {"bg2", "bevel2", "bevelbg", "textmc", "emailbox", "userbox", "pwbox", "pwreveal",
                             "progress", "localbtn", "loginbtn", "errormsg", "loginclosebtn", "fbloginbtn"})
        shell_.screen.setVisible(name, show);
    shell_.screen.setVisible("signupbox", show && form().user.empty());
    // Showing and hiding both mask the password again, so a revealed one does not stay readable.
    revealPassword(false);
}

void LoginPanel::revealPassword(bool reveal) {
    shell_.screen.text("pwbox").setMasked(!reveal);
    shell_.screen.get<Clip>("pwreveal").gotoAndStop(reveal ? 2 : 1);
}

LoginForm LoginPanel::form() const {
    LoginForm form;
    for (const auto& [name, entry] : fields) {
        const std::string& shown = shell_.screen.text(name).text();
        // If `plainText` altered a filled value, the field still matches that altered text and the
        // exact value is returned. Once the player edits it to something else, the typed text
        // counts.
        form.*entry = shown == plainText(filled_.*entry, Lines::One) ? filled_.*entry : shown;
    }
    return form;
}

void LoginPanel::fill(LoginForm form) {
    filled_ = std::move(form);
    for (const auto& [name, entry] : fields)
        shell_.screen.text(name).setText(plainText(filled_.*entry, Lines::One));
}

void LoginPanel::fill(std::string LoginForm::*entry, std::string text) {
    // Starts from the fields rather than `filled_`, so that edits in the other two survive.
    LoginForm filled = form();
    filled.*entry = std::move(text);
    fill(std::move(filled));
}

void LoginPanel::setBusy(bool busy) {
    for (const char* name : {"emailbox", "userbox", "pwbox"})
        shell_.screen.text(name).setEditable(!busy);
    shell_.screen.get<DisplayObject>("progress").setVisible(busy);
    // Only the start of a request clears the old error; its end leaves the text alone.
    if (busy)
        shell_.screen.text("errormsg").setText("");
}

} // namespace zingaroo
