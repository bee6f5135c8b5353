/*
 * Follows a machine from the tap on its tile to play: the loading second, the art prepared during
 * it, swipes from one machine to the next, and the events a machine passes on to the outside. Time
 * moves when a test calls wait(), so the checks fall at chosen moments before and after the
 * one-second mark. Most tests begin with a Local account whose stored level decides how many
 * machines are open, and recognise the machine by its theme or its page event.
 */
#include "runtime/display/text_field.h"
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

TEST(Launch, AMachineIsCreatedAtOnceAndSetUpASecondLater) {
    Player player;
    player.startLocal();
    player.press("slot1btn");
    player.wait(0.9);
    // At 0.9 seconds the machine object exists but the lobby is still the screen on view. At 1.1
    // the theme is there and the lobby's controls are gone.
    EXPECT_TRUE(player.vars().embedSWF && inLobby(player));
    EXPECT_EQ(player.text("loadingdialog.loadtxt"), "Loading...");
    player.wait(0.2);
    EXPECT_EQ(openTheme(player), "candy");
    EXPECT_FALSE(player.shown("loadingdialog") || player.shown("gearbtn"));
    // The stage runs at low quality for as long as a machine is open; leaving by the back key has
    // to restore it.
    EXPECT_EQ(player.stage().quality, Quality::Low);
    player.key(keycode::back);
    EXPECT_EQ(player.stage().quality, Quality::High);
}

TEST(Launch, TheArtOfTheMachinesFirstPictureIsRasterisedAheadWhileItLoads) {
    // The screen size decides which of two clips holds the controls, hud at 1024 by 768 and hudsm
    // at 800 by 480, so the art to prepare differs too.
    const std::pair<ScreenSize, const char*> cases[] = {{{1024, 768}, "hud"}, {{800, 480}, "hudsm"}};
    for (const auto& [screen, hud] : cases) {
        Player player({.size = screen});
        player.startLocal();
        player.press("slot1btn");
        player.wait(0.5);
        // Taken halfway through the loading, because the list of foreseen art is empty once the
        // machine is set up. The sale's text is copied now to be compared with the one shown
        // later.
        std::vector<std::string> foreseen;
        std::vector<std::string> saleTexts;
        for (const auto& art : player.stage().foreseen()) {
            foreseen.push_back(art.object->name());
            if (art.object->name() == "saledialogmc")
                saleTexts.push_back(dynamic_cast<const Clip&>(*art.object).get<TextField>("saletext").text());
        }
        // A superset check: other art may be foreseen as well without failing the test.
        EXPECT_THAT(foreseen,
                    testing::IsSupersetOf<std::vector<std::string>>({"backgroundDisplay", "reels_holder", hud}))
            << hud;
        player.wait(0.6);
        EXPECT_EQ(openTheme(player), "candy");
        EXPECT_THAT(player.stage().foreseen(), IsEmpty());
        // A new player is offered a sale at once, in large letters that were rendered meanwhile.
        ASSERT_TRUE(player.shown("embedSWF.saledialog"));
        // Art prepared with a different text would be of no use, so one of the texts seen during
        // loading must be exactly the one on show.
        EXPECT_THAT(saleTexts, testing::Contains(player.text("embedSWF.saledialog.saletext")));
    }
}

TEST(Launch, TheLoadingSecondIgnoresInputButRemembersTheBackground) {
    Player player;
    // Level 45 opens all sixteen machines, so no tap or swipe below is refused because of a lock.
    player.startLocal({{"l", 45}});
    player.takeEvents();
    const auto meddle = [&player] {
        player.swipe(Swipe::Left);
        player.swipe(Swipe::Down);
        player.key(keycode::back);
    };
    // The first tap wins. The second tile, the gear, the swipes and the back key all fall into the
    // loading second and must neither replace machine 4 nor cancel it.
    player.press("slot4btn");
    player.press("slot1btn");
    player.press("gearbtn");
    meddle();
    player.wait(1.1);
    EXPECT_EQ(openTheme(player), "penguins");

    // From a running machine this swipe begins a new loading second, from 4 to 5, and the same
    // meddling follows. Exactly two page events show that no further machine was started.
    player.swipe(Swipe::Left);
    meddle();
    EXPECT_THAT(outward(player), ElementsAre("page /mobile/play/penguins", "page /mobile/play/egypt"));
    EXPECT_TRUE(player.shown("loadingdialog"));
    EXPECT_FALSE(player.shown("gearbtn") || player.shown("embedSWF"));
    // The game goes to the background in mid-loading. The machine is still set up, but comes up
    // paused and muted.
    player.deactivate();
    player.wait(1.5);
    EXPECT_EQ(openTheme(player), "egypt");
    EXPECT_TRUE(player.canReach("pausedialog"));
    EXPECT_EQ(player.audio.globalVolume, 0);
}

