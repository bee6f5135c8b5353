#pragma once

#include "runtime/display/library.h"

namespace zingaroo {

enum class BonusKind {
    pickitem,   ///< The pick game.
    fiftyfifty, ///< The match-pairs game.
};

struct BonusStart {
    BonusKind game = BonusKind::pickitem;
    int v = 0; ///< Picks or lives.
};

/// What the bonus entry needs of its machine.
class BonusEntryHost {
public:
    virtual ~BonusEntryHost() = default;

    /// Locks the panel and holds automatic spins back.
    virtual void holdPlay() = 0;
    /// Sends the blink cycle to rest and stills every symbol.
    virtual void restWinDisplay() = 0;
    /// Makes the game, starts it in the panel's place and hides the reels.
    virtual void openGame(const BonusStart& start) = 0;
};

/// The lead-in from a bonus trigger to its game: 51 display frames in which the last spin's win stays on show.
class enterbonusmclibrary final : public LibraryClip {
public:
    enterbonusmclibrary(const ArtSource& source, BonusEntryHost& root) : LibraryClip(source, "enterbonusmclibrary") {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(2, [&root] { root.holdPlay(); });
        addFrameScript(51, [&root] { root.restWinDisplay(); });
        addFrameScript(53, [this, &root] { root.openGame(start_); });
    }

    /// During a lead-in it begins anew, and only the later game is made.
    void enter(const BonusStart& start) {
        start_ = start;
        gotoAndPlay(2);
    }

private:
    BonusStart start_;
};

} // namespace zingaroo
