/*
 * Drives the game to one screen after another and checks that a finger can use what is on offer
 * there. The table `screens` pairs a way to reach each screen with the controls that must be live
 * and the dialog that must stop taps. The parameterised test opens each row at two screen sizes,
 * with a fresh player each time, so rows do not depend on one another. The helpers above the table
 * build on each other, from the lobby through the machine to its bonus games. Separate tests cover
 * the store bar and the marks of what is chosen.
 */
#include "tests/harness/player.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zingaroo {
namespace {

using harness::Player;

// Compared with areas already mapped to the stage, so it is a length in stage units.
constexpr double fingerSize = 44;
constexpr ScreenSize largeScreen{1024, 768};
constexpr ScreenSize smallScreen{800, 480};

/// Paths that begin with `owner`, from names that are parted by spaces.
struct Controls {
    std::string owner;
    std::string names;
};

// One row of the table. `open` is a plain function pointer, so its lambdas can capture nothing and
// get all their state from the player. `live` names what must work and need not be complete.
struct Screen {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    void (*open)(Player&);
    /// The dialog on top, if any.
    std::string dialog;
    std::vector<Controls> live;
};

// PrintToStringParamName takes the test's name from this output, so nothing but the name may be
// written.
std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.name;
}

// Both ends are included, and each name is followed by a space, so more names can be appended
// directly: slot, 1, 2 and btn give "slot1btn slot2btn ".
std::string series(std::string_view stem, int first, int last, std::string_view ending = {}) {
    std::string names;
    for (int number = first; number <= last; ++number)
        names += numbered(stem, number, ending) + ' ';
    return names;
}

void inLobby(Player& player, std::initializer_list<const char*> taps = {}) {
    player.startLocal();
    for (const char* path : taps)
        player.press(path);
}

// The stored values go in with the start, before the machine is opened. The taps are paths inside
// the machine and get its prefix here.
void inMachine(Player& player, std::initializer_list<const char*> taps = {}, harness::Stored stored = {}) {
    player.startLocal(stored);
    player.openMachine();
    for (const char* path : taps)
        player.press(std::string("embedSWF.") + path);
}

// Taps the first machine's button itself instead of calling openMachine, since the sale dialog
// that greets a first visit is what the callers are after.
void onFirstVisit(Player& player) {
    inLobby(player, {"slot1btn"});
    player.wait(1.2);
}

void afterFailedLogin(Player& player) {
    inLobby(player, {"gearbtn", "loginbtn"});
    player.wait(0);
}

void atLevelThree(Player& player) {
    // The stored progress is so close to the next level that one losing spin reaches it, with no
    // win to get in the way.
    inMachine(player, {}, {{"l", 2}, {"xp", 19}});
    player.spin(harness::losingStops);
    player.wait(5);
}

/// The new machine is offered once the level-up's match game has been played and paid.
void offeredTheNewMachine(Player& player) {
    // The order matters: the first level dialog leads to the match game, and only after that has
    // been played and continued does the dialog with the new machine come up.
    atLevelThree(player);
    player.press("embedSWF.leveldialog.okaybtn");
    player.awaitGame();
    player.playGameOut();
    player.pressContinue();
}

void inPickGame(Player& player) {
    inMachine(player);
    // These fixed stops bring on the pick game. The HUD's options disappearing is the sign that
    // the game has taken over from the reels.
    player.spin("9234 4961 1294 4561 1234");
    player.runUntil([&] { return !player.shown("embedSWF.selectableHudOptions"); });
}

void afterPickGame(Player& player) {
    inPickGame(player);
    // Three of the eight items are enough to end the game and bring up the button that leads back.
    for (int item = 1; item <= 3; ++item)
        player.press(numbered("embedSWF.bonus_game_pick_item.item", item));
    player.wait(1);
}

const Controls lobbyCorner{"", "gearbtn exitbtn"};
// The first literal ends in a space because the two are joined, and the names would otherwise run
// together.
const Controls hud{"embedSWF.", "spin_btn betmax_btn paylineup_btn paylinedown_btn betup_btn betdown_btn paytable_btn "
                                "selectableHudOptions.boosts_btn timerbtn muteMc gohome"};

