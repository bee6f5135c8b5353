/*
 * Brings a visit to a chosen moment of play, takes a way out, and checks what keeps running, what
 * is paid and whether the player is asked first. Step functions reach the moments, and tables pair
 * them with starting points and expected results, which loops or parameterized suites run on fresh
 * visits. The sums rest on 500 credits and a bet of 1: a spin that wins a bonus leaves 499, and
 * threeOnes leaves 500 - 1 + 3 = 502. A row has to be scripted before the spin that is to land on
 * it starts.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

using Step = std::function<void(Visit&)>;

// Returns once the game is open for picks, whereas play(threePicks) alone stops earlier, in the
// lead-in that some moments below test on its own.
void enterPickGame(Visit& visit) {
    visit.play(threePicks);
    visit.awaitGame();
}

/// At level 3 with 30 points, the first report brings a level-up.
void enterMatchGame(Visit& visit) {
    visit.play(threeOnes);
    visit.awaitGame();
}

/// Puts the next free spin on the reels, of a run won at bet 1.
void startFreeSpin(Visit& visit) {
    // The row for the free spin is scripted after the paid spin has played and before the run
    // starts its next spin by itself, so threeOnes lands on the free spin. It costs nothing and
    // pays 3, which takes the balance from 499 to 502.
    visit.play(fourFreeSpins);
    visit.script(threeOnes);
    visit.runUntil([&] { return visit.reelsTurning(); });
}

// Confirms the exit question as well as opening it. With no bonus under way this ends the program;
// during one it leads on to leavedialog instead, so callers go on to answer that.
void openExitDialog(Visit& visit) {
    visit.key(keycode::menu);
    visit.press("options_mc.exitbtn");
    visit.press("exitdialog.okaybtn");
}

// One point in play at which the machine is left. The visit starts at level 3 with xp points: 19
// where no level-up is wanted, 30 where the first spin should bring one. creditsKept is the stored
// balance expected after leaving, with nothing more won from the bonus.
struct Moment {
    const char* name;
    double xp;
    Step reach;
    Credits creditsKept;
    /// A bonus or free spins are under way, which only the home button leaves, and only once the player confirms.
    bool bonus = true;

    // The test names are made from this output through PrintToStringParamName, so each name must
    // be unique within its table and hold only letters and digits.
    friend std::ostream& operator<<(std::ostream& out, const Moment& moment) { return out << moment.name; }
};

// A spin that the player leaves is settled as it was drawn, and pays its 3.
const Moment moments[] = {
    {"SpinStart", 19, [](Visit& visit) { visit.startSpin(threeOnes); }, 502, false},
    {"MidSpin", 19,
     [](Visit& visit) {
         visit.startSpin(threeOnes);
         visit.runUntil([&] { return visit.audio.latest.contains("buildtowin"); });
     },
     502, false},
    {"CountUp", 19, [](Visit& visit) { visit.play(threeOnes); }, 502, false},
};

// Used by both Closing and ClosingInABonus, so a row added here runs in each. The frame counts sit
// on the edges of timed steps: 50 frames after the trigger is still the entry and 51 is the game,
// so a change to those timings has to be followed here.
const Moment bonusMoments[] = {
    {"LastFrameOfTheAutoSpinDelay", 19,
     [](Visit& visit) {
         visit.play(fourFreeSpins);
         visit.runFrames(18);
     },
     499},
    {"BonusTrigger", 19, [](Visit& visit) { visit.play(threePicks); }, 499},
    {"LastFrameOfTheEntry", 19,
     [](Visit& visit) {
         visit.play(threePicks);
         visit.runFrames(50);
     },
     499},
    {"FirstFrameOfTheGame", 19,
     [](Visit& visit) {
         visit.play(threePicks);
         visit.runFrames(51);
     },
     499},
    {"AfterAPick", 19,
     [](Visit& visit) {
         enterPickGame(visit);
         visit.use("bonus_game_pick_item.item1");
     },
     499},
    {"BeforeContinue", 19,
     [](Visit& visit) {
         enterPickGame(visit);
         visit.playGameOut();
     },
     499},
    {"PickGameInAFreeSpinRun", 19,
     [](Visit& visit) {
         visit.play(fourFreeSpins);
         visit.script(threePicks);
         visit.awaitGame();
     },
     499},
    {"LevelDialog", 30, [](Visit& visit) { visit.play(threeOnes); }, 502},
    {"LookAfterAMiss", 30,
     [](Visit& visit) {
         enterMatchGame(visit);
         visit.miss();
         visit.runFrames(29);
     },
     502},
    {"MatchGameBeforeContinue", 30,
     [](Visit& visit) {
         enterMatchGame(visit);
         visit.playGameOut();
     },
     502},
};

// The moments with and without a bonus both run on this fixture; ClosingInABonus below is a type
// of its own so that it can be given the bonus moments alone.
class Closing : public TestWithParam<Moment> {};

/// Takes the way out, and tells whether there was one.
bool leave(Visit& visit, std::string_view wayOut) {
    // Only the home button can be missing, as when a pick game covers it; the result is then false
    // and nothing has been pressed. Back and swipe are sent unconditionally.
    if (wayOut == "back")
        visit.key(keycode::back);
    else if (wayOut == "swipe")
        visit.swipe(Swipe::Left);
    else if (!visit.canReach("embedSWF.gohome"))
        return false;
    else
        visit.use("gohome");
    // The question appears only when a bonus is under way, so its absence is normal and the way
    // out is then already complete.
    if (visit.find("embedSWF.leavedialog"))
        visit.use("leavedialog.okaybtn");
    return true;
}

TEST_P(Closing, LeavesNothingOfTheMachineRunning) {
    for (const std::string_view wayOut : {"back", "swipe", "home"}) {
        SCOPED_TRACE(wayOut);
        // Back and swipe do not leave a bonus, which ClosingInABonus checks, so only the home
        // button is tried for those moments.
        if (GetParam().bonus && wayOut != "home")
            continue;
        LocalVisit visit({{"l", 3}, {"xp", GetParam().xp}});
        GetParam().reach(visit);
        // Held weakly, so that the test itself does not keep the machine alive and expired() can
        // show that nothing else does either.
        const std::weak_ptr machine = visit.vars().embedSWF;
        // Read after the moment is reached, since the spin may have changed the counts by then;
        // the later comparison covers the leaving alone.
        const Value boosts = visit.stored("b2x");
        if (!leave(visit, wayOut))
            continue;

        // Events from before the leaving are dropped here, so the sounds checked below are those
        // of the ten seconds after it.
        visit.takeEvents();
        visit.script(nothing);
        visit.wait(10);
        EXPECT_TRUE(machine.expired());
        // The row scripted above is still waiting. A spin started by a leftover timer would have
        // taken it.
        EXPECT_THAT(visit.stops.script, SizeIs(1));
        EXPECT_THAT(visit.take("sound"), Each("gomusic2"));
        EXPECT_EQ(visit.stored("credits"), Value(GetParam().creditsKept));
        EXPECT_EQ(visit.stored("b2x"), boosts);

        // A swipe has already brought up another machine, while the other two ways end in the
        // lobby, where one must be opened first.
        if (wayOut != "swipe")
            visit.openMachine();
        visit.closeMachineDialogs();
        visit.play(nothing);
        // A losing spin on the next machine costs its bet of 1, which shows that the balance
        // carried over and that play still works: 502 becomes 501, and 499 becomes 498.
        EXPECT_EQ(visit.number("txtcredits"), GetParam().creditsKept - 1);
    }
}

class ClosingInABonus : public TestWithParam<Moment> {};

TEST_P(ClosingInABonus, NeitherTheBackKeyNorASwipeLeavesItAndTheHomeButtonAsksFirst) {
    LocalVisit visit({{"l", 3}, {"xp", GetParam().xp}});
    GetParam().reach(visit);
    // A shared pointer this time, so the machine can still be asked about its bonus below. The
    // ASSERT makes sure that it is also the one still open.
    const auto machine = visit.vars().embedSWF;
    visit.key(keycode::back);
    visit.swipe(Swipe::Left);
    visit.wait(0);
    ASSERT_EQ(visit.vars().embedSWF, machine);
    EXPECT_TRUE(visit.shown("embedSWF"));
    EXPECT_TRUE(machine->bonusUnderWay());

    // Where the game covers the home button there is no question to test, and the checks on back
    // and swipe above are all that apply.
    if (!visit.canReach("embedSWF.gohome"))
        return;
    visit.use("gohome");
    EXPECT_EQ(visit.reads("leavedialog.leavetxt"), "Leave now? The rest of your bonus will be lost.");
    visit.use("leavedialog.closebtn");
    EXPECT_FALSE(visit.shows("leavedialog"));
    EXPECT_EQ(visit.vars().embedSWF, machine);
}

/// Every way out lands the reels and settles the spin; when that spin wins a bonus, the player is asked first, as by
/// LOBBY, and the bonus goes on beneath the question.
TEST(ClosingMidSpin, LandsTheReelsAndAsksBeforeGivingUpTheBonusThatTheyWon) {
    // Five ways out times two winning rows give ten visits. Both rows cost the bet and pay no
    // credits themselves, hence 499 in each.
    for (const std::string_view wayOut : {"back", "swipe", "home", "exit", "close"}) {
        for (const std::string_view middleRow : {threePicks, fourFreeSpins}) {
            SCOPED_TRACE(std::string(wayOut) + " " + std::string(middleRow));
            LocalVisit visit({{"l", 3}, {"xp", 19}});
            visit.startSpin(middleRow);
            auto machine = visit.vars().embedSWF;
            if (wayOut == "back")
                visit.key(keycode::back);
            else if (wayOut == "swipe")
                visit.swipe(Swipe::Left);
            else if (wayOut == "home")
                visit.use("gohome");
            else if (wayOut == "exit")
                openExitDialog(visit);
            else
                visit.close();
            // Asked through the machine held here, which a fault may have closed.
            EXPECT_FALSE(machine->reelsTurning());
            EXPECT_EQ(visit.stored("credits"), Value(499));
            EXPECT_TRUE(visit.shows("leavedialog"));
            visit.wait(3);
            // Recorded without ending the test, so the remaining combinations still run; the
            // continue skips steps that need the machine to be open.
            if (visit.vars().embedSWF != machine) {
                ADD_FAILURE() << "the machine closed";
                continue;
            }
            EXPECT_TRUE(machine->bonusUnderWay());
            if (middleRow == threePicks)
                EXPECT_TRUE(visit.shows("bonus_game_pick_item"));
            else
                EXPECT_EQ(visit.reads("txtmessage"), "You won 4 FREE SPINS!");

            // The exchange empties the test's own shared pointer and leaves just a weak one.
            // Without it the machine could never expire below, however well it was closed.
            const std::weak_ptr left = std::exchange(machine, nullptr);
            visit.use("leavedialog.okaybtn");
            visit.wait(1.5);
            // Exit and close end the program, so the exit code is what counts. The others drop the
            // machine, after which a swipe has a new one open and back and home have none.
            if (wayOut == "exit" || wayOut == "close") {
                EXPECT_EQ(visit.application.exitCode, 0);
            } else {
                EXPECT_TRUE(left.expired());
                EXPECT_EQ(visit.vars().embedSWF != nullptr, wayOut == "swipe");
            }
        }
    }
}

// threeOnes wins no bonus, so unlike the rows above it brings no question: the exit goes straight
// through, with the 3 already paid.
TEST(ClosingMidSpin, LeavingTheAppSettlesTheSpinAsItWasDrawn) {
    LocalVisit visit({{"l", 3}, {"xp", 19}});
    visit.startSpin(threeOnes);
    visit.key(keycode::menu);
    visit.press("options_mc.exitbtn");
    visit.press("exitdialog.okaybtn");
    EXPECT_EQ(visit.application.exitCode, 0);
    EXPECT_EQ(visit.stored("credits"), Value(502));
}

/// Turns two pairs of cards of equal faces.
void matchTwoPairs(Visit& visit) {
    // Walks each pair of cards with first below second and turns those whose faces agree. The
    // covers are looked up anew every time, so a card matched once no longer counts as face down
    // and cannot be used in a second pair.
    int pairs = 0;
    for (int first = 1; first <= 15 && pairs < 2; ++first) {
        for (int second = first + 1; second <= 15 && pairs < 2; ++second) {
            const auto faceDown = [&](int card) { return visit.shows(numbered("cover", card)); };
            if (faceDown(first) && faceDown(second) && visit.face(first) == visit.face(second)) {
                visit.use(numbered("cover", first));
                visit.use(numbered("cover", second));
                ++pairs;
            }
        }
    }
}

/// The credits that the prize labels show, in a game still in play, where an unpicked item has none.
Credits shownInPlay(const Visit& visit) {
    Credits shown = 0;
    for (int item = 1; item <= 15; ++item) {
        const std::string label = numbered("embedSWF.bonus_game_pick_item.p", item, ".txtprize");
        if (!visit.find(label))
            continue;
        const std::string prize = visit.text(label);
        // Labels that start with something other than a digit, such as a boost, add nothing.
        // std::stoll stops at the first character that is no digit, so text after the number does
        // no harm. The cast is needed because std::isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(prize.front())))
            shown += std::stoll(prize);
    }
    return shown;
}

// However the program ends, the platform tells the game so once the event loop has stopped. What a bonus game has
// shown as won is paid, and the rest of it lost; its boosts were granted as they showed.
TEST(EndingTheProgram, SettlesTheSpinUnderWayAndPaysWhatABonusGameHasShown) {
    const struct {
        const char* name;
        double xp;
        Step reach;
        /// What is kept, given the visit at its end.
        std::function<Credits(const Visit&)> creditsKept;
    } cases[] = {
        {"InTheLobby", 19, [](Visit& visit) { visit.use("gohome"); }, [](const Visit&) { return 500; }},
        {"MidSpin", 19,
         [](Visit& visit) {
             visit.startSpin(threeOnes);
             visit.runUntil([&] { return visit.audio.latest.contains("buildtowin"); });
         },
         [](const Visit&) { return 502; }},
        {"AFreeSpinMidSpin", 19, startFreeSpin, [](const Visit&) { return 502; }},
        {"InTheLeadIn", 19,
         [](Visit& visit) {
             visit.play(threePicks);
             visit.runFrames(30);
         },
         [](const Visit&) { return 499; }},
        {"InAPickGame", 19, enterPickGame, [](const Visit&) { return 499; }},
        {"AfterTwoPicks", 19,
         [](Visit& visit) {
             enterPickGame(visit);
             visit.use("bonus_game_pick_item.item1");
             visit.use("bonus_game_pick_item.item2");
         },
         [](const Visit& visit) { return 499 + shownInPlay(visit); }},
        // The balance on show holds the total once play is over.
        {"BeforeTheContinueOfAPickGame", 19,
         [](Visit& visit) {
             enterPickGame(visit);
             visit.playGameOut();
         },
         [](const Visit& visit) { return visit.number("txtcredits"); }},
        {"AfterTwoPairsInAMatchGame", 30,
         [](Visit& visit) {
             enterMatchGame(visit);
             matchTwoPairs(visit);
         },
         [](const Visit& visit) { return 502 + shownInPlay(visit); }},
    };
    // Each case has its own rule for what is kept. InTheLobby has paid for no spin and keeps 500,
    // while the games keep 499 or 502 plus what their labels show at that moment.
    for (const auto& [name, xp, reach, creditsKept] : cases) {
        SCOPED_TRACE(name);
        LocalVisit visit({{"l", 3}, {"xp", xp}});
        reach(visit);
        // Worked out before the program ends, while the labels and the balance still show the
        // state that is to be settled.
        const Credits kept = creditsKept(visit);
        visit.application.end();
        EXPECT_EQ(visit.stored("credits"), Value(kept));
        // Chosen by the start of the name, so a renamed case can lose this check. 502 is the most
        // that the spin alone leaves; a kept sum no higher would mean that the game had shown
        // nothing and the case proved little.
        if (std::string_view(name).starts_with("After") || std::string_view(name).starts_with("Before")) {
            EXPECT_GT(kept, 502) << "the game has shown no credits to keep";
        }
    }
}

/// The window's close ends the program as the options menu's exit does: at once, or once the player has chosen to
/// give up a bonus under way.
TEST(ClosingTheWindow, EndsTheProgramAtOnceButAsksFirstDuringABonus) {
    // asks tells whether a bonus is under way at that moment. MidSpin does not ask because
    // threeOnes wins none.
    const struct {
        const char* name;
        double xp;
        Step reach;
        bool asks;
    } cases[] = {
        {"InTheLobby", 19, [](Visit& visit) { visit.use("gohome"); }, false},
        {"InAMachine", 19, [](Visit&) {}, false},
        {"MidSpin", 19, [](Visit& visit) { visit.startSpin(threeOnes); }, false},
        {"InFreeSpins", 19, [](Visit& visit) { visit.play(fourFreeSpins); }, true},
        {"InAPickGame", 19, enterPickGame, true},
        {"InAMatchGame", 30, enterMatchGame, true},
        {"WithTheExitQuestionOpen", 19,
         [](Visit& visit) {
             visit.play(fourFreeSpins);
             visit.key(keycode::menu);
             visit.press("options_mc.exitbtn");
         },
         true},
    };
    for (const auto& [name, xp, reach, asks] : cases) {
        SCOPED_TRACE(name);
        LocalVisit visit({{"l", 3}, {"xp", xp}});
        reach(visit);
        // close() gives true when the program may end at once, and false when the question has
        // been put instead.
        EXPECT_EQ(visit.close(), !asks);
        if (!asks)
            continue;
        EXPECT_TRUE(visit.canReach("embedSWF.leavedialog.closebtn"));
        // The question takes the place of the options menu and the exit question, including the
        // one that the last case had left open.
        EXPECT_FALSE(visit.shown("options_mc") || visit.shown("exitdialog"));
        visit.use("leavedialog.closebtn");
        visit.wait(1);
        // The exit code stays unset after the player chooses to stay. Once the program is told to
        // end it holds 0.
        EXPECT_FALSE(visit.application.exitCode);
        EXPECT_TRUE(visit.vars().embedSWF->bonusUnderWay());

        // Staying once does not settle the matter for good: a second close asks again, and this
        // time the player leaves.
        EXPECT_FALSE(visit.close());
        visit.use("leavedialog.okaybtn");
        EXPECT_EQ(visit.application.exitCode, 0);
    }
}

TEST(ClosingInABonus, LeavingTheAppAsksFirstAndTheEndSettlesTheFreeSpinUnderWay) {
    LocalVisit visit({{"l", 3}, {"xp", 19}});
    startFreeSpin(visit);
    openExitDialog(visit);
    EXPECT_FALSE(visit.shown("exitdialog"));
    EXPECT_EQ(visit.reads("leavedialog.leavetxt"), "Leave now? The rest of your bonus will be lost.");
    visit.use("leavedialog.closebtn");
    EXPECT_FALSE(visit.application.exitCode);

    openExitDialog(visit);
    visit.use("leavedialog.okaybtn");
    EXPECT_EQ(visit.application.exitCode, 0);
    visit.application.end();
    // The paid spin took 1 and the free spin under way adds its 3: 500 - 1 + 3 = 502. The free
    // spins still to come are lost.
    EXPECT_EQ(visit.stored("credits"), Value(502));
}

TEST(BonusUnderWayQuestion, HoldsEverythingBeneathItAndTheBackKeyAnswersStay) {
    for (const bool pickGame : {false, true}) {
        SCOPED_TRACE(pickGame ? "pick game" : "free spins");
        LocalVisit visit({{"l", 3}, {"xp", 19}});
        // The pick game covers the home button, but not the options menu.
        if (pickGame) {
            enterPickGame(visit);
            openExitDialog(visit);
        } else {
            visit.play(fourFreeSpins);
            visit.use("gohome");
        }
        ASSERT_TRUE(visit.shows("leavedialog"));
        // One list serves both rounds, and controls that are not on show in a round are skipped.
        // The check on closebtn after the loop shows that the question itself can still be
        // reached.
        for (const char* beneath :
             {"spin_btn", "gohome", "selectableHudOptions.betup_btn", "bonus_game_pick_item.item1",
              "bonus_game_pick_item.item3", "bonus_game_pick_item.item6"}) {
            if (visit.shows(beneath)) {
                EXPECT_FALSE(visit.canReach("embedSWF." + std::string(beneath))) << beneath;
            }
        }
        EXPECT_TRUE(visit.canReach("embedSWF.leavedialog.closebtn"));

        EXPECT_TRUE(visit.key(keycode::back));
        EXPECT_FALSE(visit.shows("leavedialog"));
        EXPECT_TRUE(visit.shown("embedSWF"));
        EXPECT_TRUE(visit.vars().embedSWF->bonusUnderWay());
    }
}

TEST(BonusUnderWayQuestion, HoldsTheFreeSpinsUntilStayLetsThemGoOn) {
    // After the award, the paid spin is the only one started and 4 free spins are left. With a
    // free spin turning, 2 have started and 3 are left.
    const struct {
        const char* name;
        Step reach;
        /// Spins started when the question opens, and the free spins left after the last of them.
        int spins;
        int freeSpinsLeft;
    } freeSpinMoments[] = {
        {"AfterTheAward", [](Visit& visit) { visit.play(fourFreeSpins); }, 1, 4},
        {"WhileAFreeSpinTurns", startFreeSpin, 2, 3},
    };
    const struct {
        const char* name;
        Step ask;
        Step stay;
    } ways[] = {
        {"Lobby", [](Visit& visit) { visit.use("gohome"); }, [](Visit& visit) { visit.use("leavedialog.closebtn"); }},
        {"ExitGame", openExitDialog, [](Visit& visit) { visit.key(keycode::back); }},
    };
    // Both moments are tried with both ways of asking, each of which has its own way to stay: the
    // button for the lobby, the back key for the exit.
    for (const auto& [moment, reach, spins, freeSpinsLeft] : freeSpinMoments) {
        for (const auto& [way, ask, stay] : ways) {
            SCOPED_TRACE(std::string(moment) + " " + way);
            LocalVisit visit({{"l", 3}, {"xp", 19}});
            reach(visit);
            ask(visit);
            ASSERT_TRUE(visit.shows("leavedialog"));
            // Far longer than the pause before a free spin, so a run that was not held would have
            // started more spins by now. A spin that was turning has landed but is not followed by
            // another.
            visit.wait(20);
            EXPECT_TRUE(visit.shows("leavedialog"));
            EXPECT_FALSE(visit.reelsTurning());
            EXPECT_EQ(visit.stops.spinsStarted, spins);

            stay(visit);
            EXPECT_FALSE(visit.shows("leavedialog"));
            visit.script(nothing);
            visit.runUntil([&] { return visit.reelsTurning(); });
            // The message counts the spin that has just started as used: 4 left becomes 3, and 3
            // left becomes 2.
            EXPECT_EQ(visit.reads("txtmessage"), numbered("FREE SPINS REMAINING: ", freeSpinsLeft - 1));
        }
    }
}

/// Over a machine the question whether to exit lets nothing through to it, as the options menu that opens it does.
TEST(ExitQuestion, HoldsTheMachineBeneathItAndTheFreeSpinsWaitForItsAnswer) {
    // spins is the number started before the question opens: none when idle, otherwise the one
    // paid spin that won the bonus or the level-up.
    const struct {
        const char* name;
        double xp;
        Step reach;
        int spins;
    } cases[] = {
        {"Idle", 19, [](Visit&) {}, 0},
        {"InAMatchGame", 30, enterMatchGame, 1},
        {"InFreeSpins", 19, [](Visit& visit) { visit.play(fourFreeSpins); }, 1},
    };
    for (const auto& [name, xp, reach, spins] : cases) {
        SCOPED_TRACE(name);
        LocalVisit visit({{"l", 3}, {"xp", xp}});
        reach(visit);
        const auto machine = visit.vars().embedSWF;
        // Taken before the menu opens, so the comparison below covers just the time under the
        // question.
        const Value credits = visit.stored("credits");
        visit.key(keycode::menu);
        visit.press("options_mc.exitbtn");
        ASSERT_TRUE(visit.canReach("exitdialog.closebtn"));
        for (const char* beneath : {"spin_btn", "betmax_btn", "gohome", "buycoins.buybtn", "cover1", "cover15"}) {
            if (visit.shows(beneath)) {
                EXPECT_FALSE(visit.canReach("embedSWF." + std::string(beneath))) << beneath;
            }
        }
        for (const Swipe swipe : {Swipe::Down, Swipe::Left})
            visit.swipe(swipe);
        visit.script(nothing);
        visit.wait(20);
        EXPECT_EQ(visit.vars().embedSWF, machine);
        EXPECT_EQ(visit.stops.spinsStarted, spins);
        EXPECT_EQ(visit.stored("credits"), credits);

        // The back key answers Stay, and the free spins go on.
        EXPECT_FALSE(visit.key(keycode::back));
        EXPECT_FALSE(visit.shown("exitdialog"));
        EXPECT_EQ(visit.vars().embedSWF, machine);
        // Long enough for the held run to start its next free spin, so the count goes from 1 to 2.
        // The other cases have no spin that starts by itself.
        visit.wait(3);
        if (std::string_view(name) == "InFreeSpins") {
            EXPECT_EQ(visit.stops.spinsStarted, spins + 1);
        }
    }
}

TEST(ExitQuestion, LeavesTheLobbyBesideItFree) {
    LocalVisit visit;
    visit.use("gohome");
    visit.press("exitbtn");
    // In the lobby the question blocks nothing, so a machine can be opened beside it. Once that
    // machine is up, the same open question does hold it, as the next checks show.
    EXPECT_TRUE(visit.canReach("slot1btn"));
    visit.press("slot1btn");
    visit.wait(2);
    EXPECT_TRUE(visit.canReach("exitdialog.closebtn"));
    EXPECT_FALSE(visit.canReach("embedSWF.spin_btn"));
    visit.press("exitdialog.closebtn");
    visit.use("gohome");
    visit.press("exitbtn");
    // Back in the lobby a new question again leaves the buttons free, so the hold does not outlast
    // the machine.
    EXPECT_TRUE(visit.canReach("slot1btn"));
}

// Closing is instantiated twice, which needs two different prefixes; At can be used again for
// ClosingInABonus because that is another suite.
INSTANTIATE_TEST_SUITE_P(At, Closing, ValuesIn(moments), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(InABonusAt, Closing, ValuesIn(bonusMoments), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(At, ClosingInABonus, ValuesIn(bonusMoments), PrintToStringParamName());

} // namespace
} // namespace zingaroo::harness
