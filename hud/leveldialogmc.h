#pragma once

#include "runtime/display/library.h"

namespace zingaroo {

/// The level-up dialog. It rests on one of three views; the machine serves its buttons.
class leveldialogmc final : public LibraryClip {
public:
    /// The unlocked-machine view, with PLAY NOW!, comes up to this level; above it the dialog only congratulates.
    static constexpr int lastLevelWithOffer = 16;

    /// `level` gives the player's level at the moment it is asked.
    leveldialogmc(const ArtSource& source, std::function<int()> level);

    /// Goes to the first view, with these values.
    void showLevelUp(int level, std::string_view text);
    /// Goes on to offer the machine just unlocked, or above level 16 only to congratulate.
    void showUnlockedMachine() { gotoAndStop(72); }

private:
    enum class View { LevelUp, UnlockedMachine, Empty };

    void setView(View view);
};

} // namespace zingaroo
