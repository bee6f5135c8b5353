#pragma once

#include "runtime/time/timers.h"
#include "shell/ads.h"

namespace zingaroo {

/// The way out of the app: the options menu and the exit dialog.
class ExitMenu {
public:
    ExitMenu(const ShellContext& shell, Ads& ads, Purchases& purchases)
        : shell_(shell), ads_(ads), purchases_(purchases), moreGames_(shell.device.stage.scheduler()) {}

    void setUp();

    void toggleOptionsClick();
    /// Shows the exit dialog.
    void exitclick() { shell_.screen.showOnTop("exitdialog"); }
    /// Hides it.
    void exitdcloseclick() { shell_.screen.setVisible("exitdialog", false); }
    bool asksToExit() const { return shell_.screen.isShown("exitdialog"); }
    /// Over a machine, answers the question whether to exit with Stay, and tells whether there was one.
    bool answerStay();
    /// The window's close: ends the app as the exit dialog's Exit does, and so first asks about a bonus under way.
    void closeAsked();

private:
    void exitdokayclick();
    void exitApp();
    void exitdmoreclick();

    const ShellContext& shell_;
    Ads& ads_;
    Purchases& purchases_;
    DelayedCall moreGames_;
};

/// Lets the exit dialog hold all that it lies over while a machine is open, and leaves the lobby beside it free. Called
/// as a machine opens, and once it is gone.
void placeExitDialog(const ShellContext& shell);

} // namespace zingaroo
