#pragma once

#include "hud/credits.h"
#include "runtime/display/library.h"
#include "runtime/display/text_field.h"
#include "runtime/time/timers.h"

namespace zingaroo {

/// A banner that counts a win up from 0, in about half of its timeline, and goes away by itself at the end of it.
/// The six families differ only in their art.
class WinDialogClip final : public LibraryClip {
public:
    WinDialogClip(const ArtSource& source, std::string_view family);

    /// Starts over if it is showing already.
    void show(Credits amount);
    void rest() { gotoAndStop(1); }

private:
    void dialogCounter();
    void countOneStep();

    TextField& winvaluetxt = get<TextField>("winvaluetxt");
    Credits winvalue = 0; ///< What is still to be counted.
    Credits interval = 0; ///< What each display frame adds; 0 for all at once.
    FrameCallback counter_;
};

} // namespace zingaroo
