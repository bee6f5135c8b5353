/*
 * Plays the social service's part by sending its events to the player, then checks the calls made
 * in return, the stored answer and the fields of the account request. The tests follow a login
 * from the first dialog, from a stored answer at the start and from the settings panel.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

using enum SocialEvent::Kind;

constexpr const char* authentication = "authenticate user_likes,user_photos";

void sendProfile(Player& player, const SocialProfile& profile) {
    player.services.socialListener({.kind = RequestResponse, .graphPath = "me", .profiles = {profile}});
}

TEST(SocialLogin, TheProfileGoesWithANewAccount) {
    Player player;
    player.start();
    player.services.calls.clear();
    player.press("fbdialog.fbloginbtn");
    EXPECT_EQ(player.stored("facebook"), "2");
    player.services.socialAuthenticated = true;
    player.services.socialListener({LoggedIn});
    EXPECT_THAT(player.services.calls, ElementsAre("install", authentication, "request profile"));

    // The two profiles differ on purpose: the stored fb_me keeps the first id, while the new
    // account is sent the latest id. The empty address does not replace the earlier one.
    sendProfile(player, {"17", "ann@example.org"});
    sendProfile(player, {"18", ""});
    EXPECT_EQ(player.stored("fb_me"), "17");
    player.press("shareemail.okaybtn");
    EXPECT_EQ(lastSent(player, "mobilelogin.php"),
              (Fields{{"a", "new"}, {"g", "zgr"}, {"v", "0"}, {"e", "ann@example.org"}, {"fbid", "18"}}));
}

TEST(SocialLogin, StartsByItselfAfterAYesUnlessThePlayerIsKnown) {
    // "2" is the stored yes, as the test above shows. It leads to a login only if the service does
    // not already know the player.
    for (const auto& [answer, known, asks] : {std::tuple{"1", false, 0}, {"2", false, 1}, {"2", true, 0}}) {
        Player player;
        player.services.socialAuthenticated = known;
        player.startLocal({{"facebook", answer}});
        EXPECT_FALSE(player.shown("fbdialog"));
        EXPECT_EQ(std::ranges::count(player.services.calls, authentication), asks) << answer << known;
        EXPECT_THAT(player.services.calls, Not(Contains("request profile")));
    }
}

TEST(SocialLogin, ItsScreenHidesTheLifecycleUntilItEndsAndThePanelTriesAgain) {
    Player player;
    player.startLocal({{"facebook", "2"}});
    player.press("gearbtn");
    for (const SocialEvent::Kind end : {LoginCancelled, LoginFailed, LoggedIn}) {
        player.services.calls.clear();
        player.press("fbloginbtn");
        // While the login screen is up, a deactivation must not slow the game down to 4 frames.
        // Each way of ending has to lift that, or the second deactivation would still find 30.
        player.deactivate();
        EXPECT_EQ(player.application.frameRate, 30);
        player.services.socialListener({end});
        player.deactivate();
        EXPECT_EQ(player.application.frameRate, 4);
        player.activate();
        EXPECT_THAT(player.services.calls, ElementsAre(authentication));
    }
}

} // namespace
} // namespace zingaroo::harness
