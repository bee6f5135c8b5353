/*
 * Assembles one slot machine and steers it from opening to closing. Parts owns the components and
 * wires them to each other, and the slotmachine methods mostly pass calls on to them. Opening runs
 * in three steps: onFrame3() builds the display, onFrame4() sets up the components and buttons,
 * and onFrame5() opens the account and takes the server's settings. Closing lands a spin under way
 * first and, if a bonus is then pending, parks the requested action in closing_ until the player
 * answers the leave dialog.
 */
#include "engine/slotmachine.h"

#include "engine/machine/account_link.h"
#include "engine/machine/bonus_countdown.h"
#include "engine/machine/bonus_round.h"
#include "engine/machine/boosts.h"
#include "engine/machine/coin_sale.h"
#include "engine/machine/hud_lock.h"
#include "engine/machine/jackpot.h"
#include "engine/machine/level_display.h"
#include "engine/machine/spin_cycle.h"

namespace zingaroo {
namespace {

SpinCycle::TickerTexts tickerTextsOf(const ThemeTexts& theme) {
    return {"Now playing " + std::string(theme.title) + " Slots!!!", "Good Luck!", std::string(theme.message3),
            std::string(theme.message4), std::string(theme.message5)};
}

} // namespace

bool choosesComplexHud(const GlobalVarContainer::Vars& vars) {
    // An unset style or 3 leaves the choice to the screen size; otherwise 2 alone means the simple
    // HUD. A width of 890 isn't enough for the complex one, but a height of 890 is.
    if (vars.hudstyle.value_or(3) != 3)
        return vars.hudstyle != 2;
    return vars.fullScreenWidth.value_or(0) > 890 || vars.fullScreenHeight.value_or(0) >= 890;
}

// Members are constructed in the order declared and destroyed in reverse, so a new one belongs
// below whatever its constructor uses.
struct slotmachine::Parts {
    slotmachine& machine;
    const MachineContext& context;

    Stage& stage = context.device.stage;
    MachineTables tables{context.vars.plus};
    CleanUpRegistration cleanUp{};
    MachineDisplay display{
        machine, {stage, context.device.library, machine.theme.slotid}, choosesComplexHud(context.vars)};
    MachineSound sound{stage.audio(), display, cleanUp};
    WinShow winShow{stage.scheduler(), display, sound};
    Balance balance{display};
    Bet bet{display, context.vars};
    CoinStore coinStore{context, display};
    CoinSale sale{context, display};
    BoostStore boostStore{context._parent, display};
    Boosts boosts{display, context.vars, boostStore};
    BonusCountdown countdown{display, context.vars};
    Jackpot jackpot{context, display, sound, winShow};
    // machine.parts_ is set only after Parts is complete, so this callback must not be called
    // during construction.
    LevelDisplay levelDisplay{context, display, sound, winShow, [this] { return machine.bonusUnderWay(); }};
    HudLock lock{display, sound, bet, balance, coinStore};
    // bonusRound is constructed after account, and spinCycle after bonusRound. The constructors
    // that receive them early may bind references but must not use them yet.
    AccountLink account{context,
                        {display, tables, balance, boosts, countdown, bonusRound, jackpot, levelDisplay, winShow}};
    BonusRound bonusRound{context, {display, account, balance, boosts, lock, spinCycle, winShow}};
    SpinCycle spinCycle{context,
                        {display, tables, account, balance, bet, bonusRound, boosts, boostStore, coinStore, lock,
                         jackpot, sound, winShow},
                        tickerTextsOf(machine.theme)};
    Timer timer{stage.scheduler(), 1, [this] { formattimer(); }};

