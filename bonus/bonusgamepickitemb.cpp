/*
 * Runs the pick game: prepare() shuffles the faces and arms the items, and each tap shows a face,
 * awards a prize and uses up a pick. The prize is drawn at the tap, not when the items are set up.
 * After the last pick the remaining items are labelled too, and the result frame follows.
 */
#include "bonus/bonusgamepickitemb.h"

namespace zingaroo {

void bonusgamepickitemb::prepare() {
    // Not every order is equally likely, which is harmless: the faces have no bearing on the prizes.
    for (int& face : myNums)
        std::swap(face, myNums[std::lround(random_.next() * (itemCount - 1))]);

    for (int number = 1; number <= itemCount; ++number) {
        Clip& closed = item(number);
        closed.gotoAndStop(1);
        closed.handCursor = true;
        closed.onTap = [this, number] { itemPickFunction(number); };
    }
    txtprizemessage.setText("Click on a symbol below to reveal \nyour prize!");
}

void bonusgamepickitemb::itemPickFunction(int pick) {
    item(pick).get<Clip>("vsymbol").gotoAndPlay(2);
    item(pick).gotoAndStop(myNums[pick - 1]);
    // Disarms the item, so that it is picked once at most.
    takeOutOfPlay(pick);
    _root.soundPrize();
    award(randomprize(), pick);
    if (--picksleft <= 0) {
        showMissedPrizes();
        finish();
    }
}

void bonusgamepickitemb::showMissedPrizes() {
    for (int number = 1; number <= itemCount; ++number) {
        // Picked items have their label from award(). The others get a fresh draw that is shown
        // but never added to the total.
        if (!find(numbered("p", number)))
            addLabel(_root.get_noprizetext(), randomprize(), number);
    }
}

void bonusgamepickitemb::showResult() {
    txtprizemessage.setText(resultMessage());
    // Items that were not picked are still armed until here, and a tap on one would award a prize
    // after the total was shown.
    for (int number = 1; number <= itemCount; ++number)
        takeOutOfPlay(number);
}

void bonusgamepickitemb::takeOutOfPlay(int itemNumber) {
    item(itemNumber).handCursor = false;
    item(itemNumber).onTap = nullptr;
}

Prize bonusgamepickitemb::randomprize() const {
    return draw(pickGameFactor(_root.stakes().betValueCalculated));
}

} // namespace zingaroo
