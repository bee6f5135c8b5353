#include "shell/password_keeper.h"

namespace zingaroo {
namespace {

constexpr std::string_view noteItDown =
    "This device has no keyring to keep your Cloud password, so it is forgotten when you leave the game. "
    "Please note it down with your user name: tap the gear in the lobby, then the eye beside the password.";

} // namespace

void PasswordKeeper::setUp() {
    shell_.screen.setVisible("noticedialog", false);
    shell_.screen.closeOnTap("noticedialog", "okaybtn");

    if (const Value legacy = shell_.inventory.data()["pw"]; !legacy.isNull()) {
        // Erased only once the storage has answered, so that a crash in between cannot lose it.
        keep(legacy.text(), Origin::Unseen, [this] {
            shell_.inventory.data().erase("pw");
            shell_.inventory.flush();
        });
    }
}

void PasswordKeeper::recall(const std::function<void(const std::string&)>& done) {
    // Without a name there is no password to ask for, and asking may make the keyring prompt the player.
    if (known_ || !shell_.services.credentials || shell_.inventory.data()["user"].text().empty()) {
        done(known_.value_or(""));
        return;
    }
    shell_.services.credentials->read(shell_.lifetime.guard([this, done](const std::string& password) {
        if (!known_)
            known_ = password;
        done(password);
    }));
}

void PasswordKeeper::keep(const std::string& password, Origin origin, const std::function<void()>& done) {
    if (std::exchange(known_, password) == password)
        return;
    const auto written =
        shell_.lifetime.guard([this, mustTell = origin == Origin::Unseen && !password.empty(), done](bool stored) {
            if (!stored)
                shell_.log("The password could not be put in the protected storage.");
            if (!stored && mustTell) {
                shell_.screen.get("noticedialog").get<TextField>("noticetxt").setText(noteItDown);
                shell_.screen.showOnTop("noticedialog");
            }
            if (done)
                done();
        });
    if (shell_.services.credentials)
        shell_.services.credentials->write(password, written);
    else
        written(false);
}

} // namespace zingaroo
