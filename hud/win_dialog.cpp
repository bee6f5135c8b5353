#include "hud/win_dialog.h"

#include "runtime/display/stage.h"

namespace zingaroo {

WinDialogClip::WinDialogClip(const ArtSource& source, std::string_view family)
    : LibraryClip(source, family), counter_(source.stage.scheduler(), [this] { countOneStep(); }) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { dialogCounter(); });
}

void WinDialogClip::show(Credits amount) {
    winvalue = amount;
    setVisible(true);
    // By way of frame 1, since a jump to the frame already shown would not restart the count.
    rest();
    gotoAndPlay(2);
}

void WinDialogClip::dialogCounter() {
    winvaluetxt.setNumber(0);
    // The amount over half the frames, halves rounded up.
    interval = (4 * winvalue + totalFrames()) / (2 * Credits{totalFrames()});
    counter_.start();
}

void WinDialogClip::countOneStep() {
    if (winvalue <= 0 || currentFrame() == 1) {
        counter_.stop();
        return;
    }
    const Credits added = interval == 0 ? winvalue : std::min(interval, winvalue);
    winvalue -= added;
    winvaluetxt.setNumber(winvaluetxt.number() + added);
}

} // namespace zingaroo
