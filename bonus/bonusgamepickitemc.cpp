/*
 * Runs the match-pairs game on two layers: the items hold the random faces, and covers laid over
 * them in the parent container take the taps. Two taps make a try. A match is paid at once and a
 * miss stays in view for a moment, and both end in endit(), which decides whether play goes on.
 */
#include "bonus/bonusgamepickitemc.h"

#include "reels/symbols.h"
#include "runtime/display/stage.h"

#include <utility>

namespace zingaroo {
namespace {

constexpr double lookSeconds = 1;

} // namespace

bonusgamepickitemc::bonusgamepickitemc(const ArtSource& source, BonusGameHost& root, Random& random)
    : BonusGame(source, "bonusgamepickitemc", root, random), look_(source.stage.scheduler()) {}

void bonusgamepickitemc::prepare() {
    for (int card = 1; card <= cardCount; ++card) {
        // A cover belongs to the parent, not to this clip, so it would outlast the game if
        // clearAway() did not remove it.
        Clip& back = parent()->addChild(myCardDisplay.emplace_back(_root.get_pickItemDisplay()));
        back.setName(numbered("cover", card));
        back.setPosition(item(card).position());
        back.setScale(item(card).scale().x, item(card).scale().y);
        back.handCursor = true;
        back.onTap = [this, card] { itemPickFunction(card); };
        item(card).gotoAndStop(random_.randomRange(1, totalsymbols));
    }
    updatemessage();
}

void bonusgamepickitemc::itemPickFunction(int card) {
    // Covers stay armed during play, so this check is what keeps a third card from being turned
    // while a miss is in view.
    if (!inPlay() || look_.pending())
        return;
    cover(card).setVisible(false);
    // Reads the first card and empties selectA in one step, so the tap after a full try starts a
    // new one.
    const std::optional<int> first = std::exchange(selectA, std::nullopt);
    if (!first)
        selectA = card;
    else if (item(*first).currentFrame() == item(card).currentFrame())
        randomprize(card);
    else
        wait(*first, card);
}

void bonusgamepickitemc::randomprize(int pick) {
    _root.soundPrize();
    // Seven pairs take this from 15 down to 1, and a single card left over cannot make a pair.
    openpicks -= 2;
    award(draw(matchGameFactor(_root.stakes().level)), pick);
    endit();
}

void bonusgamepickitemc::wait(int first, int second) {
    txtprizemessage.setText("No match! Try again!");
    look_.schedule(lookSeconds, [this, first, second] {
        cover(first).setVisible(true);
        cover(second).setVisible(true);
        // The life is taken after the look, so that the last miss is seen in full before the game
        // closes.
        --picksleft;
        endit();
    });
}

/// Closes a try, and the game too if no life or no pair is left.
void bonusgamepickitemc::endit() {
    if (picksleft <= 0 || openpicks <= 1)
        finish();
    // Must follow finish(), because the text depends on whether the clip is still on the play
    // frame.
    updatemessage();
}

void bonusgamepickitemc::updatemessage() {
    txtprizemessage.setText(inPlay()
                                ? numbered("Click on a symbol below to reveal \nyour prize! Lives left: ", picksleft)
                                : resultMessage() + " Click Continue!");
}

void bonusgamepickitemc::showResult() {
    for (const auto& back : myCardDisplay)
        back->setVisible(false);
}

void bonusgamepickitemc::clearAway() {
    for (const auto& back : std::exchange(myCardDisplay, {}))
        parent()->removeChild(*back);
}

} // namespace zingaroo