TEST(Launch, WaitsForALoginToEnd) {
    Player player;
    // A stored type of 2 makes the start begin a Cloud login. No time passes, so it is unanswered
    // when the tile is tapped, and not even the machine object may be created.
    player.put("gametype", 2);
    player.start();
    player.press("slot1btn");
    EXPECT_FALSE(player.vars().embedSWF);
}

TEST(MachineSwipe, GoesRoundTheUnlockedMachines) {
    // Level, starting machine, swipe and resulting theme. Level 2 opens one machine, so either
    // direction leads back to it. Level 12 opens 12 / 3 + 1 = 5: left from 5 wraps to 1, right
    // from 1 wraps to 5, and up from 3 stays on 3.
    const std::tuple<int, int, Swipe, const char*> cases[] = {
        {2, 1, Swipe::Left, "candy"},     {2, 1, Swipe::Right, "candy"},   {12, 5, Swipe::Left, "candy"},
        {12, 1, Swipe::Right, "egypt"},   {12, 3, Swipe::Right, "dragon"}, {12, 3, Swipe::Up, "hugs"},
        {45, 1, Swipe::Right, "newyork"}, {45, 16, Swipe::Left, "candy"}};
    for (const auto& [level, from, swipe, expected] : cases) {
        Player player;
        player.startLocal({{"l", level}});
        player.openMachine(from);
        player.swipe(swipe);
        player.wait(1.1);
        EXPECT_EQ(openTheme(player), expected) << "from " << from << " at level " << level;
    }
}

TEST(MachineSwipe, NamesEachMachineAndLeavesTheLobbysPageAlone) {
    Player player;
    player.startLocal({{"l", 45}});
    player.openMachine(16);
    // The first swipe wraps from machine 16 to 1, so the list runs through all sixteen and ends on
    // candy a second time, after seventeen swipes.
    for (const char* name : {"candy", "dragon", "hugs", "penguins", "egypt", "poker", "disco", "cabana", "vikings",
                             "knights", "leprechaun", "olympus", "cupid", "london", "paris", "newyork", "candy"}) {
        player.takeEvents();
        player.swipe(Swipe::Left);
        player.wait(1.1);
        EXPECT_THAT(outward(player), ElementsAre(std::string("page /mobile/play/") + name));
    }
    player.key(keycode::back);
    // The last machine played is number 1, whose tile is on the first page, yet the lobby returns
    // with the page on which machine 16 was opened.
    EXPECT_TRUE(player.shown("slot16btn"));
}

TEST(MachineSwipe, DownSpinsOnce) {
    Player player;
    player.startLocal();
    player.openMachine();
    player.stops.script = {parseStops(losingStops)};
    player.swipe(Swipe::Down);
    player.wait(0.5);
    // Comes while the reels still turn. The balance goes from 500 to 499, so this swipe neither
    // spins at once nor is saved up for later.
    player.swipe(Swipe::Down);
    player.wait(20);
    EXPECT_EQ(player.stored("credits"), 499);
}

TEST(MachineHooks, ALevelUpIsReportedAndPlayNowOpensTheNewMachine) {
    Player player;
    // One losing spin is enough to lift this player from level 2 to 3, which is also the level
    // that unlocks the second machine, dragon.
    player.startLocal({{"l", 2}, {"xp", 19}});
    player.openMachine();
    player.spin(losingStops);
    player.takeEvents();
    player.press("embedSWF.leveldialog.okaybtn");
    EXPECT_THAT(outward(player),
                ElementsAre("placement level_up", "page /mobile/levelup/3/" + player.stored("credits").text()));
    // A game follows the dialog's first button. It has to be played to its end before the test can
    // use the button for the new machine.
    player.awaitGame();
    player.playGameOut();
    player.pressContinue();
    player.press("embedSWF.leveldialog.playnow");
    player.wait(1.1);
    EXPECT_EQ(openTheme(player), "dragon");
}

TEST(MachineHooks, TheStoreTheJackpotAndAnEmptyPurseAreReported) {
    Player winner;
    winner.startLocal();
    winner.openMachine();
    winner.takeEvents();
    winner.press("embedSWF.buybtn");
    winner.press("embedSWF.buydialog.closebtn");
    winner.spin("1723 4756 1723 4756 1723");
    EXPECT_THAT(outward(winner), ElementsAre("placement store_open", "page /mobile/jackpot"));

    Player loser;
    // A spin costs one credit here, so a single loss empties the purse. The purchase is then
    // requested although the test presses no buy button.
    loser.startLocal({{"credits", 1}});
    loser.openMachine();
    loser.takeEvents();
    loser.spin(losingStops);
    EXPECT_THAT(outward(loser),
                ElementsAre("page /mobile/buy/com.zingaroo.200", "purchase com.zingaroo.200", "page /mobile/nocash/1"));
}

} // namespace
} // namespace zingaroo::harness
