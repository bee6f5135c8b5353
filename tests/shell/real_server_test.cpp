/*
 * Plays the game against a running game server instead of canned replies, so that both ends must
 * agree on accounts, balances and boards. The fixture starts a server in a temporary folder and
 * can start it again on the same data. Tests create an account through the dialogs, play, and
 * compare what the screen shows with what the server has kept.
 */
#include "server/game_server.h"
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

/// The game against the stand-in server, over TLS.
class RealServer : public testing::Test {
protected:
    /// On the same port and database as before.
    void startServer() {
        server.emplace(serverOptions);
        // Keeps the port that the server got, so the URL that a running player holds still works
        // after a restart.
        serverOptions.port = server->port();
    }

    GameOptions gameOptions() const {
        return {.data = folder.path() / "game", .server = server->url(), .ca = server->certificateFile()};
    }

    // Leaves the sale dialog open, which each test then closes or accepts before it goes on.
    static void createAccount(Player& player) {
        player.start();
        player.press("fbdialog.closebtn");
        player.press("shareemail.okaybtn");
        player.wait(0);
    }

    void SetUp() override { startServer(); }

    // Must stay the first member: the options below use its path, and the server is destroyed
    // before the folder goes.
    TemporaryFolder folder;
    // The clock returns one fixed time, so no hour, day or week of the boards can end during a
    // test.
    server::ServerOptions serverOptions = {.directory = folder.path() / "server",
                                           .anonymousUser = ZINGAROO_ANONYMOUS_USER,
                                           .anonymousPassword = ZINGAROO_ANONYMOUS_PASSWORD,
                                           .now = [] { return 1'800'000'000; }};
    std::optional<server::GameServer> server;
};

TEST_F(RealServer, AnAccountIsCreatedPlayedAndFoundAgainWithItsWinningsOnTheBoards) {
    std::string password;
    {
        Player player(gameOptions());
        createAccount(player);
        password = player.services.password;
        player.press("saledialog.okaybtn");
        player.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.250"});
        player.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.boost5"});
        player.openMachine();
        player.spin(smallWinStops);
        player.wait(10);
        player.press("embedSWF.timerbtn");
        player.wait(0);
        // 500 at the start, 10000 bought, 1 staked and 3 won make 10502; the other 400 come from
        // the remaining steps, timerbtn among them.
        EXPECT_EQ(player.text("embedSWF.txtcredits"), "10902");
        // Searches the log and the files of both game and server, as both live under this folder.
        EXPECT_THAT(player.log.text + everythingIn(folder.path()), Not(HasSubstr(password)));
    }

    Player player(gameOptions());
    // The new player has the old data folder but its own services, so the password has to be
    // carried over by hand.
    player.services.password = password;
    player.start();
    player.wait(0);
    EXPECT_EQ(player.text("creditsbtn.txtcredits"), "10902");
    // The 3 of a new account and the 10 of boost5.
    EXPECT_EQ(player.vars().boost3XValue, 13);
    EXPECT_EQ(player.vars().bseconds, 3600);
    EXPECT_TRUE(player.vars().pays && player.vars().ochance);

    player.press("saledialog.closebtn");
    player.press("gotourney");
    player.wait(0);
    for (const char* tab : {"hourlybtn", "dailybtn", "weeklybtn"}) {
        player.press(tab);
        EXPECT_EQ(player.text("trndialog.u1"), player.stored("user").text()) << tab;
        // Just the win of 3 counts, not the 10000 bought in the lobby nor the stake of 1.
        EXPECT_EQ(player.text("trndialog.c1"), "3") << tab;
    }
}

TEST_F(RealServer, TheBoardsCountWhatTheirCaptionSays) {
    Player player(gameOptions());
    createAccount(player);
    // Bought in the lobby: not on the boards.
    player.press("saledialog.okaybtn");
    player.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.250"});
    player.wait(0);
    player.openMachine();
    player.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.600"});
    player.spin(losingStops);
    player.wait(10);
    player.key(keycode::back);
    player.press("gotourney");
    player.wait(0);
    // The pack bought in the machine counts in full. The 10000 from the lobby are left out, and
    // the lost stake is not taken off.
    EXPECT_EQ(player.text("trndialog.c1"), "250000");
    EXPECT_EQ(player.text("trndialog.rankingrule"),
              "Cloud accounts rank by credits won, bought or rewarded in a machine.");
}

TEST_F(RealServer, ACertificateThatIsNotTheTrustedOneEndsTheLogin) {
    // Needed for its certificate alone, which did not sign the server that the player calls.
    const server::GameServer other(
        {.directory = folder.path() / "other", .anonymousUser = {}, .anonymousPassword = {}, .now = {}});
    GameOptions options = gameOptions();
    options.ca = other.certificateFile();
    Player player(options);
    createAccount(player);
    EXPECT_TRUE(player.canReach("retrydialog1.retrybtn"));
    EXPECT_FALSE(player.vars().theuser);
}

TEST_F(RealServer, PlayGoesOnFromTheServersBalanceAfterItWasDown) {
    Player player(gameOptions());
    createAccount(player);
    player.press("saledialog.closebtn");
    player.openMachine();
    player.spin(losingStops);
    player.wait(1);

    server.reset();
    player.spin(losingStops);
    player.wait(1);
    // The first spin went from 500 to 499 with the server up. This one is shown as paid although
    // the server never heard of it.
    EXPECT_EQ(player.text("embedSWF.txtcredits"), "498");
    // A retry while the server is still down must leave the dialog usable for the next one.
    player.press("embedSWF.retry_dialog.retrybtn");
    player.wait(1);

    startServer();
    player.press("embedSWF.retry_dialog.retrybtn");
    player.wait(1);
    EXPECT_FALSE(player.shown("embedSWF.retry_dialog"));
    // Back to the server's 499: the spin that never arrived costs nothing.
    EXPECT_EQ(player.text("embedSWF.txtcredits"), "499");
    player.spin(smallWinStops);
    player.wait(0);
    // 499 - 1 + 3.
    EXPECT_EQ(player.vars().coins, 501);
}

} // namespace
} // namespace zingaroo::harness
