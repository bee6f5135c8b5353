#include "shell/first_run.h"

namespace zingaroo {

FirstRun::FirstRun(const ShellContext& shell, Login& login, const StoredAccount& account)
    : shell_(shell), login_(login), account_(account),
      extension_(shell.device.application, shell.device.store, shell.device.log, shell.services.documents,
                 shell.services.extension) {}

void FirstRun::initCheck() {
    MainScreen& screen = shell_.screen;
    const Value& gametype = shell_.inventory.data()["gametype"];
    if (gametype.isNull()) {
        extension_.createShortcut(TessalyExtension::SHORTCUT_ACTION_APP, "Zingaroo");
        offerChoice();
        return;
    }
    // A Cloud player started against a server that has not issued them an account is new there: the choice is
    // theirs, between their Local account and a new Cloud one. A Cloud login would ask it for a new account at once.
    if (gametype.number() == static_cast<int>(AccountType::Cloud) && account_.onlyElsewhere()) {
        offerChoice();
        return;
    }
    screen.setVisible("shareemail", false);
    login_.resume();
}

void FirstRun::askForAccount() {
    // Its Cloud sends the same login again, so it takes the place of the retry dialog.
    shell_.screen.setVisible("retrydialog1", false);
    shell_.screen.setVisible("loadingdialog", false);
    shell_.screen.showOnTop("shareemail");
    offerChoice();
}

void FirstRun::offerChoice() {
    MainScreen& screen = shell_.screen;
    shell_.flags.gamelevel = ScreenState::Chooser;
    screen.closeOnTap("shareemail", "closebtn", [this] { choose(AccountType::Local); });
    screen.closeOnTap("shareemail", "okaybtn", [this] { choose(AccountType::Cloud); });
}

void FirstRun::choose(AccountType type) {
    if (!shell_.inventory.data().has("gametype"))
        shell_.inventory.data().set("gametype", std::to_string(static_cast<int>(type)));
    shell_.inventory.flush();
    if (type == AccountType::Local) {
        login_.localbtnclick();
        shell_.pages.log("/mobile/local");
    } else {
        login_.loginbtnclick();
        shell_.pages.log("/mobile/cloud");
    }
}

} // namespace zingaroo
