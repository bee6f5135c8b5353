/*
 * Runs five real reels through whole spins and checks what they feed in, when they land and what
 * they light up. A small machine plays their host: it hands out the stops, keeps the extra cycles
 * and notes each sound and report. Time is read from a tweened object whose height equals the
 * seconds since the start, and a fast timer watches the strips for symbols coming in. Every spin
 * has to go through start, which clears these notes and sets the clock before the reels begin.
 */
#include "reels/reelmc.h"

#include "art/art_library.h"
#include "runtime/time/timers.h"
#include "tests/harness/bare_stage.h"

#include <gmock/gmock.h>

namespace zingaroo {
namespace {

using testing::Each;
using testing::ElementsAre;

// One entry per reel, from top to bottom, with the hidden stop last.
constexpr SpinStops plainStops = {{{1, 2, 3, 9}, {8, 3, 4, 5}, {3, 4, 5, 6}, {9, 5, 8, 1}, {5, 9, 1, 2}}};
constexpr ReelStops openingStops = {6, 5, 4, 7};

/// Five reels in a machine that only notes what they do.
class Reels final : public harness::BareStage, ReelHost {
public:
    Reels() {
        for (int number = 1; number <= totalreels; ++number) {
            const auto made = std::make_shared<reelmc>(ArtSource{stage, library_, 1}, host(), random_);
            made->setName(numbered("reel", number));
            root.addChild(made).initReelSymbols(openingStops);
            reels_.push_back(made);
        }
        // 100 units in 100 seconds at an even pace, so the height of the hand is the time in
        // seconds.
        stopwatch_.label("start").moveY(hand_, 100, 100, Ease::Linear);
    }

    reelmc& reel(int number) const { return *reels_.at(number - 1); }

    void start() {
        fed = {};
        times.clear();
        // Back to 0 before the clock and the reels start, so that times count from this spin. The
        // events are not cleared here and pile up over several spins.
        hand_.setY(0);
        stopwatch_.playFrom("start");
        watcher_.start();
        for (const auto& each : reels_)
            each->startspin();
    }

    void spin(int framesPerSecond = 30) {
        start();
        // Thirteen seconds at any frame rate, longer than the slowest spin in the tests, which
        // ends at 12.069.
        runFrames(13 * framesPerSecond, framesPerSecond);
    }

    /// Per reel the letters of the rows whose glow is lit.
    std::vector<std::string> glows() const {
        std::vector<std::string> lit(totalreels);
        for (int number = 1; number <= totalreels; ++number) {
            for (int row = 1; row <= 3; ++row) {
                const Clip& glow = reel(number).get<Clip>(numbered("glow", row));
                // A glow counts as lit when it is visible and has reached frame 12, so one still
                // on its way there is left out.
                if (glow.shown() && glow.currentFrame() == 12)
                    lit[number - 1] += "abc"[row - 1];
            }
        }
        return lit;
    }

    SpinStops stops = plainStops;
    bool fast = false;
    /// Per reel the symbols that have scrolled in during this spin.
    std::array<std::vector<Symbol>, totalreels> fed;
    /// Seconds from the start to each landing, and to the end.
    std::vector<double> times;

private:
    ReelHost& host() { return *this; }
    ReelStops getspin(int number) override { return stops.at(number - 1); }
    bool spinsFast() const override { return fast; }
    void soundSpinStart() override {}
    // Handed out by reference, so what is written stays with the machine from one spin to the
    // next. That is why an extension not taken back would lengthen a later spin.
    int& cycleadd(int number) override { return cycleadd_.at(number - 1); }
    void reelDone(int number) override { report(std::to_string(number)); }
    void endspin() override { report("end"); }
    Sound get_spinstartbump() const override { return {"bump", ""}; }
    Sound get_stoptwo() const override { return {"stop", ""}; }

    void report(const std::string& what) {
        events.push_back({"report", what});
        // Five landings and the end make six times, with the end last.
        times.push_back(hand_.position().y);
    }

