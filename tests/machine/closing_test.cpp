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

    friend std::ostream& operator<<(std::ostream& out, const Moment& moment) { return out << moment.name; }
};

const Moment moments[] = {
    {"SpinStart", 19, [](Visit& visit) { visit.startSpin(threeOnes); }, 500},
    {"MidSpin", 19,
     [](Visit& visit) {
         visit.startSpin(threeOnes);
         visit.runUntil([&] { return visit.audio.latest.contains("buildtowin"); });
     },
     500},
    {"CountUp", 19, [](Visit& visit) { visit.play(threeOnes); }, 502},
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

TEST_P(Closing, LeavesNothingOfTheMachineRunning) {
    for (const std::string_view wayOut : {"back", "swipe", "home"}) {
        SCOPED_TRACE(wayOut);
        LocalVisit visit({{"l", 3}, {"xp", GetParam().xp}});
        GetParam().reach(visit);
        const std::weak_ptr machine = visit.vars().embedSWF;
        const Value boosts = visit.stored("b2x");
        if (wayOut == "back")
            visit.key(keycode::back);
        else if (wayOut == "swipe")
            visit.swipe(Swipe::Left);
        else if (visit.canReach("embedSWF.gohome"))
            visit.use("gohome");
        else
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

INSTANTIATE_TEST_SUITE_P(At, Closing, ValuesIn(moments), PrintToStringParamName());

} // namespace
} // namespace zingaroo::harness
