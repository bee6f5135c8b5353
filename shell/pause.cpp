/*
 * Slows the app and pauses an open machine when it leaves the front, and restores the frame rate
 * on return. While an overlay flag is set, both handlers do nothing.
 */
#include "shell/pause.h"

#include "engine/slotmachine.h"

namespace zingaroo {
namespace {

constexpr int framesPerSecondInFront = 30;
constexpr int framesPerSecondBehind = 4;

} // namespace

void Pause::setUp() {
    shell_.screen.setVisible("pausedialog", false);
    shell_.screen.onTap("pausedialog", [this] { pausedialogclick(); });
}

void Pause::handleActivate() {
    if (overlayShows())
        return;
    shell_.device.application.setKeepAwake(true);
    notice_.stopCount();
    shell_.device.application.setFrameRate(framesPerSecondInFront);
}

void Pause::handleDeactivate() {
    if (overlayShows())
        return;
    shell_.device.application.setKeepAwake(false);
    // A purchase excuses one departure from the pause and the notice timer; the flag is used up
    // here.
    if (!std::exchange(shell_.flags.isBuying, false)) {
        if (shell_.flags.machineLoading)
            leftWhileLoading_ = true;
        else
            pauseMachine();
        notice_.noticeTimer();
    }
    shell_.device.application.setFrameRate(framesPerSecondBehind);
}

void Pause::machineOpened() {
    // Coming back does not clear the mark, so the machine opens paused even if the player has
    // already returned.
    if (std::exchange(leftWhileLoading_, false))
        pauseMachine();
}

void Pause::pauseMachine() {
    // `playPauseMusic` both pauses and resumes, so a second call while paused would start the
    // music again.
    if (!shell_.vars.embedSWF || std::exchange(isPaused_, true))
        return;
    shell_.vars.embedSWF->playPauseMusic();
    shell_.screen.showOnTop("pausedialog");
}

void Pause::pausedialogclick() {
    if (std::exchange(isPaused_, false) && shell_.vars.embedSWF)
        shell_.vars.embedSWF->playPauseMusic();
    shell_.screen.setVisible("pausedialog", false);
}

} // namespace zingaroo
