#include "shell/device_keys.h"

namespace zingaroo {
namespace {

bool isMenuKey(const KeyEvent& key) {
    return key.code == keycode::menu || key.code == keycode::alternateMenu;
}

bool isDeviceKey(const KeyEvent& key) {
    return key.code == keycode::back || isMenuKey(key);
}

} // namespace

// Only the device's own keys go to the log: any other might be part of a password typed beside its field.

void DeviceKeys::handleKeysDown(KeyEvent& key) {
    if (!isDeviceKey(key))
        return;
    shell_.log(numbered("Key down: ", key.code));
    key.consumed = shell_.flags.gamelevel != ScreenState::Lobby && !parts_.exitMenu.asksToExit();
}

void DeviceKeys::handleKeys(KeyEvent& key) {
    if (parts_.pause.isPaused()) {
        key.consumed = true;
        parts_.pause.pausedialogclick();
        return;
    }
    if (!isDeviceKey(key))
        return;
    shell_.log(numbered("Key up: ", key.code));
    if (isMenuKey(key))
        parts_.exitMenu.toggleOptionsClick();
    else if (!shell_.flags.machineLoading)
        goBack();
}

void DeviceKeys::goBack() {
    switch (shell_.flags.gamelevel) {
    case ScreenState::Chooser:
        parts_.login.localbtnclick();
        parts_.exitMenu.exitclick();
        break;
    case ScreenState::Login:
        parts_.loginPanel.close();
        parts_.exitMenu.exitdcloseclick();
        break;
    case ScreenState::Lobby: parts_.exitMenu.exitdcloseclick(); break;
    case ScreenState::Machine:
        // The question whether to exit holds the machine beneath it: the key answers it first.
        if (!parts_.exitMenu.answerStay())
            parts_.launcher.leaveMachine();
        break;
    }
}

} // namespace zingaroo
