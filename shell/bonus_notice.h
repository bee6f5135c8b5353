#pragma once

#include "runtime/time/timers.h"
#include "shell/shell_context.h"

namespace zingaroo {

/// Reminds a player who has left of the hourly bonus: at once if it is ready, and after every hour and a second that
/// the app has spent in the background altogether.
class BonusNotice {
public:
    explicit BonusNotice(const ShellContext& shell);

    /// The app has gone to the background.
    void noticeTimer();
    /// It is back; the count so far is kept.
    void stopCount() { timer.stop(); }

private:
    void formattimer();
    void sendNotification();

    const ShellContext& shell_;
    Timer timer;
    Seconds noticeSeconds = secondsPerHour;
};

} // namespace zingaroo
