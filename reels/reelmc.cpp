/*
 * Runs one reel of the slot machine from the draw to the end of its recoil. `startspin` draws the
 * stops, mixes the feed and starts a timeline whose callbacks do the rest: `onLabelSpinning` sets
 * a countdown, the stretch from "cycle" repeats until that is down to 1, and the last three cycles
 * bring in the drawn symbols. The slots' current frames are the symbols on show, so scrolling
 * means passing frames on. A reel that lands a bonus scatter prolongs the later ones through the
 * host's `cycleadd` counters.
 */
#include "reels/reelmc.h"

#include "runtime/display/stage.h"

#include <utility>

namespace zingaroo {
namespace {

constexpr int CYCLEBASE_SPINFAST = 10;
constexpr int CYCLEBASE_SPINSLOW = 15;
constexpr int CYCLE_OFFSET = 3;
constexpr double FAST_TIMESCALE = 3;
constexpr double SLOW_TIMESCALE = 1.5;
constexpr double BASE_FRAME_TIME = 0.041667;

constexpr Rect window = {0, 0, 130, 339};
constexpr double slotPitch = 110;
constexpr double windUpY = -127.95;
constexpr double recoilY = -17;

NestedClasses glowsOf(const ArtSource& source) {
    return [&source](std::string_view family) {
        return family == "glass_shine_mc" ? std::make_shared<glass_shine_mc>(source) : nullptr;
    };
}

} // namespace

reelmc::reelmc(const ArtSource& source, ReelHost& root, Random& random)
    : LibraryClip(source, "reelmc", glowsOf(source)), _root(root), random_(random),
      spinmc(get("spinmc")), slots_{&get<Clip>("b0"), &get<Clip>("b1"), &get<Clip>("b2"), &get<Clip>("b3")},
      glows_{&get<glass_shine_mc>("glow1"), &get<glass_shine_mc>("glow2"), &get<glass_shine_mc>("glow3")},
      tl(source.stage.scheduler()) {
    stopAllClips();
}

void reelmc::addedToDisplay() {
    if (reelNum != 0)
        return;
    reelNum = std::stoi(name().substr(std::string_view("reel").size()));
    if (reelNum == totalreels)
        soundSpinStartBump = _root.get_spinstartbump();
    soundSpinStop = _root.get_stoptwo();

    // `onLabelCycle` has to come before the four-frame move, since it puts the strip at -110 for
    // that move to bring down to 0.
    tl.label("spinning")
        .call([this] { onLabelSpinning(); })
        .moveY(spinmc, windUpY, 5 * BASE_FRAME_TIME)
        .moveY(spinmc, 0, 5 * BASE_FRAME_TIME, Ease::Linear)
        .label("cycle")
        // Moves nothing: it keeps a cycle's start apart from the moment at which the reels to the left land.
        .moveY(spinmc, 0, 0.001, Ease::Linear)
        .call([this] { onLabelCycle(); })
        .moveY(spinmc, 0, 4 * BASE_FRAME_TIME, Ease::Linear)
        .call([this] { onLabelCycleEnd(); })
        .moveY(spinmc, recoilY, 2 * BASE_FRAME_TIME)
        .moveY(spinmc, 0, 4 * BASE_FRAME_TIME)
        .call([this] { onLabelDone(); });
    setScrollWindow(window);
}

void reelmc::initReelSymbols(const ReelStops& stops) {
    oldStops_ = stops;
    slots_[0]->gotoAndStop(stops.a);
    slots_[1]->gotoAndStop(stops.b);
    slots_[2]->gotoAndStop(stops.c);
    slots_[3]->gotoAndStop(stops.d);
}

void reelmc::stillAllSymbols() {
    setTopSymbolAnimOn(false);
    setMiddleSymbolAnimOn(false);
    setBottomSymbolAnimOn(false);
}

void reelmc::startspin() {
    stillAllSymbols();
    _root.soundSpinStart();
    // The draw must precede the shuffle, which reads its hidden stop.
    newStops_ = _root.getspin(reelNum);
    shuffleFeed();
    tl.setTimeScale(_root.spinsFast() ? FAST_TIMESCALE : SLOW_TIMESCALE);
    tl.playFrom("spinning");
}

void reelmc::land() {
    tl.pause();
    // A spin cut short may leave the strip between two rows, but the slots are filled for a strip
    // at rest.
    spinmc.setY(0);
    initReelSymbols(newStops_);
}

/// Every symbol once, in a random order but for the hidden stop, which comes last.
void reelmc::shuffleFeed() {
    // With 4 as the hidden stop this gives 1, 2, 3, 5, 6, 7, 8, 9; the swaps then stay within
    // these eight places.
    for (int i = 0; i < totalsymbols - 1; ++i)
        nextSymbolArr[i] = i + 1 < newStops_.d ? i + 1 : i + 2;
    for (int i = totalsymbols - 2; i > 0; --i)
        std::swap(nextSymbolArr[i], nextSymbolArr[random_.randomRange(0, i)]);
    nextSymbolArr.back() = newStops_.d;
}

void reelmc::onLabelSpinning() {
    for (glass_shine_mc* glow : glows_)
        glow->goOut();
    cycles = 0;
    // Reel 1 spinning fast starts at 13 and runs 12 cycles, as the one that counts down to 1 is
    // the last.
    cyclesCountdown = (_root.spinsFast() ? CYCLEBASE_SPINFAST : CYCLEBASE_SPINSLOW) + CYCLE_OFFSET * reelNum;
    leadOffSymbol = oldStops_.d;
    scrollIn(leadOffSymbol);
    if (soundSpinStartBump)
        stage().audio().play(*soundSpinStartBump);
}

void reelmc::onLabelCycle() {
    scrollIn(cycleSymbols());
}

/// Counts one cycle and gives the symbol that it brings.
Symbol reelmc::cycleSymbols() {
    // Taking the extra cycles resets their counter, so they count once. If reel 2 stands at 4 when
    // reel 1 lands, it goes to 4 + 15 - 1 = 18, not to 3, where its final symbols would begin.
    cyclesCountdown += std::exchange(_root.cycleadd(reelNum), 0) - 1;
    // Even the shortest countdown, 13, is only down to 8 by now, so the cases below read the new
    // stops.
    if (++cycles == 5)
        oldStops_ = newStops_;
    // The bottom row comes first, because each later symbol pushes it one slot further down.
    switch (cyclesCountdown) {
    case 3: return oldStops_.c;
    case 2: return oldStops_.b;
    case 1: return oldStops_.a;
    default: return nextSymbolArr[(leadOffSymbol + cycles) % totalsymbols];
    }
}

/// Lifts the strip by one row and passes every symbol down one slot, which leaves the picture as it was.
void reelmc::scrollIn(Symbol symbol) {
    spinmc.setY(-slotPitch);
    // Slots showing 1, 2, 3, 4 that take in a 5 end as 5, 1, 2, 3, and the 4 drops out.
    for (Clip* slot : slots_) {
        const Symbol passedOn = slot->currentFrame();
        slot->gotoAndStop(symbol);
        symbol = passedOn;
    }
}

void reelmc::onLabelCycleEnd() {
    if (cyclesCountdown > 1) {
        tl.playFrom("cycle");
        return;
    }
    stage().audio().play(soundSpinStop);
    // From the fourth reel on, a first bonus scatter can no longer become one of three.
    if (reelNum <= 3 && oldStops_.shows(bonusScatter))
        lengthenLaterSpins();
    _root.reelDone(reelNum);
}

void reelmc::lengthenLaterSpins() {
    for (int later = reelNum + 1; later <= totalreels; ++later)
        _root.cycleadd(later) = 10 + 5 * (later - reelNum);
}

void reelmc::onLabelDone() {
    if (reelNum == totalreels) {
        tl.pause();
        _root.endspin();
        return;
    }
    for (const Symbol scatter : scattersymbols) {
        // An absent scatter has the row 'z', which would index far outside the three glows; row
        // 'b' gives 1, hence `glow2`.
        if (oldStops_.shows(scatter))
            glows_[oldStops_.rowOf(scatter) - 'a']->shine();
    }
}

void reelmc::setAnimOn(const Clip& slot, bool on) {
    for (const auto& child : slot.children()) {
        if (child->present() && child->name() == "vsymbol")
            dynamic_cast<Clip&>(*child).gotoAndStop(on ? 2 : 1);
    }
}

} // namespace zingaroo
