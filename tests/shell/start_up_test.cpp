/*
 * Drives a Player through start-up, the account choice, a spin and the way out, then checks screen
 * texts, stored values, service calls and outward events. A Player given another's folder stands
 * for a later visit, since it starts from what the earlier one stored. A stored account type must
 * be put there before start, because the login is decided then. outward hands over only what came
 * since its last call, so the place of that call sets what the check covers.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

TEST(FirstVisit, GoesFromTheChooserToAMachineAndOutByTheExitOnBothHuds) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{800, 480}}) {
        SCOPED_TRACE(size.width);
        Player player({.size = size});
        player.start();
        // No account type exists until the chooser is answered, and until then the machines are
        // out of reach.
        EXPECT_FALSE(player.vars().gametype);
        EXPECT_FALSE(player.canReach("slot1btn"));
        player.press("fbdialog.closebtn");
        // This press alone picks the local account: the next test logs in with it and leaves
        // fbdialog untouched.
        player.press("shareemail.closebtn");
        EXPECT_EQ(player.text("account"), "Local\nAccount");
        EXPECT_EQ(player.text("creditsbtn.txtcredits"), "500");
        player.press("saledialog.closebtn");

        player.openMachine();
        player.press("embedSWF.timerbtn");
        player.wait(10);
        player.spin(smallWinStops);
        player.wait(10);
        // 500 less a stake of 1 plus 3 for the line makes 502; the other 400 do not come from this
        // line.
        EXPECT_EQ(player.text("embedSWF.txtcredits"), "902");
        player.press("embedSWF.gohome");
        EXPECT_EQ(player.text("creditsbtn.txtcredits"), "902");

        player.press("exitbtn");
        player.press("exitdialog.okaybtn");
        EXPECT_EQ(player.application.exitCode, 0);
        EXPECT_THAT(outward(player),
                    ElementsAre("page /mobile/", "placement main_menu", "page /mobile/local", "page /mobile/play/candy",
                                "placement main_menu", "page /mobile/exit"));

        Player again({.data = player.folder.path()});
        again.start();
        // The account type stored on the first visit answers the chooser.
        EXPECT_FALSE(again.shown("shareemail") || again.shown("fbdialog"));
        EXPECT_EQ(again.text("creditsbtn.txtcredits"), "902");
    }
}

TEST(StartUp, ALocalLoginStoresTheDefaultsAndNothingElse) {
    Player player;
    player.start();
    player.press("shareemail.closebtn");
    // Both sides are parsed, so spacing does not count, but an extra or a missing field does.
    EXPECT_EQ(*readJsonObject(platform::readFile(platform::FileStore::fileOf(player.folder.path(), "inventory")).text),
              *readJsonObject(R"({"gametype": 1, "credits": 500, "xp": 0, "l": 1, "nl": 9, "cl": 0, "nb": 0,
                                  "fs": 10, "b2x": 3, "b3x": 3, "b4x": 3, "b5x": 3})"));
}

TEST(StartUp, TheStoredAccountTypeDecidesTheLogin) {
    // Number and text forms of 1 and 2 count alike. With 3 no type is set, yet the chooser stays
    // away as well.
    const std::pair<Value, std::optional<AccountType>> cases[] = {{1, AccountType::Local},
                                                                  {"1", AccountType::Local},
                                                                  {2, AccountType::Cloud},
                                                                  {"2", AccountType::Cloud},
                                                                  {3, std::nullopt}};
    for (const auto& [stored, expected] : cases) {
        Player player;
        player.put("gametype", stored);
        player.start();
        EXPECT_EQ(player.vars().gametype, expected) << stored.text();
        EXPECT_FALSE(player.shown("shareemail"));
    }
}

TEST(StartUp, TheChooserComesBackUntilAnsweredButTheShortcutIsMadeOnce) {
    Player first;
    first.start();
    EXPECT_THAT(first.services.calls, Contains("shortcut Zingaroo"));

    // The first player answered nothing, so the shared folder holds no account type, but it does
    // remember the shortcut.
    Player second({.data = first.folder.path()});
    second.start();
    EXPECT_TRUE(second.canReach("shareemail.okaybtn") && second.canReach("fbdialog.closebtn"));
    EXPECT_THAT(second.services.calls, Not(Contains("shortcut Zingaroo")));
}

TEST(StartUp, TellsEachServiceOnce) {
    Player player;
    player.startLocal();
    // The list is exact: a repeated call, another order or a shortcut request would fail.
    EXPECT_THAT(player.services.calls,
                ElementsAre("start tracking", "rate prompt Rate This App", "launch", "game open"));
    const RatePromptSettings& prompt = player.services.ratePromptSettings;
    EXPECT_THAT(
        (std::array{prompt.storeId, prompt.message, prompt.rateButton, prompt.laterButton, prompt.neverButton}),
        ElementsAre("", "If you like this app, please rate it!", "Rate Now", "Ask Me Later", "Don't ask again"));
    EXPECT_THAT((std::array{prompt.launchesBeforePrompt, prompt.eventsBeforePrompt, prompt.daysBeforePrompt,
                            prompt.daysBeforeReminder}),
                ElementsAre(3, 0, 0, 1));
}

TEST(StartUp, TheGameIsPlayedWithEveryServiceAbsent) {
    Player player({.withServices = false});
    player.start();
    player.press("fbdialog.fbloginbtn");
    player.press("shareemail.closebtn");
    player.press("saledialog.okaybtn");
    player.press("upgradebtn");
    player.press("upgradedialog.okaybtn");
    player.deactivate(); // Taken for the store's screen.
    player.activate();

    player.openMachine();
    player.spin(losingStops);
    player.deactivate();
    player.activate();
    player.press("pausedialog");
    player.key(keycode::back);

    player.application.architecture = "ARM";
    player.press("exitbtn");
    player.press("exitdialog.morebtn");
    player.wait(4);
    player.press("exitdialog.okaybtn");
    EXPECT_EQ(player.application.exitCode, 0);
    // 500 less one losing spin at a stake of 1, so the sale and upgrade buttons gave no credits.
    EXPECT_EQ(player.stored("credits"), 499);
    // outward was not called earlier, so this covers the run from start to exit: without services
    // no page or placement is reported.
    EXPECT_THAT(outward(player), IsEmpty());
}

} // namespace
} // namespace zingaroo::harness
