// What frames of the real game cost at 1920 x 1080, advancing and painting together, and how that grows with the
// screen. The figure that counts is the real time: the CPU column leaves out the threads that rasterise and paint.

#include "engine/themes.h"
#include "platform/system/stderr_log.h"
#include "platform/window/stage_view.h"
#include "tests/harness/player.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

#include <chrono>
#include <cstring>

namespace zingaroo {
namespace {

constexpr QSize screen(1920, 1080);
// As the game runs.
constexpr int framesPerSecond = 30;

/// Three of a kind on every line, so that the win is a mega win and no four or five of a kind.
constexpr std::string_view megaWinStops = "6661 6661 6661 1234 1234";

void require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error(std::string("a benchmark missed its scene: ") + what);
}

/// A player who has every machine, and whom neither a new level nor an empty purse interrupts; or else a beginner
/// whom the next win takes to level 2.
class Veteran : public harness::Player {
public:
    explicit Veteran(QSize size = screen, bool beginner = false)
        : Player({.size = {size.width(), size.height()}}), size_(size) {
        if (beginner)
            startLocal({{"xp", 9}, {"credits", 1'000'000}});
        else
            startLocal({{"l", 60}, {"nl", 1'000'000'000}, {"credits", 1'000'000}});
    }

    /// Tells whether the picture changed.
    bool showFrame() {
        runFrames(1);
        return !painter_.paint(size_).empty();
    }

    /// Lets the painting threads make all that was ordered ahead, as the frames of a second would.
    void finishAhead() { painter_.finishAhead(); }

    /// Brings the picture up to date, so that the next frame bears only its own changes.
    void catchUp() { painter_.paint(size_); }

    /// Shows the screen for a second, as a player who has just come to it sees it, and then lets the art that waits
    /// its turn on that screen be rasterised before going on.
    void lookAround() {
        for (int frame = 0; frame < framesPerSecond; ++frame)
            showFrame();
        finishAhead();
        catchUp();
    }

private:
    QSize size_;
    platform::Painter painter_{stage()};
};

/// The same player, whose frames are painted onto a window's own pixels, as the program paints them.
class WindowedVeteran : public Veteran {
public:
    WindowedVeteran() {
        window_.resize(screen);
        window_.show();
        QCoreApplication::processEvents();
        if (!window_.isExposed())
            throw std::runtime_error("a benchmark has no window to paint on");
    }

    bool showFrame() {
        const std::uint64_t before = stage().root().revision();
        runFrames(1);
        view_.present();
        return stage().root().revision() != before;
    }

    void catchUp() { view_.present(); }

private:
    QWindow window_;
    platform::StderrLog log_;
    platform::StageView view_{stage(), window_, log_};
};

/// Times rounds of `frames` frames. Untimed are `prepare` before each round and a first round, which rasterises what
/// is seen for the first time. After every frame `isTheScene` is told whether the picture changed, and must agree.
template <class Player, class Prepare, class Check>
void timeRounds(benchmark::State& state, Player& player, int frames, Prepare prepare, Check isTheScene) {
    const auto beginRound = [&] {
        prepare();
        player.catchUp();
    };
    const auto playRound = [&] {
        for (int frame = 0; frame < frames; ++frame)
            require(isTheScene(player.showFrame()), "a frame was not of its kind");
    };
    beginRound();
    playRound();
    while (state.KeepRunningBatch(frames)) {
        state.PauseTiming();
        beginRound();
        state.ResumeTiming();
        playRound();
    }
}

void FrameCopy(benchmark::State& state) {
    const std::vector<QRgb> from(std::size_t{screen.width()} * screen.height(), 0xFF123456);
    std::vector<QRgb> to(from.size());
    for ([[maybe_unused]] const auto iteration : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(QRgb));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

template <class Player>
void spinning(benchmark::State& state, Player& player) {
    constexpr int framesBeforeFirstLanding = 60;
    player.openMachine();
    const slotmachine& machine = *player.vars().embedSWF;
    const auto startSpin = [&] {
        player.runUntil([&] { return !machine.reelsTurning(); });
        player.closeMachineDialogs();
        player.stops.script.push_back(harness::parseStops(harness::losingStops));
        player.press("embedSWF.spin_btn");
        player.runFrames(1);
        player.takeEvents();
    };
    const auto fiveTurn = [&](bool changed) {
        const auto isLanding = [](const harness::Event& event) { return event.value.starts_with("stop"); };
        return changed && machine.reelsTurning() && std::ranges::none_of(player.events, isLanding);
    };
    timeRounds(state, player, framesBeforeFirstLanding, startSpin, fiveTurn);
}

void busiest(benchmark::State& state, QSize size) {
    // The whole life of the dialog: it pops in, stands and fades.
    constexpr int dialogFrames = 57;
    Veteran player(size);
    player.openMachine();
    const auto clip = [&](const char* path) -> const Clip& { return dynamic_cast<Clip&>(*player.find(path)); };
    const std::array shows = {&clip("embedSWF.pblinkmc"), &clip("embedSWF.megawindialog"), &clip("embedSWF.coindrop")};
    const auto win = [&] {
        player.wait(2);
        player.closeMachineDialogs();
        player.spin(megaWinStops, "embedSWF.betmax_btn");
    };
    const auto allPlay = [&](bool changed) {
        return changed && std::ranges::all_of(shows, [](const Clip* show) { return show->shown() && show->playing(); });
    };
    timeRounds(state, player, dialogFrames, win, allPlay);
}

void FrameSpinning(benchmark::State& state) {
    Veteran player;
    spinning(state, player);
}

/// As far as the window's pixels, which are what the screen shows.
void FrameSpinningOntoWindow(benchmark::State& state) {
    WindowedVeteran player;
    spinning(state, player);
}

void FrameBusiest(benchmark::State& state) {
    busiest(state, screen);
}

/// The screen of 16 : 9 that is `state.range(0)` pixels high.
QSize sizeOf(const benchmark::State& state) {
    const auto height = static_cast<int>(state.range(0));
    return {height * 16 / 9, height};
}

/// What a frame costs for each million of the screen's pixels, which stays level while the cost grows with the pixels.
void countPerMegapixel(benchmark::State& state, QSize size) {
    const double megapixels = 1e-6 * size.width() * size.height();
    state.counters["PerMegapixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * megapixels,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// At a quarter of the pixels of the usual screen, at as many and at four times as many. Setting up at the largest size
/// takes seconds by itself.
void atSeveralSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2)->Arg(540)->Arg(1080)->Arg(2160);
}

void FrameSpinningBySize(benchmark::State& state) {
    Veteran player(sizeOf(state));
    spinning(state, player);
    countPerMegapixel(state, sizeOf(state));
}

void FrameBusiestBySize(benchmark::State& state) {
    busiest(state, sizeOf(state));
    countPerMegapixel(state, sizeOf(state));
}

void FrameIdle(benchmark::State& state) {
    // The countdowns change the picture once a second. A high frame rate leaves long rounds between their ticks.
    constexpr int framesBetweenTicks = 2'900;
    Veteran player;
    player.openMachine();
    player.application.frameRate = 3'000;
    const auto passTick = [&] {
        const std::uint64_t before = player.stage().root().revision();
        player.runUntil([&] { return player.stage().root().revision() != before; });
    };
    timeRounds(state, player, framesBetweenTicks, passTick, [](bool changed) { return !changed; });
}

/// Each round is a new game that opens all its machines, so that no cache has seen them.
void MachineSetUp(benchmark::State& state) {
    constexpr double nearlyLoadedSeconds = 0.9;
    while (state.KeepRunningBatch(machineCount)) {
        state.PauseTiming();
        {
            Veteran player;
            for (int machine = 1; machine <= machineCount; ++machine) {
                player.press(machine <= machineCount / 2 ? "left" : "right");
                player.press(numbered("slot", machine, "btn"));
                player.wait(nearlyLoadedSeconds);
                player.catchUp();
                require(!player.find("embedSWF"), "the machine was set up early");

                state.ResumeTiming();
                player.runUntil([&] { return player.vars().embedSWF->onDisplay(); });
                player.catchUp();
                state.PauseTiming();

                player.closeMachineDialogs();
                player.press("embedSWF.gohome");
                player.wait(0);
                if (player.canReach("saledialog.closebtn"))
                    player.press("saledialog.closebtn");
            }
        }
        state.ResumeTiming();
    }
}

/// Times the slowest frame of a moment that the game has not seen before. Each round is a new game that `setUp` brings
/// to the moment untimed; then `act` and each frame after it are timed, each by itself, until `over`.
template <class SetUp, class Act, class Over>
void timeFirstSight(benchmark::State& state, SetUp setUp, Act act, Over over) {
    using Clock = std::chrono::steady_clock;
    // Frames that the moment may take beyond those that bring it about, as a dialog that pops in.
    constexpr int framesAfter = 15;
    for ([[maybe_unused]] const auto iteration : state) {
        std::unique_ptr<Veteran> player = setUp();
        player->lookAround();
        Clock::duration slowest{};
        auto start = Clock::now();
        act(*player);
        for (int frame = 0, left = framesAfter; left > 0; ++frame) {
            require(frame < 60 * 30, "the moment never came");
            player->showFrame();
            slowest = std::max(slowest, Clock::now() - start);
            if (over(*player))
                --left;
            start = Clock::now();
        }
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
    }
}

std::unique_ptr<Veteran> inLobby() {
    auto player = std::make_unique<Veteran>();
    player->wait(2);
    return player;
}

std::unique_ptr<Veteran> inMachine(bool beginner = false) {
    auto player = std::make_unique<Veteran>(screen, beginner);
    // The lobby comes first.
    player->lookAround();
    player->openMachine();
    player->closeMachineDialogs();
    player->wait(2);
    return player;
}

auto pressing(std::string path) {
    return [path](Veteran& player) { player.press(path); };
}

auto showing(std::string path) {
    return [path](const Veteran& player) { return player.shown(path); };
}

void FirstLobbyReturn(benchmark::State& state) {
    timeFirstSight(
        state, [] { return inMachine(); }, pressing("embedSWF.gohome"),
        [](const Veteran& player) { return !player.find("embedSWF") && player.shown("slot1btn"); });
}

void FirstPageTurn(benchmark::State& state) {
    timeFirstSight(state, inLobby, pressing("right"), showing("slot9btn"));
}

void FirstLanding(benchmark::State& state) {
    const auto spin = [](Veteran& player) {
        player.stops.script.push_back(harness::parseStops("2134 4156 2136 4561 2345"));
        player.press("embedSWF.spin_btn");
    };
    const auto landed = [](const Veteran& player) { return !player.vars().embedSWF->reelsTurning(); };
    timeFirstSight(
        state, [] { return inMachine(); }, spin, landed);
}

void FirstPickGame(benchmark::State& state) {
    const auto spin = [](Veteran& player) {
        player.stops.script.push_back(harness::parseStops("9231 3941 4591 5611 1321"));
        player.press("embedSWF.spin_btn");
    };
    timeFirstSight(
        state, [] { return inMachine(); }, spin, showing("embedSWF.bonus_game_pick_item.item1"));
}

void FirstMatchGame(benchmark::State& state) {
    // The beginner's win is a level up.
    const auto spin = [](Veteran& player) {
        player.stops.script.push_back(harness::parseStops("2134 4156 2136 4561 2345"));
        player.press("embedSWF.spin_btn");
    };
    timeFirstSight(
        state, [] { return inMachine(true); }, spin,
        [](const Veteran& player) { return player.inMatchGame() && player.shown("embedSWF.cover1"); });
}

void FirstLeaderboard(benchmark::State& state) {
    timeFirstSight(state, inLobby, pressing("gotourney"), showing("trndialog"));
}

void FirstBoostStore(benchmark::State& state) {
    timeFirstSight(
        state, [] { return inMachine(); }, pressing("embedSWF.boosts_btn"), showing("embedSWF.boostHud"));
}

void FirstCoinStore(benchmark::State& state) {
    timeFirstSight(
        state, [] { return inMachine(); }, pressing("embedSWF.buybtn"), showing("embedSWF.buydialog"));
}

/// The slowest frame from the end of "Loading..." until a machine has stood on the screen for a moment. As in the
/// game, the painting threads have had the second of "Loading..." to make what the machine foresees.
void FirstMachinePicture(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int framesLoading = 25;
    constexpr int framesAfter = 15;
    for ([[maybe_unused]] const auto iteration : state) {
        std::unique_ptr<Veteran> player = inLobby();
        player->lookAround();
        player->press("slot1btn");
        for (int frame = 0; frame < framesLoading; ++frame)
            player->showFrame();
        player->finishAhead();
        require(!player->vars().embedSWF->onDisplay(), "the machine was set up early");
        Clock::duration slowest{};
        for (int left = framesAfter; left > 0;) {
            const auto start = Clock::now();
            player->showFrame();
            slowest = std::max(slowest, Clock::now() - start);
            if (player->vars().embedSWF->onDisplay())
                --left;
        }
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
    }
}

/// Each round sets up a new game, which takes seconds.
void firstSight(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);
}

BENCHMARK(FrameCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameSpinning)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameSpinningOntoWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameBusiest)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(MachineSetUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstLobbyReturn)->Apply(firstSight);
BENCHMARK(FirstPageTurn)->Apply(firstSight);
BENCHMARK(FirstLanding)->Apply(firstSight);
BENCHMARK(FirstPickGame)->Apply(firstSight);
BENCHMARK(FirstMatchGame)->Apply(firstSight);
BENCHMARK(FirstMachinePicture)->Apply(firstSight);
BENCHMARK(FirstLeaderboard)->Apply(firstSight);
BENCHMARK(FirstBoostStore)->Apply(firstSight);
BENCHMARK(FirstCoinStore)->Apply(firstSight);
BENCHMARK(FrameSpinningBySize)->Apply(atSeveralSizes);
BENCHMARK(FrameBusiestBySize)->Apply(atSeveralSizes);

} // namespace
} // namespace zingaroo
