/*
 * Runs the Local and Cloud logins, both of which end in `enter`. `resume` repeats the last kind of
 * login, and a Cloud one waits there until the stored password has been recalled. `loginbtnclick`
 * posts the form, and `completeHandler` passes the reply to `enterCloudAccount` or, if that
 * refuses it, to `fail`. The flag `logging_in` bars a second login during a request, while
 * `awaitingPassword` marks a Cloud login that the recall has yet to start.
 */
#include "shell/login.h"

namespace zingaroo {
namespace {

// A user name without a password, or the reverse, is left out of the request, which then asks for
// a new account. The social id goes along with such a request only.
Form requestFor(const LoginForm& form, const std::optional<std::string>& socialId) {
    Form request;
    if (!form.email.empty())
        request.emplace_back("e", form.email);
    if (form.namesAccount()) {
        request.insert(request.end(), {{"u", form.user}, {"p", form.password}});
        return request;
    }
    request.insert(request.end(), {{"a", "new"}, {"g", "zgr"}, {"v", "0"}});
    if (socialId)
        request.emplace_back("fbid", *socialId);
    return request;
}

} // namespace

void Login::setUp() {
    const auto retrydialog1 =
        std::make_shared<LibraryClip>(ArtSource{shell_.device.stage, shell_.device.library}, "retrydialog_mc");
    retrydialog1->setName("retrydialog1");
    retrydialog1->get("retrybtn").onTap = [this] { loginbtnclick(); };
    // The dialog is registered under its name, so it must be named before this. `hideConnecting`
    // looks it up and would throw if it were not yet there.
    shell_.screen.addElement(retrydialog1);
    hideConnecting();

    shell_.screen.onTap("localbtn", [this] { localbtnclick(); });
    shell_.screen.onTap("loginbtn", [this] { loginbtnclick(); });
}

void Login::resume() {
    Values& stored = shell_.inventory.data();
    for (const char* key : {"email", "user"})
        stored.set(key, stored[key].text());
    parts_.panel.fill({parts_.account.email(), parts_.account.user(), ""});

    const std::optional<double> gametype = stored["gametype"].number();
    // With no stored type neither comparison holds, and no login starts by itself. After a Local
    // login the recall below still runs, so that the password is in the panel for a later change
    // to Cloud.
    if (gametype == static_cast<int>(AccountType::Local))
        localbtnclick();
    shell_.flags.awaitingPassword = gametype == static_cast<int>(AccountType::Cloud);
    if (shell_.flags.awaitingPassword)
        showConnecting();

    // Set before the call, because `recall` may answer before it returns. Set afterwards, it would
    // stay true and hold back later logins.
    recalling_ = true;
    parts_.passwords.recall([this](const std::string& password) {
        recalling_ = false;
        // A password typed while the storage was being asked wins over the recalled one.
        if (parts_.panel.form().password.empty())
            parts_.panel.fill(&LoginForm::password, password);
        // The flag may have been set above or by a tap on the login button during the recall. A
        // Local login in the meantime has cleared it, and then nothing is resumed.
        if (std::exchange(shell_.flags.awaitingPassword, false))
            resumeCloud();
    });
}

void Login::resumeCloud() {
    const LoginForm form = parts_.panel.form();
    // No user name means that a new account is wanted, and a name with a password can be sent. A
    // name alone goes on to the message below.
    if (form.user.empty() || !form.password.empty()) {
        loginbtnclick();
        return;
    }
    // Sent as it is, the form would ask for a new account, whose name would replace the stored one.
    hideConnecting();
    parts_.panel.openWithMessage("Please type the password of your Cloud account.");
}

void Login::localbtnclick() {
    if (shell_.flags.logging_in)
        return;
    // Also cancels a Cloud login that still waits for its password.
    setAccountType(AccountType::Local);
    shell_.vars.cloudAccount.reset();
    enter(storedAccountState(shell_.inventory));
}

void Login::loginbtnclick() {
    if (shell_.vars.embedSWF || shell_.flags.logging_in)
        return;
    const LoginForm form = parts_.panel.form();
    // The password is on its way. Without it the form would ask for a new account, in the stored one's place.
    if (recalling_ && !form.user.empty() && form.password.empty()) {
        shell_.flags.awaitingPassword = true;
        showConnecting();
        return;
    }

    shell_.flags.logging_in = true;
    // Taken before `setAccountType` overwrites both, so that `fail` can put them back.
    const Before before = {shell_.vars.gametype, shell_.screen.text("account").text()};
    setAccountType(AccountType::Cloud);
    parts_.panel.setBusy(true);
    showConnecting();
    shell_.server.post("mobilelogin.php", requestFor(form, shell_.vars.fb_me),
                       [this, form, before](const ServerReply& reply) { completeHandler(reply, form, before); });
}

void Login::completeHandler(const ServerReply& reply, const LoginForm& sent, const Before& before) {
    shell_.flags.logging_in = false;
    parts_.panel.setBusy(false);
    // `enterCloudAccount` returns false before it has stored anything, which is what lets `fail`
    // undo the attempt by restoring just the type and the label.
    if (!reply.okay() || !enterCloudAccount(reply.values, sent))
        fail(reply, before);
}

bool Login::enterCloudAccount(const Values& reply, LoginForm form) {
    const bool isNew = reply["msg"].text() == "new";
    if (isNew) {
        form.user = reply["u"].text();
        form.password = reply["p"].text();
    }
    const std::optional<AccountState> state = readAccountState(reply);
    // For a new account the name and password come from the reply, so this also refuses a reply
    // that lacks either.
    if (!state || !form.namesAccount())
        return false;

    parts_.panel.fill(form);
    parts_.account.store(form.email, form.user);
    // Comes before `enter`, which shows the lobby: for an issued password `keep` may first have to
    // hold the sale back, or it would be offered ahead of the notice.
    parts_.passwords.keep(form.password, isNew ? PasswordKeeper::Origin::Unseen : PasswordKeeper::Origin::Typed);
    shell_.vars.theuser = shell_.vars.cloudAccount = form.user;
    shell_.vars.thepw = form.password;
    enter(*state);
    return true;
}

void Login::fail(const ServerReply& reply, const Before& before) {
    using enum ServerReply::Status;
    shell_.vars.gametype = before.gametype;
    shell_.screen.text("account").setText(before.label);
    parts_.grants.deliverHeld();

    // The connecting dialog stays beneath the retry dialog, whose button calls `loginbtnclick`
    // again. The other outcomes close both, and `Other` does so without a message.
    if (reply.status == Failed) {
        shell_.screen.showOnTop("retrydialog1");
        return;
    }
    hideConnecting();
    if (reply.status == Error)
        parts_.panel.openWithMessage("Error: " + reply.values["msg"].text());
    else if (reply.status != Other)
        parts_.panel.openWithMessage("Server error. Might be down.");
}

void Login::enter(const AccountState& state) {
    GlobalVarContainer::Vars& vars = shell_.vars;
    putInBag(state, vars);
    // Lower than inside a machine, which sets its own as it starts.
    vars.bets = std::min(state.progress.level, 100);
    // Set before the panel closes, because the lobby shown then offers the sale to a logged-in
    // player only.
    shell_.flags.logged_in = true;
    // Both callers have run `setAccountType`, so the value is present. It is stored only here, so
    // a failed login leaves the type that `resume` reads unchanged.
    shell_.inventory.data().set("gametype", static_cast<int>(vars.gametype.value()));
    shell_.inventory.flush();

    parts_.settings.settinit();
    hideConnecting();
    // A chooser that was left behind for the login panel has nothing more to ask.
    if (shell_.flags.gamelevel != ScreenState::Chooser)
        shell_.screen.setVisible("shareemail", false);
    parts_.panel.close();
    parts_.grants.deliverHeld();
}

void Login::setAccountType(AccountType type) {
    shell_.flags.awaitingPassword = false;
    shell_.vars.gametype = type;
    shell_.screen.text("account").setText(type == AccountType::Local ? "Local\nAccount" : "Cloud\nAccount");
}

void Login::showConnecting() {
    shell_.screen.setVisible("retrydialog1", false);
    shell_.screen.get("loadingdialog").get<TextField>("loadtxt").setText("Connecting to server...");
    shell_.screen.showOnTop("loadingdialog");
}

void Login::hideConnecting() {
    shell_.screen.setVisible("loadingdialog", false);
    shell_.screen.setVisible("retrydialog1", false);
}

} // namespace zingaroo
