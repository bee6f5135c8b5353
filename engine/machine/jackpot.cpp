/*
 * Holds the growing jackpot and pays it out; each change goes through one setter, so the number on
 * screen follows the stored one.
 */
#include "engine/machine/jackpot.h"

namespace zingaroo {

void Jackpot::setUp() {
    display_.closeOnTap(display_.jackpotdialog, "okaybtn");
    display_.closeOnTap(display_.jackpotdialog, "closebtn");
}

void Jackpot::seed() {
    set(calcProJackpot(context_.vars.levelOrFirst()));
}

// The quarter is rounded before the boost applies: a bet of 10 at 3 adds 13 / 4 = 3, times 3, so
// 9.
void Jackpot::grow(Credits bet, int multiplier) {
    set(proscoreValue + (bet + 3) / 4 * multiplier);
}

Credits Jackpot::w5w7() {
    // Kept aside because seed() overwrites the value before it is returned.
    const Credits won = proscoreValue;
    sound_.play(display_.factories.get_gojackpot());
    display_.jackpotdialog->get<TextField>("jackpotvalue").setNumber(won);
    display_.setVisible(display_.jackpotdialog, true);
    winShow_.playCoinDrop();
    seed();
    context_._parent.jackPot();
    return won;
}

void Jackpot::set(Credits value) {
    proscoreValue = value;
    display_.jackpotText().setNumber(value);
}

} // namespace zingaroo
