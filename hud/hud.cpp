/*
 * Fills the panel's read-outs and switches its controls between states. The machine's values are
 * fetched through a callback when the timeline reaches frame 3, where it stops; after that,
 * changes show only when written from outside.
 */
#include "hud/hud.h"

namespace zingaroo {

hud::hud(const ArtSource& source, std::string_view family, Source readOuts) : LibraryClip(source, family) {
    // Hidden from the start as well, or it would flash up for the two frames before the panel rests.
    fspinning.setVisible(false);
    addFrameScript(1, [this] {
        boostInfo.setTouchable(false);
        spinSpeed.setTouchable(false);
    });
    addFrameScript(3, [this, readOuts = std::move(readOuts)] {
        stop();
        const HudReadOuts values = readOuts();
        showBet(values.bet);
        txtcredits.setNumber(values.creditValue);
        txtwin.setNumber(values.winValue);
        fspinning.setVisible(false);
    });
}

void hud::showBet(const BetReadOut& bet) {
    txtcoins.setNumber(bet.coins);
    txtpaylines.setText(std::to_string(bet.lines) + "/" + std::to_string(bet.linesUnlocked));
    // Widened to 64 bits before the multiplication, so that the product cannot overflow an int. 5
    // coins on 20 lines show 100.
    txtbet.setNumber(Credits{bet.coins} * bet.lines);
}

void hud::setLocked(bool locked) {
    for (Button* button : {&spin_btn, &betmax_btn, &paytable_btn, &paylineup_btn, &paylinedown_btn, &betup_btn,
                           &betdown_btn, &boosts_btn, &timerbtn}) {
        button->setTouchable(!locked);
        button->setEnabled(!locked);
    }
}

// Changes visibility only; whether the buttons react stays with setLocked.
void hud::showFreeSpinMarker(bool show) {
    fspinning.setVisible(show);
    betmax_btn.setVisible(!show);
    spin_btn.setVisible(!show);
    spinSpeed.setVisible(!show);
    boostInfo.setVisible(!show);
}

} // namespace zingaroo