/// The store bar lies on the machine for the large HUD and in the top bar for the small one.
std::string storeBar(const Player& player) {
    // Both places lie inside the machine, so ask only once it is open.
    return player.find("embedSWF.tophudmc") ? "embedSWF.tophudmc.buycoins." : "embedSWF.buycoins.";
}

// An empty owner means that the names are full paths from the main screen. Where two dialogs are
// open, as in the first row, controls of both can be listed, but only the one on top is tested for
// letting taps through.
const Screen screens[] = {
    {"Chooser",
     [](Player& p) { p.start(); },
     "shareemail",
     {{"shareemail.", "okaybtn closebtn"}, {"fbdialog.", "fbloginbtn closebtn"}}},
    {"Lobby",
     [](Player& p) { inLobby(p); },
     {},
     {{"", series("slot", 1, 8, "btn") + "left right upgradebtn gotourney"}, lobbyCorner}},
    {"SecondLobbyPage", [](Player& p) { inLobby(p, {"right"}); }, {}, {{"", series("slot", 9, 16, "btn") + "left"}}},
    {"LobbySale",
     [](Player& p) {
         // Put before the start, so that the game finds the value as it comes up.
         p.put("gametype", 1);
         p.start();
     },
     "saledialog",
     {{"saledialog.", "okaybtn closebtn"}}},
    {"Upgrade",
     [](Player& p) { inLobby(p, {"upgradebtn"}); },
     "upgradedialog",
     {{"upgradedialog.", "okaybtn closebtn"}}},
    {"News",
     [](Player& p) {
         // The reply has to be in place before the game starts and asks for it. Its key `ot` is
         // what makes ServerSettings show the news, and the wait at the end lets the reply arrive.
         p.server.replies["sm.php"] = R"({"r": "okay", "ot": "Title", "om": "Message", "ob": "Fine"})";
         p.put("gametype", 1);
         p.start();
         p.wait(0);
     },
     "newsdialog",
     {{"newsdialog.", "gobutton closebtn"}}},
    {"Exit", [](Player& p) { inLobby(p, {"exitbtn"}); }, "exitdialog", {{"exitdialog.", "okaybtn morebtn closebtn"}}},
    {"Options",
     [](Player& p) {
         inLobby(p);
         p.key(keycode::menu);
     },
     "options_mc",
     {{"options_mc.", "exitbtn"}}},
    {"Leaderboards",
     [](Player& p) { inLobby(p, {"gotourney"}); },
     "trndialog",
     {{"trndialog.", "hourlybtn dailybtn weeklybtn prizesbtn lclosebtn"}}},
    {"Prize",
     [](Player& p) {
         inLobby(p, {"gotourney", "prizesbtn"});
     },
     "prizedialog",
     {{"prizedialog.", "closebtn"}}},
    {"Login",
     [](Player& p) { inLobby(p, {"gearbtn"}); },
     {},
     {{"", "emailbox userbox pwbox pwreveal signupbox fbloginbtn localbtn loginbtn loginclosebtn"}}},
    {"RetryOverLogin",
     afterFailedLogin,
     "retrydialog1",
     {{"", "retrybtn emailbox userbox pwbox pwreveal localbtn loginbtn loginclosebtn"}}},
    {"RetryOverLobby",
     [](Player& p) {
         p.put("gametype", 2);
         p.start();
         p.wait(0);
     },
     "retrydialog1",
     {{"", "retrybtn"}, lobbyCorner}},
    {"FirstVisit", onFirstVisit, "embedSWF.saledialog", {{"embedSWF.saledialog.", "okaybtn closebtn"}, hud}},
    {"Rules",
     [](Player& p) {
         inMachine(p, {"paytable_btn", "slotinfo_next_btn"});
     },
     "selected_info_page_rules",
     {{"embedSWF.", "slotinfo_back_btn slotinfo_play_btn slotinfo_next_btn"}, hud}},
    {"OutOfCredits",
     [](Player& p) {
         // With no credits the tap on spin opens the page with the offer to buy instead of turning
         // the reels.
         inMachine(p, {"spin_btn"}, {{"credits", 0}});
     },
     "selected_info_page_rules",
     {{"selected_info_page_rules.", "slotinfo_play_btn buybtn"}, hud}},
    {"CoinStore",
     [](Player& p) {
         inMachine(p);
         // storeBar is called after the machine has opened, since its answer depends on the HUD in
         // use.
         p.press(storeBar(p) + "buybtn");
     },
     "buydialog",
     {{"buydialog.", series("buy", 1, 6) + "closebtn"}, hud}},
    {"BoostPanel",
     [](Player& p) { inMachine(p, {"boosts_btn"}); },
     "boostHud",
     {{"boostHud.", series("b", 2, 5, "xbtn") + "fastbtn boosts_btn closebtn"}}},
    {"BoostStore",
     [](Player& p) {
         // The two buttons share a name: the first, in the HUD, opens the panel, and the second,
         // in the panel, opens the store.
         inMachine(p, {"boosts_btn", "boostHud.boosts_btn"});
     },
     "boostdialog",
     {{"boostdialog.", series("boost", 2, 5, "xbtn") + "fastbtn boost2x10 boost2x50 boost2x100 boost2x200 closebtn"}}},
    {"Jackpot",
     [](Player& p) {
         inMachine(p);
         p.spin("2734 3745 2734 4763 2745");
         p.wait(1);
     },
     "jackpotdialog",
     {{"jackpotdialog.", "okaybtn closebtn"}, hud}},
    {"MachineRetry",
     [](Player& p) {
         p.startCloud();
         p.openMachine();
         // Removed only after the login and the opening have gone through, so that the spin is the
         // one request left without its reply.
         p.server.replies.erase("spin.php");
         p.spin(harness::losingStops);
         p.wait(0);
     },
     "retry_dialog",
     {{"retry_dialog.", "retrybtn"}, hud}},
    {"LevelUp", atLevelThree, "leveldialog", {{"leveldialog.", "okaybtn closebtn"}}},
    {"NewMachine", offeredTheNewMachine, "leveldialog", {{"leveldialog.", "playnow closebtn"}}},
    {"MatchPairs",
     [](Player& p) {
         atLevelThree(p);
         // Closing the dialog leads to the match game just as accepting it does, and the covers
         // must then be live.
         p.press("leveldialog.closebtn");
     },
     {},
     {{"embedSWF.", series("cover", 1, 15)}}},
    {"PickGame", inPickGame, {}, {{"bonus_game_pick_item.", series("item", 1, 8)}}},
    {"BonusResult", afterPickGame, {}, {{"bonus_game_pick_item.", "btn_backtoreels"}}},
    {"WinAfterBonus",
     [](Player& p) {
         afterPickGame(p);
         p.press("btn_backtoreels");
         // Gives the machine time to return from the bonus game, after which the whole HUD must
         // work again.
         p.wait(0.5);
     },
     {},
     {hud}},
};

