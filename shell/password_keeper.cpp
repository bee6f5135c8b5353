#include "shell/password_keeper.h"

namespace zingaroo {
namespace {

constexpr std::string_view noteItDown =
    "This device has no keyring to keep your Cloud password, so it is forgotten when you leave the game. "
    "Please note it down with your user name: tap the gear in the lobby, then the eye beside the password.";

} // namespace

void PasswordKeeper::setUp() {
    shell_.screen.setVisible("noticedialog", false);
    shell_.screen.closeOnTap("noticedialog", "okaybtn", [this] { lobby_.holdSale(false); });

    if (const Value legacy = shell_.inventory.data()["pw"]; !legacy.isNull()) {
        // It is the password of the one account that earlier versions knew, whose server has the first entry.
        const std::string firstEntry;
        if (account_.passwordEntry() == firstEntry)
            known_ = legacy.text();
        // Erased only once the storage has answered, so that a crash in between cannot lose it.
        write(firstEntry, legacy.text(), Origin::Unseen, [this] {
            shell_.inventory.data().erase("pw");
            shell_.inventory.flush();
        });
    }
}

void PasswordKeeper::recall(const std::function<void(const std::string&)>& done) {
    // Without a name there is no password to ask for, and asking may make the keyring prompt the player.
    if (known_ || !shell_.services.credentials || account_.user().empty()) {
        done(known_.value_or(""));
        return;
    }
    shell_.services.credentials->read(account_.passwordEntry(),
                                      shell_.lifetime.guard([this, done](const std::string& password) {
                                          if (!known_)
                                              known_ = password;
                                          done(password);
                                      }));
}

void PasswordKeeper::keep(const std::string& password, Origin origin, const std::function<void()>& done) {
    if (std::exchange(known_, password) == password)
        return;
    write(account_.passwordEntry(), password, origin, done);
}

void PasswordKeeper::write(const std::string& entry, const std::string& password, Origin origin,
                           const std::function<void()>& done) {
    const bool mustTell = origin == Origin::Unseen && !password.empty();
    // Until the storage answers, the sale waits: it would otherwise show for a moment before the notice takes its
    // place.
    if (mustTell)
        lobby_.holdSale(true);
    const auto written = shell_.lifetime.guard([this, mustTell, done](bool stored) {
        if (!stored)
            shell_.log("The password could not be put in the protected storage.");
        if (!stored && mustTell) {
            shell_.screen.get("noticedialog").get<TextField>("noticetxt").setText(noteItDown);
            lobby_.holdSale(true);
            shell_.screen.showOnTop("noticedialog");
        } else if (mustTell) {
            lobby_.holdSale(false);
        }
        if (done)
            done();
    });
    if (shell_.services.credentials)
        shell_.services.credentials->write(entry, password, written);
    else
        written(false);
}

} // namespace zingaroo
