#pragma once

#include "paylines/paylines_container_runtime.h"

namespace zingaroo {

/// What the blink cycle needs of its machine.
class BlinkHost {
public:
    virtual ~BlinkHost() = default;

    virtual paylines_container_runtime& paylines_container() const = 0;
    /// Switches the win animation of the symbol in row 'a', 'b' or 'c' of reel 1 to 5.
    virtual void setSymbolAnimOn(int reel, char row, bool on) = 0;
    virtual bool isClosing() const = 0;
};

/// The blink cycle. It draws nothing itself: it shows a spin's wins on the payline layer and the reels, each for 71
/// display frames, one after another and round again until it is sent to rest.
class pblinkmclibrary final : public LibraryClip {
public:
    pblinkmclibrary(const ArtSource& source, BlinkHost& root);

    /// Needs at least one record.
    void blink() { gotoAndPlay("blink"); }
    /// Hides the lines and the highlighters, but leaves the markers and the symbols' animations as they are.
    void rest() { gotoAndStop(1); }

    WinRecords records;

private:
    void addGuardedScript(int frame, void (pblinkmclibrary::*script)());

    void onFrame1();
    void beginRecord();
    void showLine();
    void showHighlighters();
    void clearHighlighters();
    void endRecord();

    void hideLine();
    void setWinPaylinePattern(bool on);
    const WinRecord& record() const { return records[count]; }
    paylines_container_runtime& layer() const { return _root.paylines_container(); }

    BlinkHost& _root;
    int count = 1; ///< The number of the record on show.
};

} // namespace zingaroo
