/*
 * Drives the course that both bonus games share, by frame scripts: start() leaves frame 1,
 * prepare() sets the game up on frame 4, and finish() jumps to frame 5 for the result. A prize
 * goes from draw() to award(), which adds credits to a running total and hands boosts to the host.
 */
#include "bonus/bonus_game.h"

namespace zingaroo {

BonusGame::BonusGame(const ArtSource& source, std::string_view family, BonusGameHost& root, Random& random)
    : LibraryClip(source, family), _root(root), random_(random) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(playFrame, [this] {
        stop();
        _root.hideHud();
        prepare();
    });
    addFrameScript(resultFrame, [this] { onFrame5(); });
}

void BonusGame::start(int v) {
    // Set before the clip moves, since prepare() may write the count into its prompt.
    picksleft = v;
    gotoAndPlay(2);
}

Prize BonusGame::draw(double factor) const {
    const BonusGameHost::Stakes stakes = _root.stakes();
    return drawPrize(random_, stakes.plus, {factor, stakes.activeboostValue});
}

void BonusGame::award(const Prize& prize, int itemNumber) {
    addLabel(_root.get_prizetext(), prize, itemNumber);
    if (const auto* credits = std::get_if<Credits>(&prize)) {
        collectvar += *credits;
    } else {
        const BoostKind kind = std::get<BoostKind>(prize);
        ++boostsWon[kind];
        _root.gotBoost(kind);
    }
}

void BonusGame::addLabel(const std::shared_ptr<Clip>& label, const Prize& prize, int itemNumber) {
    // The name, such as p3 for item 3, lets a game find out later whether an item has its label.
    label->setName(numbered("p", itemNumber));
    label->get<TextField>("txtprize").setText(prizeText(prize));
    label->setPosition(item(itemNumber).position());
    label->setScale(item(itemNumber).scale().x, item(itemNumber).scale().y);
    addChild(label);
}

std::string BonusGame::resultMessage() const {
    return "You won " + winningsText(collectvar, boostsWon) + "!";
}

void BonusGame::onFrame5() {
    showResult();
    // Credits alone are passed on, as award() has granted each boost already.
    _root.showBonusTotal(collectvar);

    auto& continueButton = get<Container>("btn_backtoreels");
    continueButton.get<TextField>("labelTitle").setText("Continue");
    continueButton.onTap = [this] {
        // Comes first, because the host removes the game in the next call.
        clearAway();
        _root.goto_reels_again();
    };
}

} // namespace zingaroo