    void formattimer() {
        countdown.tick();
        sale.tick();
    }
};

// Parts reads the theme and the context while it is being constructed, so both members must be
// initialised before parts_.
slotmachine::slotmachine(const MachineContext& context, const ThemeTexts& texts)
    : theme(texts), context_(context), parts_(new Parts{*this, context_}) {}

slotmachine::~slotmachine() = default;

void slotmachine::foresee(const Container& within) {
    parts_->display.foresee(within, CoinSale::offerTexts());
}

void slotmachine::onFrame3() {
    // The callbacks below capture the Parts object itself through this reference, so they stay
    // valid after the method returns.
    Parts& parts = *parts_;
    parts.display.build({
        .reels = parts.spinCycle,
        .bonusEntry = parts.bonusRound,
        .spinstart = [&parts] { parts.spinCycle.spinstart(); },
        .hudReadOuts =
            [&parts] {
                return HudReadOuts{parts.bet.readOut(), parts.balance.creditValue(), parts.balance.winValue()};
            },
        .level = [&vars = context_.vars] { return vars.levelOrFirst(); },
        .pays = parts.tables.pays,
        .random = context_.device.random,
        .plines3d = context_.vars.plines3d,
    });
    parts.display.gohome->onTap = [this] { closeAskingFirst([this] { leave(); }); };
    parts.cleanUp.add(parts.timer);
}

void slotmachine::onFrame4() {
    Parts& parts = *parts_;
    parts.spinCycle.setUp();
    parts.bet.setUp();
    parts.winShow.setUp();
    parts.levelDisplay.setUp();
    parts.jackpot.setUp();
    parts.coinStore.setUp();
    parts.boosts.setUp();
    parts.boostStore.setUp();
    parts.sale.setUp();
    parts.display.selectableHudOptions->paytable_btn.onTap = [this] { setPaytable(); };
    parts.spinCycle.whenReturned([this, &parts] {
        parts.levelDisplay.offerWaitingMachine();
        // The question warns of a bonus that is now over.
        if (!bonusUnderWay())
            closeQuestion();
    });
    // closing_ is emptied before the action runs, and the action is held in a local, so it can
    // close the machine without being run twice or destroyed midway.
    parts.display.closeOnTap(parts.display.leavedialog, "okaybtn", [this] {
        if (const auto close = std::exchange(closing_, nullptr))
            close();
    });
    parts.display.closeOnTap(parts.display.leavedialog, "closebtn", [this] { closing_ = nullptr; });
    // Started after the sale and the boosts are set up, since each tick reaches the countdown and
    // the sale.
    parts.timer.start();
    parts.sound.setUp();
}

void slotmachine::onFrame5() {
    parts_->account.open(theme.slotid);
    runOnceCheck();
    context_.device.stage.quality = Quality::Low;
    // Last, so that a Local account's weights rest on the built-in ones until it reaches level 6 in this visit.
    takeServerSettings();
}

void slotmachine::runOnceCheck() {
    // The key contains the slotid, so the introduction appears once for each machine rather than
    // once for each player.
    const Inventory::Key visited = {numbered("runonce", theme.slotid), 0};
    if (context_.inventory.get(visited) != 0)
        return;
    parts_->display.selected_info_page_rules->showIntroduction();
    context_.inventory.set(visited, 1);
    context_.inventory.flush();
}

void slotmachine::takeServerSettings() {
    const GlobalVarContainer::Vars& vars = context_.vars;
    MachineTables& tables = parts_->tables;
    // A setting that the server hasn't sent keeps its present value.
    tables.pays = vars.pays.value_or(tables.pays);
    tables.ochance = vars.ochance.value_or(tables.ochance);
    parts_->account.xpm = vars.xpm.value_or(parts_->account.xpm);
}

void slotmachine::cleanUpSlot() {
    Parts& parts = *parts_;
    // Comes first, while the account is still open and the display still stands, because landing a
    // spin may bring winnings to settle.
    keepWhatIsWon();
    parts.display.sound_mc->cue("click");
    parts.sound.stopMusic();
    parts.timer.stop();
    parts.account.close();
    parts.display.tearDown();
}

void slotmachine::keepWhatIsWon() {
    // Whatever the way out, the bet of a spin under way is never given back, nor a prize that the player has seen.
    parts_->spinCycle.landNow();
    // Follows the landing because the landed spin may itself have started a bonus round.
    parts_->bonusRound.giveUp();
}

// Runs the action at once if no bonus is pending after the landing. Otherwise it waits in
// closing_, replacing any earlier action, until the dialog is answered.
void slotmachine::closeAskingFirst(std::function<void()> close) {
    if (landSpinToClose()) {
        close();
    } else {
        closing_ = std::move(close);
        parts_->display.setVisible(parts_->display.leavedialog, true);
    }
}

// A bonus already under way drops the request without a question. One that begins only as the spin
// lands still brings up the dialog.
void slotmachine::closeUnlessInBonus(std::function<void()> close) {
    if (!bonusUnderWay())
        closeAskingFirst(std::move(close));
}

// Returns true only if the question was open, which tells the caller whether the call was used up
// by closing it.
bool slotmachine::answerStay() {
    if (!asksToLeave())
        return false;
    closeQuestion();
    return true;
}

bool slotmachine::asksToLeave() const {
    const auto& dialog = parts_->display.leavedialog;
    // The question counts as open while the dialog hangs in a container; a dialog not yet built
    // counts as closed.
    return dialog && dialog->parent();
}

void slotmachine::closeQuestion() {
    parts_->display.setVisible(parts_->display.leavedialog, false);
    // Dropping the action keeps a later answer from carrying out an old request.
    closing_ = nullptr;
}

void slotmachine::leave() {
    cleanUpSlot();
    parts_->cleanUp.release();
    // Last, because this call gives the machine up to be freed.
    context_._parent.closeSlot();
}

void slotmachine::setPaytable() {
    info_page_rules& rules = *parts_->display.selected_info_page_rules;
    if (rules.isOpen())
        rules.close();
    else
        rules.showPayTable();
}

void slotmachine::spinbtnclick(Credits cost, Credits win) {
    parts_->account.spinbtnclick(cost, win);
}

void slotmachine::bonusCollect(BoostKind kind, int units) {
    parts_->account.bonusCollect(kind, units);
}

void slotmachine::playPauseMusic() {
    parts_->sound.playPauseMusic();
}

void slotmachine::swipeSpin() {
    // A swipe obeys the same lock as the spin button, and does nothing while the leave question is
    // open.
    if (parts_->display.selectableHudOptions->spin_btn.enabled() && !asksToLeave())
        parts_->spinCycle.setSpin();
}

Container& slotmachine::notices() const {
    return *parts_->display.notices;
}

bool slotmachine::reelsTurning() const {
    return parts_->spinCycle.reelsTurning();
}

// Covers free spins still to be played as well as the bonus round, so leaving asks first in either
// case.
bool slotmachine::bonusUnderWay() const {
    return parts_->bonusRound.underWay() || parts_->spinCycle.freeSpinsLeft();
}

void slotmachine::landSpin() {
    parts_->spinCycle.landNow();
}

// Returns whether the machine may close without a question. If a bonus is already under way,
// nothing is landed.
bool slotmachine::landSpinToClose() {
    if (bonusUnderWay())
        return false;
    landSpin();
    // Asked again because the landing can award free spins or a bonus round.
    return !bonusUnderWay();
}

} // namespace zingaroo
