#pragma once

#include "shell/exit_menu.h"
#include "shell/launcher.h"
#include "shell/login.h"

namespace zingaroo {

/// What the back and menu keys do on each screen. Keys act as they come up.
class DeviceKeys {
public:
    struct Collaborators {
        ExitMenu& exitMenu;
        Launcher& launcher;
        Login& login;
        LoginPanel& loginPanel;
        Pause& pause;
    };

    DeviceKeys(const ShellContext& shell, const Collaborators& parts) : shell_(shell), parts_(parts) {}

    /// Leaves the keys to the device in the lobby and while the exit dialog shows.
    void handleKeysDown(KeyEvent& key);
    void handleKeys(KeyEvent& key);

private:
    void goBack();

    const ShellContext& shell_;
    Collaborators parts_;
};

} // namespace zingaroo