Rect onStage(const DisplayObject& object, const Rect& own) {
    // Maps bounds from the object's own coordinates through all its parents, so controls at
    // different depths and scales can be compared.
    return object.toStage().map(own);
}

// Checks that a control can be touched, is large enough and lies wholly on the stage. The shorter
// side decides: an area of 100 by 40 fails at the default of 44.
void expectWithinReach(const Player& player, const std::string& path, double leastSide = fingerSize) {
    SCOPED_TRACE(path);
    // Ends the check at once if the control is out of reach, so the pointer below is not followed
    // for a path that leads nowhere.
    ASSERT_TRUE(player.canReach(path));
    const DisplayObject& control = *player.find(path);
    const Rect area = onStage(control, control.touchBounds());
    EXPECT_GE(std::min(area.width, area.height), leastSide);
    EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.right() <= Stage::width && area.bottom() <= Stage::height);
}

// Taps on a grid across the dialog and requires that each one hits the dialog or something in it.
// A gap narrower than the pitch can slip through between two points.
void expectOpaqueToTaps(Player& player, const std::string& path) {
    constexpr double widestShadow = 36;
    constexpr double pitch = 10;
    ASSERT_TRUE(player.shown(path)) << path;
    const auto& dialog = dynamic_cast<const Container&>(*player.find(path));
    // The drawn bounds include the soft shadow, which may let taps pass, so each side is moved in
    // by the widest one. A dialog 400 wide is tested over 400 - 2 * 36 = 328, which makes 33
    // columns, from 0 to 320.
    const Rect panel = onStage(dialog, dialog.localBounds(Strokes::Included)).grown(-widestShadow);
    for (int row = 0; panel.y + row * pitch < panel.bottom(); ++row) {
        const double y = panel.y + row * pitch;
        for (int column = 0; panel.x + column * pitch < panel.right(); ++column) {
            const double x = panel.x + column * pitch;
            // A tap that hits nothing fails as well, since it would also have missed the dialog.
            const DisplayObject* touched = player.stage().hitTest({x, y});
            ASSERT_TRUE(touched && dialog.contains(*touched)) << "a tap at " << x << ", " << y << " passes " << path;
        }
    }
}

