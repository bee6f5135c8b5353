#pragma once

#include "runtime/display/library.h"

namespace zingaroo {

/// The glow over one row of a reel, which sweeps across a scatter that has landed and then stays lit.
class glass_shine_mc final : public LibraryClip {
public:
    explicit glass_shine_mc(const ArtSource& source) : LibraryClip(source, "glass_shine_mc") {
        setVisible(false);
        addFrameScript(2, [this] { setVisible(true); });
        addFrameScript(12, [this] { stop(); });
    }

    void shine() { gotoAndPlay(2); }
    void goOut() { gotoAndStop("z"); }

private:
    void addedToDisplay() override { goOut(); }
};

} // namespace zingaroo
