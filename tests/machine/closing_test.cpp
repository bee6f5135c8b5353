#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

using Step = std::function<void(Visit&)>;

void enterPickGame(Visit& visit) {
    visit.play(threePicks);
    visit.awaitGame();
}

/// At level 3 with 30 points, the first report brings a level-up.
void enterMatchGame(Visit& visit) {
    visit.play(threeOnes);
    visit.awaitGame();
}

struct Moment {
    const char* name;
    double xp;
    Step reach;
    Credits creditsKept;
    /// A bonus or free spins are under way, which only the home button leaves, and only once the player confirms.
    bool bonus = true;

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

class Closing : public TestWithParam<Moment> {};

/// Takes the way out, and tells whether there was one.
bool leave(Visit& visit, std::string_view wayOut) {
    if (wayOut == "back")
        visit.key(keycode::back);
    else if (wayOut == "swipe")
        visit.swipe(Swipe::Left);
    else if (!visit.canReach("embedSWF.gohome"))
        return false;
    else
        visit.use("gohome");
    if (visit.find("embedSWF.leavedialog"))
        visit.use("leavedialog.okaybtn");
    return true;
}

TEST_P(Closing, LeavesNothingOfTheMachineRunning) {
    for (const std::string_view wayOut : {"back", "swipe", "home"}) {
        SCOPED_TRACE(wayOut);
        if (GetParam().bonus && wayOut != "home")
            continue;
        LocalVisit visit({{"l", 3}, {"xp", GetParam().xp}});
        GetParam().reach(visit);
        const std::weak_ptr machine = visit.vars().embedSWF;
        const Value boosts = visit.stored("b2x");
        if (!leave(visit, wayOut))
            continue;

        visit.takeEvents();
        visit.script(nothing);
        visit.wait(10);
        EXPECT_TRUE(machine.expired());
        EXPECT_THAT(visit.stops.script, SizeIs(1));
        EXPECT_THAT(visit.take("sound"), Each("gomusic2"));
        EXPECT_EQ(visit.stored("credits"), Value(GetParam().creditsKept));
        EXPECT_EQ(visit.stored("b2x"), boosts);

        if (wayOut != "swipe")
            visit.openMachine();
        visit.closeMachineDialogs();
        visit.play(nothing);
        EXPECT_EQ(visit.number("txtcredits"), GetParam().creditsKept - 1);
    }
}

class ClosingInABonus : public TestWithParam<Moment> {};

TEST_P(ClosingInABonus, NeitherTheBackKeyNorASwipeLeavesItAndTheHomeButtonAsksFirst) {
    LocalVisit visit({{"l", 3}, {"xp", GetParam().xp}});
    GetParam().reach(visit);
    const auto machine = visit.vars().embedSWF;
    visit.key(keycode::back);
    visit.swipe(Swipe::Left);
    visit.wait(0);
    EXPECT_EQ(visit.vars().embedSWF, machine);
    EXPECT_TRUE(visit.shown("embedSWF"));
    EXPECT_TRUE(machine->bonusUnderWay());

    if (!visit.canReach("embedSWF.gohome"))
        return;
    visit.use("gohome");
    EXPECT_EQ(visit.reads("leavedialog.leavetxt"), "Leave now? Your bonus will be lost.");
    visit.use("leavedialog.closebtn");
    EXPECT_FALSE(visit.shows("leavedialog"));
    EXPECT_EQ(visit.vars().embedSWF, machine);
}

TEST(ClosingMidSpin, LandsTheReelsAndKeepsThePlayerForTheBonusThatTheyWon) {
    for (const std::string_view wayOut : {"back", "swipe", "home"}) {
        for (const std::string_view middleRow : {threePicks, fourFreeSpins}) {
            SCOPED_TRACE(std::string(wayOut) + " " + std::string(middleRow));
            LocalVisit visit({{"l", 3}, {"xp", 19}});
            visit.startSpin(middleRow);
            const auto machine = visit.vars().embedSWF;
            if (wayOut == "back")
                visit.key(keycode::back);
            else if (wayOut == "swipe")
                visit.swipe(Swipe::Left);
            else
                visit.use("gohome");
            EXPECT_FALSE(visit.reelsTurning());
            EXPECT_EQ(visit.stored("credits"), Value(499));
            EXPECT_EQ(visit.shows("leavedialog"), wayOut == "home");
            visit.wait(3);
            EXPECT_EQ(visit.vars().embedSWF, machine);
            EXPECT_TRUE(machine->bonusUnderWay());
            if (middleRow == threePicks)
                EXPECT_TRUE(visit.shows("bonus_game_pick_item"));
            else
                EXPECT_EQ(visit.reads("txtmessage"), "FREE SPINS REMAINING: 3");
        }
    }
}

TEST(ClosingMidSpin, LeavingTheAppSettlesTheSpinAsItWasDrawn) {
    LocalVisit visit({{"l", 3}, {"xp", 19}});
    visit.startSpin(threeOnes);
    visit.key(keycode::menu);
    visit.press("options_mc.exitbtn");
    visit.press("exitdialog.okaybtn");
    EXPECT_EQ(visit.application.exitCode, 0);
    EXPECT_EQ(visit.stored("credits"), Value(502));
}

INSTANTIATE_TEST_SUITE_P(At, Closing, ValuesIn(moments), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(InABonusAt, Closing, ValuesIn(bonusMoments), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(At, ClosingInABonus, ValuesIn(bonusMoments), PrintToStringParamName());

} // namespace
} // namespace zingaroo::harness
