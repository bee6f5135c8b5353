#include "shell/save_notice.h"

#include "engine/slotmachine.h"

namespace zingaroo {
namespace {

bool overMachine(const ShellContext& shell) {
    return shell.flags.gamelevel == ScreenState::Machine && shell.vars.embedSWF;
}

/// Puts the notice on top of its place.
void lay(const ShellContext& shell) {
    MainScreen& screen = shell.screen;
    const auto notice = screen.get<Clip>("savenotice").shared_from_this();
    if (overMachine(shell)) {
        shell.vars.embedSWF->notices().addChild(notice);
        return;
    }
    screen.container().addChild(notice);
    // So the dialogs that are open over the screen go back over it: the lobby's only while the lobby or the chooser
    // is shown, since the login panel sinks them.
    const ScreenState state = shell.flags.gamelevel;
    const bool overLobby = state == ScreenState::Lobby || state == ScreenState::Chooser;
    screen.raise(overLobby ? MainScreen::Dialogs::OfLobby : MainScreen::Dialogs::OfApp);
}

} // namespace

void SaveNotice::setUp() {
    shell_.device.store.watchSaving(shell_.lifetime.guard([this](bool saved) { show(!saved); }));
}

void SaveNotice::show(bool show) {
    const DisplayObject& notice = shell_.screen.get<Clip>("savenotice");
    if (!show && notice.parent())
        notice.parent()->removeChild(notice);
    else if (show && !notice.parent())
        lay(shell_);
}

void placeSaveNotice(const ShellContext& shell) {
    Clip& notice = shell.screen.get<Clip>("savenotice");
    notice.gotoAndStop(overMachine(shell) ? "machine" : "lobby");
    if (notice.parent())
        lay(shell);
}

} // namespace zingaroo
