#include "shell/login_panel.h"

namespace zingaroo {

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

    shell_.screen.get<DisplayObject>("bg2").sendToBack();
    shell_.screen.sinkLobbyDialogs();
    shell_.screen.raise(MainScreen::Dialogs::OfApp);
}

void LoginPanel::openWithMessage(std::string_view message) {
    shell_.screen.text("errormsg").setText(plainText(message, LineFeeds::Kept));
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
    revealPassword(false);
}

void LoginPanel::revealPassword(bool reveal) {
    shell_.screen.text("pwbox").setMasked(!reveal);
    shell_.screen.get<Clip>("pwreveal").gotoAndStop(reveal ? 2 : 1);
}

LoginForm LoginPanel::form() const {
    const MainScreen& screen = shell_.screen;
    return {screen.text("emailbox").text(), screen.text("userbox").text(), screen.text("pwbox").text()};
}

void LoginPanel::fill(const LoginForm& form) {
    shell_.screen.text("emailbox").setText(form.email);
    shell_.screen.text("userbox").setText(form.user);
    shell_.screen.text("pwbox").setText(form.password);
}

void LoginPanel::setBusy(bool busy) {
    for (const char* name : {"emailbox", "userbox", "pwbox"})
        shell_.screen.text(name).setEditable(!busy);
    shell_.screen.get<DisplayObject>("progress").setVisible(busy);
    if (busy)
        shell_.screen.text("errormsg").setText("");
}

} // namespace zingaroo
