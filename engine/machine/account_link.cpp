/*
 * Creates the account that matches the login and passes the machine's spins, boosts and bonus taps
 * to it. Results come back through the listener methods, which update the displays, the reel
 * tables and the bonus round. A Local account calls them before its own call returns, so code
 * after such a call already sees the new state. `open` has to run first, since without an account
 * the calls to it are skipped.
 */
#include "engine/machine/account_link.h"

#include "engine/account/cloud_account.h"
#include "engine/account/local_account.h"
#include "engine/machine/balance.h"
#include "engine/machine/bonus_countdown.h"
#include "engine/machine/bonus_round.h"
#include "engine/machine/boosts.h"
#include "engine/machine/jackpot.h"
#include "engine/machine/level_display.h"

namespace zingaroo {
namespace {

constexpr int firstLevelWithNormalWeights = 4;
/// A beginner who stays in one machine keeps the beginner's weights until this level.
constexpr int levelEndingBeginnersLuck = 6;
constexpr int matchGameLives = 5;

} // namespace

void AccountLink::open(int slotid) {
    machine_.display.selectableHudOptions->bonustime.setTouchable(false);
    machine_.display.selectableHudOptions->timerbtn.onTap = [this] { timerbtnClick(); };
    // The failed report is not sent again: the machine takes the account as the server has it.
    machine_.display.retry_dialog->get("retrybtn").onTap = [this] { account_->slotinit(); };

    // The listener is a private base, so the conversion has to be made here, inside a member;
    // `make_unique` could not make it.
    AccountListener& listener = *this;
    // An absent `gametype` equals neither value, which leaves `account_` null.
    if (context_.vars.gametype == AccountType::Local)
        account_ = std::make_unique<LocalAccount>(context_.inventory, context_.device.clock, context_.vars, listener);
    else if (context_.vars.gametype == AccountType::Cloud)
        account_ = std::make_unique<CloudAccount>(context_.server, slotid, context_.vars, listener,
                                                  [&shell = context_._parent] { shell.accountChanged(); });
    if (account_)
        account_->slotinit();
}

void AccountLink::spinbtnclick(Credits cost, Credits win) {
    // Taken before the check, so the used units are collected even when there is no account to
    // charge.
    const Boosts::UsedUnits used = machine_.boosts.takeUsedUnits();
    if (!account_)
        return;
    // The share of the highest stake: with ceilings of 5 coins and 9 lines, a cost of 9 gives 9 /
    // 45 = 0.2. Absent ceilings count as 1, which also keeps the divisor from being zero.
    const double ceilings = context_.vars.bets.value_or(1) * context_.vars.lines.value_or(1);
    account_->spinbtnclick({cost, win, used.useBoost, used.useFast, static_cast<double>(cost) / ceilings, xpm});
}

void AccountLink::bonusCollect(BoostKind kind, int units) {
    if (!account_)
        return;
    account_->grantBoost(kind, units);
    machine_.boosts.showCounts();
}

void AccountLink::timerbtnClick() {
    // The shown countdown decides first; a Local account then checks the wait against its clock
    // again.
    if (account_ && machine_.countdown.ready())
        account_->collectHourlyBonus();
}

void AccountLink::accountLoaded() {
    const GlobalVarContainer::Vars& vars = context_.vars;
    machine_.jackpot.seed();
    machine_.levelDisplay.updateMeter();
    machine_.display.levelmeter->setVisible(true);
    machine_.balance.setCreditValue(vars.coins.value_or(0));
    // An absent wait becomes 0, which counts as ready to collect.
    machine_.countdown.setBonusTime(vars.bseconds.value_or(0));
    if (vars.levelOrFirst() < firstLevelWithNormalWeights)
        machine_.tables.refactorChance();
    else
        machine_.tables.settinit();
}

void AccountLink::balanceChanged(Credits balance) {
    machine_.balance.setCreditValue(balance);
}

void AccountLink::levelReached(int level, Cause cause) {
    // Queued by the bonus round while the reels turn or another bonus is on.
    machine_.bonusRound.activatebonus({BonusKind::fiftyfifty, matchGameLives});
    machine_.levelDisplay.celebrate(level);
    // Someone who opened the machine at level 3 keeps those weights through 4 and 5 and changes at
    // 6. A level that comes from another cause leaves the tables alone.
    if (level == levelEndingBeginnersLuck && cause == Cause::SpinReport)
        machine_.tables.settinit();
}

void AccountLink::progressChanged() {
    machine_.levelDisplay.updateMeter();
}

void AccountLink::bonusWaitChanged(Seconds wait) {
    machine_.countdown.setBonusTime(wait);
}

void AccountLink::hourlyBonusPaid() {
    machine_.display.selectableHudOptions->txtmessage.setText("You collected " + std::to_string(hourlyBonusCredits) +
                                                              " Bonus Credits!");
    machine_.display.winDialog(WinDialog::Big).show(hourlyBonusCredits);
    machine_.winShow.playCoinDrop();
}

void AccountLink::connectionChanged(bool working) {
    machine_.display.setVisible(machine_.display.retry_dialog, !working);
    machine_.display.retry_dialog->bringToFront();
}

} // namespace zingaroo
