/*
 * Drives a player through stays in the background and checks when the bonus notice is sent and
 * what it says. The first test has the bonus ready on each stay. The second adds up background
 * time over several stays, with and without a login.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

TEST(BonusNotice, ComesAtOnceEachTimeTheBonusIsReady) {
    Player player;
    player.startLocal();
    // Drops the events of the start, so the first turn of the loop sees just its own two.
    player.takeEvents();
    std::map<std::string, int> counts;
    for (int stay = 0; stay < 400; ++stay) {
        player.deactivate();
        player.activate();
        ASSERT_THAT(outward(player), ElementsAre("notification ZGR_BONUS_READY", "page /mobile/notify"));
        ++counts[player.services.lastNotification->body];
    }
    // An even choice among four texts gives about 100 each in 400 stays; the bound of 70 leaves
    // room for chance.
    const auto often = [](const char* text) { return testing::Pair(text, testing::Gt(70)); };
    EXPECT_THAT(counts, ElementsAre(often("Collect your free bonus credits and have some fun!"),
                                    often("Need a break? Come back and play with your free bonus credits."),
                                    often("The Progressive Jackpot is waiting for you to win it!"),
                                    often("Your free bonus credits are ready!")));

    const Notification& notice = *player.services.lastNotification;
    EXPECT_EQ(notice.title, "Zingaroo");
    EXPECT_EQ(notice.tickerText, notice.body);
    EXPECT_EQ(notice.iconType, "message");
    EXPECT_TRUE(notice.cancelOnSelect && !notice.playSound && !notice.vibrate);
}

TEST(BonusNotice, OtherwiseComesAfterEvery3601SecondsInTheBackgroundAltogether) {
    for (const bool loggedIn : {false, true}) {
        Player player;
        loggedIn ? player.startLocal({{"nb", 5}}) : player.start();
        player.deactivate();
        player.wait(1000);
        player.activate();
        player.wait(30);
        player.deactivate();
        // The earlier 1000 seconds count and the 30 in the foreground do not: 1000 + 2600 + 1 =
        // 3601. The count then starts anew, 3600 + 1.
        for (const double seconds : {2600, 3600}) {
            player.wait(seconds);
            EXPECT_THAT(player.take("notification"), IsEmpty());
            player.wait(1);
            EXPECT_THAT(player.take("notification"), ElementsAre("ZGR_BONUS_READY"));
        }
    }
}

} // namespace
} // namespace zingaroo::harness
