#pragma once

#include "shell/lobby.h"
#include "shell/pause.h"

namespace zingaroo {

/// Opens, switches and closes machines, one at a time, and serves the open machine's hooks.
/// A machine is created at once and set up a second later; nothing else is launched or closed in between.
class Launcher final : ShellHooks {
public:
    struct Collaborators {
        Lobby& lobby;
        Ads& ads;
        Grants& grants;
        Pause& pause;
        Purchases& purchases;
    };

    Launcher(const ShellContext& shell, const Collaborators& parts, StopSource& stops);

    /// Machine 1 to 16, from the lobby. Ignored without an account, while another is loading or a login is under way.
    void launchGame(int number);
    /// The back key in a machine.
    void leaveMachine();
    /// The program ends: the spin under way is settled as it was drawn, and what a bonus game has shown as won is
    /// paid.
    void endPlay();

private:
    void playGame(int number);
    void setupEmbedSWF();
    void onSwipeGame(Swipe swipe);
    /// Closes the machine that is open and launches another, without the lobby between them.
    void switchTo(int number);
    void freeSlot();

    void buyCoins(int code) override { parts_.purchases.buyCoins(code); }
    void buyBoosts(int code) override { parts_.purchases.buyBoosts(code); }
    void shopDialog() override { parts_.ads.storeopenMenuShim(); }
    void levelUp(int level) override;
    void jackPot() override { shell_.pages.log("/mobile/jackpot"); }
    void noCash(int level) override { shell_.pages.log(numbered("/mobile/nocash/", level)); }
    void gotoGame(int number, bool convert) override;
    void closeSlot() override;
    void accountChanged() override;
    bool asksOverMachine() override { return shell_.screen.isShown("exitdialog"); }
    void gcset(double value) override { shell_.device.application.hintCollectionPause(value); }

    const ShellContext& shell_;
    Collaborators parts_;
    MachineContext machineContext_;
    DelayedCall setUp_;
};

} // namespace zingaroo
