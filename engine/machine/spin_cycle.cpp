/*
 * Drives a spin through a fixed chain. A button passes the gate, spincost takes the bet, the reels
 * draw their stops through getspin, and endspin judges the stops, pays and settles. featurecheck
 * then leads on to a waiting bonus, to another free spin after a delay, or back to the player.
 * stops_, credits, realbet and freespinsValue carry the spin from call to call, so the order of
 * the steps matters. settleBonus enters the chain again at featurecheck, with a bonus total in
 * place of line wins.
 */
#include "engine/machine/spin_cycle.h"

#include "engine/machine/account_link.h"
#include "engine/machine/bonus_round.h"
#include "engine/machine/boosts.h"
#include "engine/machine/hud_lock.h"
#include "engine/machine/jackpot.h"
#include "engine/rules/scatters.h"

namespace zingaroo {
namespace {

/// One losing spin in so many ends with the boost store.
constexpr int boostOfferOdds = 20;

} // namespace

void SpinCycle::setUp() {
    for (int reel = 1; reel <= totalreels; ++reel)
        machine_.display.reel(reel).initReelSymbols(
            context_.stops.opening(machine_.tables.weights(), context_.device.random));
    machine_.display.selectableHudOptions->spin_btn.onTap = [this] { setSpin(); };
    machine_.display.selectableHudOptions->betmax_btn.onTap = [this] { setMaxBet(); };
}

void SpinCycle::setSpin() {
    if (passGate())
        spinstart();
}

void SpinCycle::setMaxBet() {
    if (!passGate())
        return;
    // Raised before spinstart, because spincost reads the stake there.
    machine_.bet.raiseToMax(machine_.balance.creditValue());
    spinstart();
}

/// Any credit above 0 will do, even one below the bet.
bool SpinCycle::passGate() {
    if (held())
        return false;
    // Hidden before the credit is tested, so a press refused for want of credit closes the win
    // dialogs too.
    machine_.winShow.hideDialogs();
    const Credits credit = machine_.balance.creditValue();
    // A credit of exactly 0 brings up the page; a negative one is refused below without it.
    if (credit == 0)
        machine_.coinStore.showOutOfCredits();
    if (credit <= 0 || machine_.bonusRound.inbonus())
        return false;
    machine_.display.selected_info_page_rules->close();
    return true;
}

bool SpinCycle::held() const {
    return machine_.display.holdsPlay() || context_._parent.asksOverMachine();
}

void SpinCycle::spinstart() {
    MachineDisplay& display = machine_.display;
    if (reelsTurning_)
        return;
    // Free spins start by themselves, but like the player they wait while play is held.
    if (freeSpinsLeft() && held()) {
        display.autospin->startDelay();
        return;
    }
    reelsTurning_ = true;
    // Both ways out of returnToPlayer set this back to 0.25, so the value lasts over a run of free
    // spins.
    context_._parent.gcset(0.95);
    // A delay still running would start a second spin over this one.
    display.autospin->cancelDelay();
    machine_.winShow.hideDialogs();
    display.paylines_container().plinesoff();
    display.pblinkmc->rest();
    // Otherwise the last spin's records would still be there when scatterblink adds to the list
    // and evaluateLines is handed it.
    display.pblinkmc->records.clear();
    spincost();
    for (int reel = 1; reel <= totalreels; ++reel)
        display.reel(reel).startspin();
    // spincost has already counted this spin off, so the last free spin passes false.
    machine_.lock.disableAll(freeSpinsLeft());
}

void SpinCycle::spincost() {
    betValueCalculated_ = machine_.bet.stake().total();
    // Tested before this spin's free spin is taken, so that the last one costs no unit either.
    const bool freeSpin = freeSpinsLeft();
    machine_.boosts.charge(freeSpin);
    if (freeSpin) {
        machine_.display.freespinsound->gotoAndPlay("start");
        showMessage(numbered("FREE SPINS REMAINING: ", --freespinsValue));
    } else {
        showMessage(messages_[context_.device.random.randomRange(0, static_cast<int>(messages_.size()) - 1)]);
    }
    // With a balance of 100 and a stake of 25, a paid spin sets realbet to 25 and writes 75 back;
    // a free spin sets realbet to 0 and credits to 100, and leaves the balance alone.
    realbet = freeSpin ? 0 : betValueCalculated_;
    credits = machine_.balance.creditValue() - realbet;
    if (!freeSpin)
        machine_.balance.setCreditValue(credits);
    // The full stake is passed even for a free spin, whose realbet is 0.
    machine_.jackpot.grow(betValueCalculated_, machine_.boosts.activeboostValue());
    machine_.balance.setWinValue(0);
}

ReelStops SpinCycle::getspin(int reel) {
    // Kept as drawn, reel 1 in slot 0, since endspin evaluates stops_ and does not ask the reel
    // clips.
    return stops_.at(reel - 1) = context_.stops.spin(reel, machine_.tables.weights(), context_.device.random);
}

bool SpinCycle::spinsFast() const {
    return machine_.boosts.fastSpins();
}

void SpinCycle::soundSpinStart() {
    machine_.display.sound_mc->cue("spinstart");
}

void SpinCycle::reelDone(int reel) {
    if (reel == 1)
        machine_.sound.startBuildUp();
    else if (reel == totalreels)
        machine_.sound.stopBuildUp();
}

void SpinCycle::endspin() {
    reelsTurning_ = false;
    // Free spins won here must be counted before pay and featurecheck ask freeSpinsLeft(), or the
    // HUD would be unlocked ahead of them.
    evaluateScatters();
    const Stake stake = machine_.bet.stake();
    const LineWins wins =
        evaluateLines(stops_, stake.lines, stake.coins, machine_.tables.pays, machine_.display.pblinkmc->records);
    pay(wins);
    featurecheck(wins);
}

void SpinCycle::landNow() {
    if (!reelsTurning_)
        return;
    for (int reel = 1; reel <= totalreels; ++reel)
        machine_.display.reel(reel).land();
    cycleadd_.fill(0);
    machine_.sound.stopBuildUp();
    // Set for this one settlement: returnToPlayer runs inside endspin and reads it there.
    leaving_ = true;
    endspin();
    leaving_ = false;
}

void SpinCycle::evaluateScatters() {
    if (const int freeSpins = freeSpinsFor(scatterCount(stops_, freeSpinScatter)); freeSpins > 0) {
        addFreeSpins(freeSpins);
        scatterblink(freeSpinScatter);
        machine_.sound.play(machine_.display.factories.get_gospins());
    }
    // Tested apart from the free spins, so one spin can win both.
    if (const int picks = picksFor(scatterCount(stops_, bonusScatter)); picks > 0) {
        machine_.bonusRound.activatebonus({BonusKind::pickitem, picks});
        scatterblink(bonusScatter);
        machine_.sound.play(machine_.display.factories.get_goscatter());
    }
}

void SpinCycle::addFreeSpins(int count) {
    machine_.display.sound_mc->cue("activate");
    freespinsValue += count;
    showMessage(numbered("You won ", count, " FREE SPINS!"));
}

void SpinCycle::scatterblink(Symbol symbol) {
    machine_.display.pblinkmc->records.add(scatterRecord(stops_, symbol));
    machine_.display.pblinkmc->blink();
}

void SpinCycle::pay(const LineWins& wins) {
    const Credits jackpot = wins.jackpot ? machine_.jackpot.w5w7() : 0;
    // The boost multiplies the jackpot as well: lines of 40 and a jackpot of 1000 at a boost value
    // of 2 make 2080, which is added to the balance left after the charge.
    win = (wins.collectvar + jackpot) * machine_.boosts.activeboostValue();
    machine_.balance.setCreditValue(credits + win);
    machine_.balance.setWinValue(win);
    if (win > 0)
        machine_.display.pblinkmc->blink();
    machine_.boosts.spinEnded(freeSpinsLeft());
}

// The bonus total must already be the balance's win value, because featurecheck reads the win from
// there.
void SpinCycle::settleBonus() {
    featurecheck({});
}

void SpinCycle::featurecheck(const LineWins& wins) {
    const SettledWin settled = {
        .win = machine_.balance.winValue(),
        .bet = std::exchange(realbet, 0),
        .fourOfAKind = wins.winDialog4 != 0,
        .fiveOfAKind = wins.winDialog5 != 0,
        .freeSpinsLeft = freeSpinsLeft(),
    };
    machine_.winShow.present(settled, wins.hasWildWin);
    machine_.account.spinbtnclick(settled.bet, settled.win);
    machine_.bonusRound.startWaitingBonus();

    // Free spins pay at the stake that won them, so the HUD stays locked from that spin to the last of them, across
    // any bonus on the way and its lead-in.
    if (!freeSpinsLeft())
        returnToPlayer();
    else if (!machine_.bonusRound.inbonus())
        machine_.display.autospin->startDelay();
}

void SpinCycle::returnToPlayer() {
    // On this way out returned_ is not called either, as the machine is not handed back.
    if (leaving_) {
        context_._parent.gcset(0.25);
        return;
    }
    machine_.lock.enableAll(betValueCalculated_);
    if (win == 0)
        showMessage("Click Spin");
    // Never over a bonus that the report has just started.
    if (context_.device.random.randomRange(1, boostOfferOdds) == 1 && machine_.balance.winValue() == 0 &&
        !machine_.bonusRound.underWay())
        machine_.boostStore.openOn(BoostKind::Times5);
    context_._parent.gcset(0.25);
    if (returned_)
        returned_();
}

void SpinCycle::showMessage(std::string_view message) {
    machine_.display.selectableHudOptions->txtmessage.setText(message);
}

Sound SpinCycle::get_spinstartbump() const {
    return machine_.display.factories.get_spinstartbump();
}

Sound SpinCycle::get_stoptwo() const {
    return machine_.display.factories.get_stoptwo();
}

} // namespace zingaroo
