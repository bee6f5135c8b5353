/*
 * Stages a win: present() picks one dialog, adds the coin drop or the wild sound, then shows the
 * amount and cues the line-win sound.
 */
#include "engine/machine/win_show.h"

namespace zingaroo {

void WinShow::setUp() {
    // playCoinDrop() starts from this label, so setUp() has to run before the first win.
    drop_.label("top").moveY(*display_.coindrop, 1300, 3, Ease::Linear);
}

void WinShow::present(const SettledWin& settled, bool hasWildWin) {
    if (settled.win <= 0)
        return;
    // A win of 130 on a bet of 100 gives Good: 520 exceeds 500 but not 600.
    const WinDialog dialog = chooseWinDialog(settled);
    if (comesWithCoinDrop(dialog))
        playCoinDrop();
    else if (dialog == WinDialog::Plain && hasWildWin)
        sound_.playWildSound();
    display_.winDialog(dialog).show(settled.win);
    display_.sound_mc->cue("paylinewin");
}

void WinShow::hideDialogs() {
    for (const auto& dialog : display_.winDialogs)
        dialog->rest();
}

void WinShow::playCoinDrop() {
    Clip& coindrop = *display_.coindrop;
    coindrop.bringToFront();
    coindrop.setVisible(true);
    coindrop.gotoAndPlay(2);
    coindrop.setPosition({0, 0});
    drop_.playFrom("top");
}

} // namespace zingaroo
