#include "engine/machine/bonus_round.h"

#include "engine/machine/account_link.h"
#include "engine/machine/boosts.h"
#include "engine/machine/hud_lock.h"
#include "engine/machine/spin_cycle.h"
#include "engine/machine/win_show.h"

namespace zingaroo {

void BonusRound::activatebonus(const BonusStart& start) {
    if (bonus_game_pick_item || machine_.spinCycle.reelsTurning()) {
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

void BonusRound::enter(const BonusStart& start) {
    inbonus_ = true;
    machine_.display.selected_info_page_rules->close();
    machine_.display.enterbonus->enter(start);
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
    bonus_game_pick_item->setName("bonus_game_pick_item");
    display.mcWrapper->addChild(bonus_game_pick_item).start(start.v);
    display.mcWrapper->swapChildren(*bonus_game_pick_item, *display.selectableHudOptions);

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
    machine_.balance.setWinValue(total);
    machine_.balance.setCreditValue(machine_.balance.creditValue() + total);
    // The small panel has a balance of its own besides the top bar's.
    machine_.display.selectableHudOptions->txtcredits.setNumber(machine_.balance.creditValue());
}

void BonusRound::goto_reels_again() {
    MachineDisplay& display = machine_.display;
    // Over before the settlement, whose report may start the next bonus.
    inbonus_ = false;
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
