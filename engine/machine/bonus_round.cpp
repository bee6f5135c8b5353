#include "engine/machine/bonus_round.h"

#include "engine/machine/account_link.h"
#include "engine/machine/boosts.h"
#include "engine/machine/hud_lock.h"
#include "engine/machine/spin_cycle.h"
#include "engine/machine/win_show.h"

#include <algorithm>

namespace zingaroo {
namespace {

/// A tenth of the lead-in's 1.7 s.
constexpr double foresightDelay = 0.1;

/// Makes `upper` the upper one of two siblings.
void keepAbove(const std::shared_ptr<DisplayObject>& upper, const std::shared_ptr<DisplayObject>& lower) {
    Container& parent = *upper->parent();
    if (std::ranges::find(parent.children(), upper) < std::ranges::find(parent.children(), lower))
        parent.swapChildren(*upper, *lower);
}

} // namespace

void BonusRound::activatebonus(const BonusStart& start) {
    if (inbonus_ || machine_.spinCycle.reelsTurning()) {
        waiting_.push_back(start);
        return;
    }
    enter(start);
    machine_.winShow.hideDialogs();
}

void BonusRound::startWaitingBonus() {
    if (inbonus_ || waiting_.empty())
        return;
    enter(waiting_.front());
    waiting_.pop_front();
}

void BonusRound::giveUp() {
    waiting_.clear();
    if (!bonus_game_pick_item || std::exchange(givenUp_, true))
        return;
    // A report of nothing would only keep a closing game waiting on the server.
    if (const Credits shown = bonus_game_pick_item->creditsWon(); shown > 0)
        machine_.account.spinbtnclick(0, shown);
}

void BonusRound::enter(const BonusStart& start) {
    inbonus_ = true;
    // The game takes the screen, which a store left open would hide: one opened while the reels turned, or before the
    // reply that brought a level-up.
    machine_.display.closeStores();
    machine_.boosts.closePanel();
    machine_.display.selected_info_page_rules->close();
    machine_.display.enterbonus->enter(start);
    // The lead-in lasts long enough for the game's art to be rasterised meanwhile, which would otherwise hold up the
    // frame that brings the game. It is made a few frames in, not in the frame that settles the spin.
    foresight_.schedule(foresightDelay, [this, game = start.game] { foresee(game); });
}

void BonusRound::foresee(BonusKind game) {
    // Held until the game is over, since the match game's covers come two frames after it.
    const MachineDisplay& display = machine_.display;
    foreseen_ = game == BonusKind::fiftyfifty
                    ? display.factories.foresee({"bonusgamepickitemc", "pickItemDisplay"}, *display.mcWrapper)
                    : display.factories.foresee({"bonusgamepickitemb"}, *display.mcWrapper);
}

void BonusRound::holdPlay() {
    machine_.lock.disableAll(machine_.spinCycle.freeSpinsLeft());
    machine_.display.autospin->stop();
}

void BonusRound::restWinDisplay() {
    machine_.display.pblinkmc->rest();
    for (int reel = 1; reel <= totalreels; ++reel)
        machine_.display.reel(reel).stillAllSymbols();
}

void BonusRound::openGame(const BonusStart& start) {
    MachineDisplay& display = machine_.display;
    if (start.game == BonusKind::fiftyfifty)
        bonus_game_pick_item = display.factories.get_bonusgamepickitemc(*this, context_.device.random);
    else
        bonus_game_pick_item = display.factories.get_bonusgamepickitem(*this, context_.device.random);
    if (start.game != BonusKind::fiftyfifty)
        bonus_game_pick_item->get<TextField>("hinttxt").setText(numbered("Pick any ", start.v, ". Every pick wins!"));
    bonus_game_pick_item->setName("bonus_game_pick_item");
    display.mcWrapper->addChild(bonus_game_pick_item).start(start.v);
    display.mcWrapper->swapChildren(*bonus_game_pick_item, *display.selectableHudOptions);
    // An open page would otherwise lie between the cards and their covers, hiding the faces and its own buttons.
    if (start.game == BonusKind::fiftyfifty)
        keepAbove(bonus_game_pick_item, display.selected_info_page_rules);

    // The jackpot meter and the large HUD's home button lie in the holder and go with it.
    display.selected_reels_holder->setVisible(false);
    if (!display.complexHud)
        display.tophudmc->setVisible(false);
}

BonusGameHost::Stakes BonusRound::stakes() const {
    return {machine_.spinCycle.betValueCalculated(), context_.vars.levelOrFirst(), machine_.boosts.activeboostValue(),
            context_.vars.plus};
}

void BonusRound::hideHud() {
    machine_.display.bar().setVisible(false);
    machine_.display.selectableHudOptions->setVisible(false);
}

void BonusRound::soundPrize() {
    machine_.display.sound_mc->gotoAndPlay("paylinewin");
}

void BonusRound::gotBoost(BoostKind kind) {
    machine_.account.bonusCollect(kind, 1);
}

void BonusRound::showBonusTotal(Credits total) {
    machine_.balance.addBonusTotal(total);
}

void BonusRound::goto_reels_again() {
    MachineDisplay& display = machine_.display;
    // Over before the settlement, whose report may start the next bonus.
    inbonus_ = false;
    foresight_.cancel();
    foreseen_.clear();
    display.mcWrapper->removeChild(*std::exchange(bonus_game_pick_item, nullptr));
    display.selected_reels_holder->setVisible(true);
    display.selectableHudOptions->setVisible(true);
    display.bar().setVisible(true);
    machine_.spinCycle.settleBonus();
}

std::shared_ptr<Clip> BonusRound::get_prizetext() const {
    return machine_.display.factories.get_prizetext();
}

std::shared_ptr<Clip> BonusRound::get_noprizetext() const {
    return machine_.display.factories.get_noprizetext();
}

std::shared_ptr<Clip> BonusRound::get_pickItemDisplay() const {
    return machine_.display.factories.get_pickItemDisplay();
}

} // namespace zingaroo
