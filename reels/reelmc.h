#pragma once

#include "reels/glass_shine_mc.h"
#include "reels/symbols.h"
#include "runtime/device/random.h"
#include "runtime/time/tween_timeline.h"

#include <optional>

namespace zingaroo {

/// What a reel needs of its machine. Reels are numbered 1 to 5.
class ReelHost {
public:
    virtual ~ReelHost() = default;

    /// Draws the stops that the reel lands on next.
    virtual ReelStops getspin(int reel) = 0;
    virtual bool spinsFast() const = 0;
    /// Asks the machine's sound clip for "spinstart".
    virtual void soundSpinStart() = 0;
    /// The extra cycles owed to a reel, which the reels write and consume among themselves.
    virtual int& cycleadd(int reel) = 0;
    /// Called when the reel lands, before its recoil.
    virtual void reelDone(int reel) = 0;
    /// Called once per spin, when the last reel has settled.
    virtual void endspin() = 0;

    virtual Sound get_spinstartbump() const = 0;
    virtual Sound get_stoptwo() const = 0;
};

/// One reel: a window on a strip of four symbol slots. It spins by sliding the strip down one row over and over,
/// passing each symbol on to the slot below in between.
///
/// It takes its number from its instance name, "reel1" to "reel5", when it first comes on the display, and cannot
/// spin again once it has left it.
class reelmc final : public LibraryClip {
public:
    reelmc(const ArtSource& source, ReelHost& root, Random& random);

    /// Shows the machine's first draw.
    void initReelSymbols(const ReelStops& stops);
    void startspin();
    /// Stops a spin under way on the stops that it drew, at once and without reporting them.
    void land();

    Symbol getTopSymbolNum() const { return slots_[0]->currentFrame(); }
    Symbol getMiddleSymbolNum() const { return slots_[1]->currentFrame(); }
    Symbol getBottomSymbolNum() const { return slots_[2]->currentFrame(); }

    void setTopSymbolAnimOn(bool on) { setAnimOn(*slots_[0], on); }
    void setMiddleSymbolAnimOn(bool on) { setAnimOn(*slots_[1], on); }
    void setBottomSymbolAnimOn(bool on) { setAnimOn(*slots_[2], on); }
    void stillAllSymbols();

private:
    void addedToDisplay() override;
    void removedFromDisplay() override { tl.clear(); }

    void onLabelSpinning();
    void onLabelCycle();
    void onLabelCycleEnd();
    void onLabelDone();

    Symbol cycleSymbols();
    void scrollIn(Symbol symbol);
    void shuffleFeed();
    void lengthenLaterSpins();
    static void setAnimOn(const Clip& slot, bool on);

    ReelHost& _root;
    Random& random_;
    DisplayObject& spinmc;
    std::array<Clip*, 4> slots_; ///< `b0` to `b3`, from the top; the last lies below the window.
    std::array<glass_shine_mc*, 3> glows_;
    TweenTimeline tl;

    int reelNum = 0;
    std::optional<Sound> soundSpinStartBump; ///< Only the last reel has one.
    Sound soundSpinStop;

    ReelStops oldStops_;                              ///< On show, or from the fifth cycle on those to land on.
    ReelStops newStops_;                              ///< Drawn for the spin under way.
    std::array<Symbol, totalsymbols> nextSymbolArr{}; ///< What scrolls by in this spin.
    Symbol leadOffSymbol = 0;                         ///< Where in that the spin begins.
    int cycles = 0;
    int cyclesCountdown = 0;
};

} // namespace zingaroo
