/*
 * Checks the leaderboards against scripted replies of tourney.php. One reply carries the hourly,
 * daily and weekly boards together, and the tabs pick their part of it without another request.
 * The helpers build such a reply, open the dialog with it and flatten the visible fields into one
 * string, which the tests compare as a whole.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

// Gives a complete okay reply in which single values can be replaced. Some numbers are text on
// purpose, since text must show as it came: "05" minutes give 9h:05m:1s.
std::string boardsReply(ReplyChanges changes = {}) {
    Values reply = *readJsonObject(R"({"r": "okay",
        "shh": 0, "shm": 42, "shs": 7, "nh1": "Hal", "ch1": 300, "ch10": "1,5", "yhr": 11, "yhc": 4, "shp": "A cup",
        "sdh": 9, "sdm": "05", "sds": 1, "nd1": "Dee", "cd1": 900, "ydr": 10, "ydc": 5, "sdp": "A bowl",
        "swd": 2, "swh": 5, "swm": 3, "sws": 20, "n1": "Wes", "c1": 7000, "yr": "250", "yc": 6, "swp": "A vase"})");
    for (const auto& [key, value] : changes)
        reply.set(key, value);
    return writeJsonObject(reply);
}

void openBoards(Player& player, const std::string& reply) {
    // The reply has to be in place before gotourney is pressed, and wait(0) then delivers it. A
    // dialog left open by an earlier call is closed first, so that the press asks the server anew.
    player.server.replies["tourney.php"] = reply;
    if (player.shown("trndialog"))
        player.press("trndialog.lclosebtn");
    player.press("gotourney");
    player.wait(0);
}

/// The title, the time left, the first and the last row, and the player's own row if it shows.
std::string board(const Player& player) {
    std::string texts;
    // A shown but empty field still adds its bar, while a hidden one adds nothing. That is how
    // "900|||" tells an empty tenth row without an own row from one that is followed by
    // "#250|You|6|".
    for (const char* field : {"lbtitle", "timertxt", "u1", "c1", "u10", "c10", "r11", "u11", "c11"}) {
        if (const std::string path = std::string("trndialog.") + field; player.shown(path))
            texts += player.text(path) + "|";
    }
    return texts;
}

TEST(Leaderboards, EachTabShowsItsPartOfTheReply) {
    Player player;
    player.clock.offsetMinutes = 300;
    player.startCloud();
    openBoards(player, boardsReply());
    EXPECT_EQ(lastSent(player, "tourney.php"),
              (Fields{{"id", "0"}, {"email16", "ann"}, {"password16", "secret"}, {"tz", "300"}}));
    // The own row shows for the ranks 11 and 250, but not for the daily rank of 10, which already
    // lies within the ten rows. The hourly tab comes last because its board is the one a reply
    // opens with; here it must be restored after the others.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"dailybtn", "Daily Leaderboards|9h:05m:1s|Dee|900|||", "A bowl"},
        {"weeklybtn", "Weekly Leaderboards|2 days left|Wes|7000|||#250|You|6|", "A vase"},
        {"hourlybtn", "Hourly Leaderboards|0h:42m:7s|Hal|300||1,5|#11|You|4|", "A cup"},
    };
    for (const auto& [tab, expected, prize] : cases) {
        player.press(tab);
        EXPECT_EQ(board(player), expected);
        player.press("prizesbtn");
        EXPECT_TRUE(player.shown("prizevalue"));
        EXPECT_EQ(player.text("prizevalue"), prize);
        player.press("prizedialog.closebtn");
    }
}

TEST(Leaderboards, NamesAndValuesShowOnOneLineWithoutControlCharactersOrTurnsOfDirection) {
    Player player;
    player.startCloud();
    openBoards(player, boardsReply({{"nh1", "\u202E\u2066Hal\u2028Lee\u2069\u0008"},
                                    {"ch1", "3\u00850\u00010"},
                                    {"nh10", "Big\nTom"},
                                    {"shp", "\u202DA cup\u2029for the\u2028best\n"}}));
    EXPECT_EQ(board(player), "Hourly Leaderboards|0h:42m:7s|Hal Lee|300|Big Tom|1,5|#11|You|4|");
    player.press("prizesbtn");
    EXPECT_EQ(player.text("prizevalue"), "A cup\nfor the\nbest\n");
}

TEST(Leaderboards, TheWeeksLastDayIsCountedOut) {
    Player player;
    player.startLocal();
    // One day or more is given in days alone. At 0 the full countdown appears, and a value that is
    // no number takes that form too, with the text put in as it came.
    const std::pair<Value, const char*> cases[] = {{1, "1 days left"}, {0, "0d:5h:3m:20s"}, {"?", "?d:5h:3m:20s"}};
    for (const auto& [days, expected] : cases) {
        openBoards(player, boardsReply({{"swd", days}}));
        player.press("weeklybtn");
        EXPECT_EQ(player.text("timertxt"), expected);
        EXPECT_FALSE(player.shown("bg11")) << "a Local player has no rank";
    }
}

TEST(Leaderboards, TheOldRowsStayUntilAnOkayReplyBringsTheHourlyBoard) {
    Player player;
    player.startLocal();
    openBoards(player, boardsReply());
    player.press("lclosebtn");
    player.press("gotourney");
    // The new request is still unanswered, so the tab works on the earlier reply. The answer then
    // switches to the hourly board, whatever tab was chosen meanwhile.
    player.press("dailybtn");
    EXPECT_EQ(player.text("u1"), "Dee");
    player.wait(0);
    EXPECT_EQ(player.text("u1"), "Hal");

    // Neither reply brings new rows. After the error the daily tab changes the title alone; after
    // the reply that is no JSON the weekly tab does not change even that, so the expected text is
    // the same in both rounds.
    for (const char* reply : {R"({"r": "error"})", "<html>"}) {
        openBoards(player, reply);
        player.press(*reply == '{' ? "dailybtn" : "weeklybtn");
        EXPECT_EQ(board(player), "Daily Leaderboards|0h:42m:7s|Hal|300||1,5|") << reply;
    }
}

TEST(Leaderboards, BeforeAnyLoginNothingIsAskedFor) {
    Player player;
    player.put("facebook", "1");
    player.start();
    openBoards(player, boardsReply());
    player.press("dailybtn");
    // Without an account no request goes out, so the scripted reply is never fetched and the tabs
    // have nothing to replace the loading text with.
    EXPECT_THAT(board(player), HasSubstr("|Loading...||||"));
    EXPECT_THAT(player.server.requests, IsEmpty());
}

} // namespace
} // namespace zingaroo::harness
