#pragma once

#include "runtime/display/library.h"

namespace zingaroo {

/// A clip that shows nothing, rests on frame 1 and, once played, starts a spin on reaching a given frame.
class SpinDelay : public LibraryClip {
protected:
    SpinDelay(const ArtSource& source, std::string_view family, int spinFrame, std::function<void()> spinstart)
        : LibraryClip(source, family) {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(spinFrame, std::move(spinstart));
    }
};

/// The pause between one free spin and the next.
class autospinlibrary final : public SpinDelay {
public:
    autospinlibrary(const ArtSource& source, std::function<void()> spinstart)
        : SpinDelay(source, "autospinlibrary", 21, std::move(spinstart)) {}

    void startDelay() { gotoAndPlay("start"); }
    void cancelDelay() { gotoAndStop(1); }
};

/// Every machine has one, though max bet spins at once and nothing plays it.
class betmaxdelaylibrary final : public SpinDelay {
public:
    betmaxdelaylibrary(const ArtSource& source, std::function<void()> spinstart)
        : SpinDelay(source, "betmaxdelaylibrary", 17, std::move(spinstart)) {}
};

} // namespace zingaroo
