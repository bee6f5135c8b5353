/*
 * Feeds the player replies to sm.php and checks which parts are taken, when they take effect and
 * how the news in them is shown. A helper builds a complete, valid reply, and each test changes a
 * few keys of it. Weights and pays are judged as two separate groups, and a refused reply leaves
 * the earlier settings in force.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

/// Weights of 1 to 9, and for n of symbol k a pay of 10 k + n.
std::string settingsReply(ReplyChanges changes = {}) {
    Values reply = *readJsonObject(R"({"r": "okay", "hs": 3, "xp": 1})");
    // Symbols 1 to 6 get pays for runs of 3 to 5, while 7 to 9 have a weight alone. For example,
    // x4s2 is 24, so a test can tell from a pay which entry it came from.
    for (int symbol = 1; symbol <= 9; ++symbol) {
        reply.set(numbered("s", symbol), symbol);
        for (int run = 3; run <= 5 && symbol <= 6; ++run)
            reply.set(numbered("x", run) + numbered("s", symbol), 10 * symbol + run);
    }
    // Applied last, so a change replaces a default; an empty Value takes the usable value away.
    for (const auto& [key, value] : changes)
        reply.set(key, value);
    return writeJsonObject(reply);
}

TEST(Settings, AreAskedForAnonymouslyUntilACloudAccountHasLoggedIn) {
    Player player;
    player.clock.offsetMinutes = -60;
    player.startLocal();
    EXPECT_EQ(lastSent(player, "sm.php"), (Fields{{"id", "0"},
                                                  {"email16", ZINGAROO_ANONYMOUS_USER},
                                                  {"password16", ZINGAROO_ANONYMOUS_PASSWORD},
                                                  {"tz", "-60"}}));
    player.server.replies["mobilelogin.php"] = accountReply();
    logIn(player, "bob", "hunter");
    switchToLocal(player);
    // One request each for the start, the login and the return to the Local account.
    EXPECT_EQ(player.server.requestsTo("sm.php").size(), 3);
    // The account in use is Local again, yet the request carries the identity of the last cloud
    // login.
    EXPECT_EQ(lastSent(player, "sm.php"),
              (Fields{{"id", "0"}, {"email16", "bob"}, {"password16", "hunter"}, {"tz", "-60"}}));
}

TEST(Settings, ReachOnlyTheNextMachineWhileTheirNewsShowsAtOnce) {
    Player player;
    player.server.replies["sm.php"] =
        settingsReply({{"ot", "Hello"}, {"om", "<b>News</b>"}, {"ob", "Fine"}, {"xp", 5}});
    // Holds the reply back until the machine is open, so that the settings arrive in the middle of
    // play.
    player.http.holding = true;
    player.startLocal();
    player.openMachine();
    player.http.holding = false;
    player.wait(0);
    EXPECT_EQ(player.text("newstitle"), "Hello");
    EXPECT_EQ(player.text("newsbody"), "<b>News</b>");
    EXPECT_EQ(player.text("newsdialog.titletxt"), "Fine");
    player.press("newsdialog.gobutton");
    player.spin(smallWinStops);
    // The pay from before the reply. The next machine pays 13 for the same stops, which is x3s1:
    // 10 * 1 + 3.
    EXPECT_EQ(player.text("embedSWF.txtwin"), "3");

    player.key(keycode::back);
    player.openMachine();
    const double xp = *player.vars().xp;
    player.spin(smallWinStops);
    EXPECT_EQ(player.text("embedSWF.txtwin"), "13");
    EXPECT_DOUBLE_EQ(*player.vars().xp, xp + 2);

    player.key(keycode::back);
    switchToLocal(player);
    player.press("newsdialog.closebtn");
    EXPECT_FALSE(player.shown("newsdialog"));
}

TEST(Settings, TheNewsShowsWithoutControlCharactersOrTurnsOfDirectionAndBreaksLinesInItsTextAlone) {
    // Serves both for what the server sends and for what the screen must show.
    struct News {
        const char* title;
        const char* text;
        const char* button;
    };
    // Control characters and direction marks vanish, but the Hebrew letters and the emoji stay.
    // Line breaks, U+2028 and U+2029 become a line feed in the text and a space in the title and
    // button, and \r\n counts as one break. A button with nothing visible left reads "OK".
    const std::pair<News, News> cases[] = {
        {{"\u202EGrand opening\u202C\u0007", "Caf\u00E9\t\u05E9\u05DC\u05D5\u05DD\r\n\u2067😀", "\u001B\u0001"},
         {"Grand opening", "Caf\u00E9\u05E9\u05DC\u05D5\u05DD\n😀", "OK"}},
        {{"Big\u2028News\u2029Today", "Big\u2028News\u2029Today\nat six", "Got\nit"},
         {"Big News Today", "Big\nNews\nToday\nat six", "Got it"}},
        {{"Hello\n", "", "\u2028\n"}, {"Hello ", "", "OK"}},
    };
    for (const auto& [sent, shown] : cases) {
        SCOPED_TRACE(sent.title);
        Player player;
        player.server.replies["sm.php"] = settingsReply({{"ot", sent.title}, {"om", sent.text}, {"ob", sent.button}});
        player.http.holding = true;
        player.startLocal();
        player.http.holding = false;
        player.wait(0);
        EXPECT_EQ(player.text("newstitle"), shown.title);
        EXPECT_EQ(player.text("newsbody"), shown.text);
        EXPECT_EQ(player.text("newsdialog.titletxt"), shown.button);
    }
}

TEST(Settings, AnOkayReplyCountsWhateverItLacksAndAnyOtherChangesNothing) {
    Player player;
    player.server.replies["sm.php"] = settingsReply({{"om", "No title"}, {"hs", Value()}});
    player.startLocal();
    // Without a title there is no news, even though the reply has a text.
    EXPECT_FALSE(player.shown("newsdialog"));
    // The unlock comes with any okay reply, and the null hs is taken as NaN rather than refused.
    EXPECT_TRUE(player.vars().gambleUnlock && std::isnan(player.vars().hudstyle.value()));

    // One reply is a well-formed error with tempting values, the other is JSON but not an object.
    for (const std::string& reply : {settingsReply({{"r", "error"}, {"s1", 7}, {"ot", "Hello"}}), std::string("[]")}) {
        player.server.replies["sm.php"] = reply;
        switchToLocal(player);
        // Still the weights of the first reply; s1 has not become 7. The pay below is 10 * 2 + 4.
        EXPECT_THAT(player.vars().ochance.value(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
        EXPECT_EQ(player.vars().pays.value().pay(2, 4), 24);
        EXPECT_FALSE(player.shown("newsdialog"));
    }
}

TEST(Settings, UnusableWeightsOrPaysAreRefusedAsAGroup) {
    // Leaves weight on symbols 1 and 2 and, if third is not 0, on 3. Three symbols with weight are
    // enough and two are not, as the cases show.
    const auto sparse = [](int third) {
        return settingsReply({{"s3", third}, {"s4", 0}, {"s5", 0}, {"s6", 0}, {"s7", 0}, {"s8", 0}, {"s9", 0}});
    };
    // The limits themselves are accepted and one more is refused. A number sent as text counts,
    // and a pay may be 0. One bad entry costs its whole group but leaves the other group alone.
    const std::tuple<std::string, bool, bool> cases[] = {
        {settingsReply({{"s1", "2000"}, {"x3s1", 0}, {"x5s6", 1'000'000}}), true, true},
        {settingsReply({{"s1", heaviestWeight}, {"s9", heaviestWeight}, {"x3s1", highestPay}}), true, true},
        {sparse(1), true, true},
        {sparse(0), false, true},
        {settingsReply({{"s9", Value()}}), false, true},
        {settingsReply({{"s1", 1.5}}), false, true},
        {settingsReply({{"s1", -1}}), false, true},
        {settingsReply({{"s1", heaviestWeight + 1}}), false, true},
        {settingsReply({{"x5s6", Value()}}), true, false},
        {settingsReply({{"x3s1", -1}}), true, false},
        {settingsReply({{"x3s1", highestPay + 1}}), true, false},
    };
    for (const auto& [reply, weightsTaken, paysTaken] : cases) {
        SCOPED_TRACE(reply);
        Player player;
        player.server.replies["sm.php"] = reply;
        player.startLocal();
        EXPECT_EQ(player.vars().ochance.has_value(), weightsTaken);
        EXPECT_EQ(player.vars().pays.has_value(), paysTaken);
        // The log must mention a refusal exactly when at least one group was refused.
        EXPECT_EQ(player.log.text.find("unusable") == std::string::npos, weightsTaken && paysTaken);
    }
}

} // namespace
} // namespace zingaroo::harness
