#include "shell/exit_menu.h"

#include "engine/slotmachine.h"

namespace zingaroo {

void ExitMenu::setUp() {
    MainScreen& screen = shell_.screen;
    screen.setVisible("options_mc", false);
    screen.closeOnTap("options_mc", "optionsclear");
    screen.closeOnTap("options_mc", "exitbtn", [this] { exitclick(); });

    exitdcloseclick();
    placeExitDialog(shell_);
    screen.onTap("exitbtn", [this] { exitclick(); });
    screen.closeOnTap("exitdialog", "closebtn");
    screen.get("exitdialog").get("okaybtn").onTap = [this] { exitdokayclick(); };
    screen.get("exitdialog").get("morebtn").onTap = [this] { exitdmoreclick(); };
}

void ExitMenu::toggleOptionsClick() {
    shell_.screen.setVisible("options_mc", !shell_.screen.isShown("options_mc"));
}

bool ExitMenu::answerStay() {
    if (!asksToExit() || !shell_.vars.embedSWF)
        return false;
    exitdcloseclick();
    return true;
}

void ExitMenu::closeAsked() {
    // Out of the way of the question that the machine may ask.
    shell_.screen.setVisible("options_mc", false);
    exitdokayclick();
}

void ExitMenu::exitdokayclick() {
    // A spin under way is settled as it was drawn, so that leaving the app never gives its bet back, and a bonus under
    // way is given up only as the machine's own way out gives it up: once the player has chosen so. The rest of the
    // machine ends with the program.
    exitdcloseclick();
    if (shell_.vars.embedSWF)
        shell_.vars.embedSWF->closeAskingFirst([this] { exitApp(); });
    else
        exitApp();
}

void ExitMenu::exitApp() {
    shell_.pages.log("/mobile/exit");
    shell_.pages.stop();
    if (shell_.device.application.cpuArchitecture() == "ARM")
        purchases_.stopBillingService();
    shell_.device.application.exit(0);
}

void ExitMenu::exitdmoreclick() {
    shell_.openLink(shell_.settings.moreGamesUrl);
    shell_.pages.log("/mobile/moregames");
    moreGames_.schedule(3, [this] { ads_.moregamesMenuShim(); });
}

void placeExitDialog(const ShellContext& shell) {
    shell.screen.get("exitdialog").get("holdall").setVisible(shell.vars.embedSWF != nullptr);
}

} // namespace zingaroo
