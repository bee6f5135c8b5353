/*
 * Covers the lobby: locked and open tiles, the level meter, the two pages, the sale, the upgrade
 * offer and the banner. Stored values such as the level or experience are set through
 * startLocal(), and the results are read from frames, texts and what can be reached. Several tests
 * lay a dialog or panel over the lobby, because what lies on top decides whether swipes and
 * buttons still work.
 */
#include "runtime/display/shape.h"
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

TEST(Lobby, EveryThirdLevelUnlocksAMachine) {
    // Level and number of open machines, which is level / 3 + 1 in whole numbers and at most 16:
    // 26 gives 8 + 1 = 9, 44 gives 15, and 100 stays at 16.
    const std::pair<int, int> cases[] = {{2, 1}, {3, 2}, {26, 9}, {44, 15}, {45, 16}, {100, 16}};
    for (const auto& [level, unlocked] : cases) {
        Player player;
        player.startLocal({{"l", level}});
        for (int machine = 1; machine <= 16; ++machine) {
            // Tiles 1 to 8 are on the first page and 9 to 16 on the second. Pressing the arrow
            // again on the right page does no harm, since the pages do not wrap.
            player.press(machine <= 8 ? "left" : "right");
            const std::string tile = numbered("slot", machine, "btn");
            // Frame 2 is the look of an open tile, frame 1 that of a locked one. Only locked tiles
            // are pressed, and as a tap creates a machine at once, no wait is needed to see that
            // none opened.
            EXPECT_EQ(player.frame(tile), machine <= unlocked ? 2 : 1) << tile << " at level " << level;
            if (machine > unlocked)
                player.press(tile);
        }
        EXPECT_FALSE(player.vars().embedSWF) << "a locked machine opened at level " << level;
    }
}

TEST(Lobby, TheMeterShowsTheProgressThroughTheLevel) {
    // The level spans 100 to 200 experience, so the frame follows the percentage: 142.5 is 42.5
    // percent and gives 43, 199.6 gives 100. Values outside the span stop at frames 1 and 100, and
    // the star keeps the stored level even at 500.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 1, "1"}, {100, 1, "7"}, {142.5, 43, "7"}, {199.6, 100, "7"}, {500, 100, "7"}};
    for (const auto& [xp, frame, star] : cases) {
        Player player;
        player.startLocal({{"l", 7}, {"cl", 100}, {"nl", 200}, {"xp", xp}});
        EXPECT_EQ(player.frame("levelmeter"), frame) << xp;
        EXPECT_EQ(player.text("levelmeter.levelstar.startext"), star) << xp;
    }
}

TEST(Lobby, SwipesTurnThePagesWithoutWrappingAndBehindADialogButNotBeneathAPanel) {
    Player player;
    player.startLocal();
    player.press("exitbtn");
    // The page expected after each swipe, starting from page 1. The exit dialog stays open all the
    // while and must neither block the turning nor be closed by it.
    const std::pair<Swipe, int> turns[] = {
        {Swipe::Right, 1}, {Swipe::Left, 2}, {Swipe::Left, 2}, {Swipe::Down, 2}, {Swipe::Right, 1}};
    for (const auto& [swipe, page] : turns) {
        player.swipe(swipe);
        EXPECT_EQ(player.shown("slot8btn"), page == 1);
        EXPECT_EQ(player.shown("slot9btn"), page == 2);
        EXPECT_TRUE(player.canReach("exitdialog.closebtn"));
    }
    player.press("exitdialog.closebtn");
    player.press("gearbtn");
    // Swiped under the login panel, then under the leaderboards and their prize dialog. Tile 8
    // still showing afterwards proves that no such swipe was carried out or saved up; the last
    // swipe proves that turning works again.
    player.swipe(Swipe::Left);
    player.press("loginclosebtn");
    EXPECT_TRUE(player.shown("slot8btn"));

    player.press("gotourney");
    player.swipe(Swipe::Left);
    player.press("prizesbtn");
    player.swipe(Swipe::Left);
    player.press("lclosebtn");
    EXPECT_TRUE(player.shown("slot8btn"));
    player.swipe(Swipe::Left);
    EXPECT_TRUE(player.shown("slot9btn"));
}

TEST(Lobby, TheSaleIsOfferedOnceARun) {
    Player player;
    player.start();
    EXPECT_FALSE(player.shown("saledialog"));
    // Closing the chooser is the choice of a Local account, and that login brings up the sale.
    player.press("shareemail.closebtn");
    player.takeEvents();
    player.press("saledialog.okaybtn");
    EXPECT_THAT(outward(player), ElementsAre("page /mobile/buy/com.zingaroo.250", "purchase com.zingaroo.250"));
    // A further login in the same run must not offer the sale a second time.
    switchToLocal(player);
    EXPECT_FALSE(player.shown("saledialog"));
}

TEST(Lobby, OnlyTheFreeEditionOffersTheUpgrade) {
    Player player;
    player.startLocal();
    player.takeEvents();
    // Both answers close the dialog, but the second alone opens the page. Hence two dialog events
    // against one address and one click below.
    for (const char* answer : {"upgradedialog.closebtn", "upgradedialog.okaybtn"}) {
        player.press("upgradebtn");
        player.press(answer);
        EXPECT_FALSE(player.shown("upgradedialog"));
    }
    EXPECT_THAT(outward(player), ElementsAre("page /mobile/upgrade/dialog", "page /mobile/upgrade/dialog",
                                             "url https://example.org/paid-edition", "page /mobile/upgrade/click"));

    Player owner({.plus = true});
    owner.startLocal();
    EXPECT_FALSE(owner.shown("upgradebtn"));
    EXPECT_EQ(lastSent(owner, "sm.php")["v"], "plus");
}

TEST(Lobby, AnOpenDialogWaitsBeneathTheLoginPanel) {
    Player player;
    player.startLocal();
    player.press("upgradebtn");
    player.press("gearbtn");
    EXPECT_TRUE(player.canReach("userbox") && player.canReach("localbtn"));
    // The panel covers the dialog without closing it, so it is out of reach now and usable again
    // once the panel is gone.
    EXPECT_FALSE(player.canReach("upgradedialog.okaybtn"));
    player.press("loginclosebtn");
    EXPECT_TRUE(player.canReach("upgradedialog.okaybtn"));
}

TEST(Banner, IsFittedToItsAreaAndShowsWithTheLobby) {
    Player failed;
    failed.startLocal();
    // A null picture stands for a banner that could not be loaded; nothing may be added to the
    // lobby for it.
    failed.services.bannerArrived(nullptr);
    EXPECT_FALSE(failed.find("banner"));

    Player player;
    player.startLocal();
    player.press("gearbtn");
    // Arrives while the login panel is open, so it has to wait for the lobby. At 3200 units wide
    // it is far too large for its area.
    player.services.bannerArrived(std::make_shared<Drawing>(Drawing{"<svg/>", {0, 0, 3200, 100}}));
    EXPECT_FALSE(player.shown("banner"));
    player.press("loginclosebtn");
    ASSERT_TRUE(player.shown("bannerHolder.banner"));
    const DisplayObject& banner = *player.find("banner");
    // Maps the left and right edges to the stage and compares their distance: 3200 units must come
    // out as 320, a scale of a tenth.
    EXPECT_NEAR(banner.toStage().map(Point{3200, 0}).x - banner.toStage().map(Point{0, 0}).x, 320, 0.01);
}

} // namespace
} // namespace zingaroo::harness
