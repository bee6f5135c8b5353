#pragma once

#include "shell/bonus_notice.h"

namespace zingaroo {

/// Going to the background and coming back. An open machine is paused on the way out, and stays paused behind its
/// dialog until the player taps that or presses a key.
class Pause {
public:
    Pause(const ShellContext& shell, BonusNotice& notice) : shell_(shell), notice_(notice) {}

    void setUp();

    void handleActivate();
    void handleDeactivate();
    /// Pauses a machine that has just been set up if the app went to the background while it was loading.
    void machineOpened();

    bool isPaused() const { return isPaused_; }
    /// Resumes, and hides the dialog.
    void pausedialogclick();

private:
    bool overlayShows() const { return shell_.flags.isAdOver || shell_.flags.isFBOver; }
    void pauseMachine();

    const ShellContext& shell_;
    BonusNotice& notice_;
    bool isPaused_ = false;
    bool leftWhileLoading_ = false;
};

} // namespace zingaroo
