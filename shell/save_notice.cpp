#include "shell/save_notice.h"

namespace zingaroo {

void SaveNotice::setUp() {
    shell_.device.store.watchSaving(shell_.lifetime.guard([this](bool saved) { show(!saved); }));
}

void SaveNotice::show(bool show) {
    MainScreen& screen = shell_.screen;
    const bool wasShown = screen.isShown("savenotice");
    screen.setVisible("savenotice", show);
    // It comes on top, so the dialogs that are open over the screen go back over it: the lobby's only while the
    // lobby or the chooser is shown, since the login panel sinks them.
    if (show && !wasShown) {
        const ScreenState state = shell_.flags.gamelevel;
        const bool overLobby = state == ScreenState::Lobby || state == ScreenState::Chooser;
        screen.raise(overLobby ? MainScreen::Dialogs::OfLobby : MainScreen::Dialogs::OfApp);
    }
}

} // namespace zingaroo