    /// A strip leaps upward only to take in a symbol.
    void watchStrips() {
        for (int i = 0; i < totalreels; ++i) {
            // The stored height is replaced on every look, whether or not the strip has leapt. An
            // ordinary scroll moves downward, to larger values, and a jump back of more than 50
            // marks a new symbol.
            const double y = reels_[i]->get("spinmc").position().y;
            if (y < std::exchange(stripY_[i], y) - 50)
                fed[i].push_back(reels_[i]->getTopSymbolNum());
        }
    }

    art::ArtLibrary library_;
    SeededRandom random_{1};
    std::array<int, totalreels> cycleadd_{};
    std::array<double, totalreels> stripY_{};
    std::vector<std::shared_ptr<reelmc>> reels_;
    Container hand_;
    TweenTimeline stopwatch_{stage.scheduler()};
    // A look every 0.01 s is well inside the shortest cycle, about 0.056 s in a fast spin, so no
    // leap falls between two looks.
    Timer watcher_{stage.scheduler(), 0.01, [this] { watchStrips(); }};
};

TEST(Reels, RunTheirCyclesAndLandOnTimeHeldBackByEarlyBonusScatters) {
    const struct {
        bool fast;
        std::vector<int> reelsWithScatter;
        std::array<int, totalreels> cycles;
        double end;
    } cases[] = {
        {false, {}, {17, 20, 23, 26, 29}, 3.686},          {true, {}, {12, 15, 18, 21, 24}, 1.564},
        {false, {1}, {17, 35, 43, 51, 59}, 7.039},         {true, {1}, {12, 30, 38, 46, 54}, 3.240},
        {false, {1, 2}, {17, 35, 58, 71, 84}, 9.834},      {true, {3}, {12, 15, 18, 36, 44}, 2.681},
        {false, {1, 2, 3}, {17, 35, 58, 86, 104}, 12.069}, {false, {}, {17, 20, 23, 26, 29}, 3.686},
    };
    // One machine for all, so that an extension left over from a spin would show in the next.
    Reels reels;
    for (const auto& [fast, reelsWithScatter, cycles, end] : cases) {
        SCOPED_TRACE(testing::Message() << "the spin of " << end << " s");
        reels.fast = fast;
        // The last case may have put scatters into the stops, so they start afresh.
        reels.stops = plainStops;
        for (const int number : reelsWithScatter)
            reels.stops[number - 1].c = bonusScatter;
        reels.spin();

        ASSERT_EQ(reels.times.size(), 6U);
        for (int i = 0; i < totalreels; ++i) {
            // One symbol leads off before the counted cycles, so 17 cycles feed 18 symbols.
            EXPECT_EQ(std::ssize(reels.fed[i]), 1 + cycles[i]) << "reel " << i + 1;
            // For reel 1 at normal speed this is (0.41667 + 17 × 0.167668) / 1.5, about 2.178 s. A
            // fast spin divides by 3 and also runs fewer cycles.
            EXPECT_NEAR(reels.times[i], (0.41667 + cycles[i] * 0.167668) / (fast ? 3 : 1.5), 1e-6) << "reel " << i + 1;
        }
        EXPECT_NEAR(reels.times.back(), end, 0.0006);
    }
}

TEST(Reels, FeedTheLastHiddenStopThenEverySymbolInTurnThenTheirStops) {
    Reels reels;
    for (const bool first : {true, false}) {
        reels.spin();
        for (int number = 1; number <= totalreels; ++number) {
            const auto& fed = reels.fed[number - 1];
            const auto [a, b, c, d] = plainStops[number - 1];
            // The symbol just above the window comes in first. In the first spin it is the opening
            // hidden stop, 7, and later the one left by the spin before.
            const Symbol leadOff = first ? openingStops.d : d;
            ASSERT_GE(fed.size(), 18U);
            EXPECT_EQ(fed.front(), leadOff);
            EXPECT_THAT(std::vector(fed.begin() + 1, fed.begin() + 10),
                        testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
            // Where the hidden stop falls among the nine depends on the lead-off: 7 puts it at
            // index 1, 6 at index 2 and 9 at index 8.
            EXPECT_EQ(fed[(16 - leadOff) % 9 + 1], d) << "the new hidden stop is the last of the nine";

            const reelmc& reel = reels.reel(number);
            EXPECT_THAT((std::array{reel.getTopSymbolNum(), reel.getMiddleSymbolNum(), reel.getBottomSymbolNum()}),
                        ElementsAre(a, b, c));
            EXPECT_EQ(reel.get("spinmc").position().y, 0);
        }
    }
}

// At four frames a second one frame lasts 0.25 s, more than four fast cycles, so several symbols
// have to be taken in within a single frame. Both machines draw from the same seed, which lets the
// symbols be compared one by one.
TEST(Reels, GiveTheSameSymbolsAndEventsAtFourAndAtThirtyFramesASecond) {
    Reels behind;
    Reels inFront;
    for (Reels* reels : {&behind, &inFront}) {
        reels->fast = true;
        reels->stops[1].b = bonusScatter;
    }
    behind.spin(4);
    inFront.spin(30);

    EXPECT_EQ(behind.fed, inFront.fed);
    EXPECT_THAT(behind.times, testing::Pointwise(testing::DoubleNear(1e-6), inFront.times));
    EXPECT_EQ(behind.events, inFront.events);
    std::string order;
    for (const harness::Event& event : behind.events)
        order += event.value + ' ';
    EXPECT_EQ(order, "bump stop 1 stop 2 stop 3 stop 4 stop 5 end ");
}

// Reel 2 shows an 8 at the top, and reel 4 a 9 and an 8. Reel 5 has a 9 in the middle but stays
// dark, and the 9 of reel 1 lies in the hidden stop.
TEST(Reels, AllButTheLastLightTheirScattersUntilTheNextSpin) {
    Reels reels;
    reels.spin();
    EXPECT_THAT(reels.glows(), ElementsAre("", "a", "", "ac", ""));
    reels.start();
    reels.runFrames(1);
    EXPECT_THAT(reels.glows(), Each(""));
}

TEST(Reels, AWinAnimationIsThatOfTheSymbolShownAndEndsAtTheNextSpin) {
    Reels reels;
    // Names the slots whose symbol stands on its animated frame. One that is animated but hidden
    // gets a name no test expects, so it cannot pass unnoticed.
    const auto animated = [&] {
        std::vector<std::string> slots;
        for (const char* slot : {"b0", "b1", "b2", "b3"}) {
            for (const auto& child : reels.reel(2).get<Clip>(slot).children()) {
                if (child->name() == "vsymbol" && dynamic_cast<Clip&>(*child).currentFrame() == 2)
                    slots.emplace_back(child->shown() ? slot : "an unseen symbol");
            }
        }
        return slots;
    };
    reels.reel(2).setTopSymbolAnimOn(true);
    reels.reel(2).setBottomSymbolAnimOn(true);
    // The top row lies in slot b0 and the bottom row in b2.
    EXPECT_THAT(animated(), ElementsAre("b0", "b2"));
    reels.spin();
    EXPECT_THAT(animated(), testing::IsEmpty());
}

TEST(Reels, RemovedInMidSpinStopWhereTheyStandAndReportNothingMore) {
    Reels reels;
    reels.start();
    // At thirty frames a second this is 2.33 s, between the landing of reel 1 at 2.18 s and that
    // of reel 2 at 2.51 s, so four reels are still turning.
    reels.runFrames(70);
    ASSERT_EQ(reels.times.size(), 1U);
    // The machine still holds the reels, so they live on off the stage and any timer left running
    // could still move them or report.
    reels.root.removeChildren();
    reels.events.clear();
    const double y = reels.reel(5).get("spinmc").position().y;

    reels.runFrames(300);
    EXPECT_THAT(reels.events, testing::IsEmpty());
    EXPECT_EQ(reels.reel(5).get("spinmc").position().y, y);
}

} // namespace
} // namespace zingaroo