class Screens : public testing::TestWithParam<Screen> {};

TEST_P(Screens, OfferTheirControlsToAFingerAndShieldWhatLiesBeneath) {
    const Screen& screen = GetParam();
    for (const ScreenSize size : {largeScreen, smallScreen}) {
        SCOPED_TRACE(size.width);
        // Each size starts from the beginning, because the machine's HUD differs between them and
        // the screen has to be reached anew.
        Player player({.size = size});
        screen.open(player);
        for (const auto& [owner, names] : screen.live) {
            std::istringstream list(names);
            // Reading by words skips any run of spaces, so the trailing one from series yields no
            // empty name.
            for (std::string name; list >> name;)
                expectWithinReach(player, owner + name);
        }
        // Screens without a dialog have nothing beneath them to shield.
        if (!screen.dialog.empty())
            expectOpaqueToTaps(player, screen.dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, Screens, testing::ValuesIn(screens), testing::PrintToStringParamName());

TEST(Controls, TheStoreBarIsFlatButWithinReach) {
    // The bar is lower than a fingertip, so its buttons are held to this height and not to
    // fingerSize. They must still be reachable and on the stage.
    constexpr double barHeight = 30;
    for (const ScreenSize size : {largeScreen, smallScreen}) {
        Player player({.size = size});
        onFirstVisit(player);
        for (const char* name : {"buybtn", "salebtn"})
            expectWithinReach(player, storeBar(player) + name, barHeight);
    }
}

TEST(Controls, ShowWhatIsChosen) {
    Player player;
    // Set before the leaderboards are opened, so that their request gets an answer.
    player.server.replies["tourney.php"] = R"({"r": "okay"})";
    inLobby(player, {"gotourney"});
    player.wait(0);
    player.press("weeklybtn");
    // The weekly tab is the third, after the hourly and the daily one.
    EXPECT_EQ(player.frame("chosentab"), 3);
    player.press("lclosebtn");

    player.openMachine();
    // The panel is opened, a boost is chosen, and the panel is opened again to see the mark.
    // Exactly one of the buttons checked below may carry it.
    for (const char* path : {"boosts_btn", "b3xbtn", "boosts_btn"})
        player.press(path);
    for (const auto& [button, on] : {std::pair{"b2xbtn", false}, {"b3xbtn", true}, {"fastbtn", false}})
        EXPECT_EQ(player.shown(std::string(button) + ".onmark"), on) << button;
}

TEST(Controls, TheLevelDialogShowsTheMachineThatWasUnlocked) {
    Player player;
    offeredTheNewMachine(player);
    // Frame 2 stands for the machine just unlocked; a dialog left at its first frame would fail
    // here.
    EXPECT_EQ(player.frame("slotup"), 2);
}

} // namespace
} // namespace zingaroo
