/*
 * Posts a randomly chosen reminder while the app is in the background. noticeTimer starts the
 * ticks and stopCount halts them; the remaining count is kept in between, so short absences add
 * up.
 */
#include "shell/bonus_notice.h"

namespace zingaroo {
namespace {

constexpr std::array texts = {
    "Your free bonus credits are ready!",
    "Need a break? Come back and play with your free bonus credits.",
    "Collect your free bonus credits and have some fun!",
    "The Progressive Jackpot is waiting for you to win it!",
};

} // namespace

BonusNotice::BonusNotice(const ShellContext& shell)
    : shell_(shell), timer(shell.device.stage.scheduler(), 1, [this] { formattimer(); }) {}

void BonusNotice::noticeTimer() {
    timer.start();
    if (shell_.vars.bseconds == 0)
        sendNotification();
}

void BonusNotice::formattimer() {
    // Tested before it is lowered: from a count of 3, three ticks return and the fourth sends.
    if (noticeSeconds-- > 0)
        return;
    noticeSeconds = secondsPerHour;
    sendNotification();
}

void BonusNotice::sendNotification() {
    // Without a notification service nothing is posted and no page view is logged.
    if (!shell_.services.notifications)
        return;
    const char* text = texts[shell_.device.random.randomRange(0, static_cast<int>(texts.size()) - 1)];
    shell_.services.notifications->post("ZGR_BONUS_READY",
                                        {.tickerText = text, .title = "Zingaroo", .body = text, .iconType = "message"});
    shell_.pages.log("/mobile/notify");
}

} // namespace zingaroo
