/*
 * Works out a balance from what the reels, the panel and the bonus game show, and holds the game's
 * own balance to it. Each look first closes a spin that was left behind, then follows the open
 * machine's bonus game and spin, and last the account. These steps share one record of the visit,
 * which is replaced when another machine opens and cleared when none is on display. The audit
 * compares the sum as it stands, so a look must have followed the last change.
 */
#include "tests/survival/ledger.h"

#include "engine/rules/line_wins.h"
#include "engine/slotmachine.h"
#include "runtime/display/text_field.h"

#include <algorithm>

namespace zingaroo::survival {
namespace {

constexpr Credits hourlyBonus = 400;

// Counts reels and not symbols: a reel with two 8s counts once. An 8 on three reels gives 4 spins,
// on four 7, on five 10, and on fewer none.
int freeSpinsWon(const SpinStops& stops) {
    const auto scatters =
        std::ranges::count_if(stops, [](const ReelStops& reel) { return reel.a == 8 || reel.b == 8 || reel.c == 8; });
    return scatters == 5 ? 10 : scatters == 4 ? 7 : scatters == 3 ? 4 : 0;
}

/// Unlike `Container::find` it does not search the whole machine, which would take longer than the frame did.
const Clip* childNamed(const Container& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children(), name, &DisplayObject::name);
    // Null means that no child has the name, or that the first one with it is not a Clip.
    return found == parent.children().end() ? nullptr : dynamic_cast<const Clip*>(found->get());
}

// Adds up afresh at each call, so it can run every frame without counting a prize twice. Labels
// reading 50 and 200 give 250; a text that is no whole number adds 0.
Credits prizesOnShow(const Container& bonusGame) {
    Credits total = 0;
    for (const auto& child : bonusGame.children()) {
        const auto* label = dynamic_cast<const Clip*>(child.get());
        if (label && label->libraryName().starts_with("prizetext"))
            total += Value(label->get<TextField>("txtprize").text()).wholeNumber().value_or(0);
    }
    return total;
}

// Compares text, so the form counts as well as the amount: "1,500" does not pass for 1500.
void expectBalance(const std::string& found, Credits expected, const std::string& where) {
    if (found != std::to_string(expected))
        throw std::runtime_error("the ledger has " + std::to_string(expected) + ", " + where + " has " + found);
}

} // namespace

void Ledger::observe(const harness::Game& game) {
    const auto& created = game.vars().embedSWF;
    const auto machine = created && created->onDisplay() ? created : nullptr;
    // Must run before visit_ is replaced, since it needs the bet, lines and account of the machine
    // that was left.
    if (!machine || visit_.machine.lock() != machine)
        settleLeftSpin(game);
    if (!machine) {
        visit_ = {};
    } else {
        if (visit_.machine.lock() != machine) {
            visit_ = {.machine = machine,
                      .local = game.vars().gametype == AccountType::Local,
                      .pays = game.vars().pays.value_or(defaultPays)};
            ++tally_[choosesComplexHud(game.vars()) ? "machines with the large HUD" : "machines with the small HUD"];
        }
        // The bonus game comes first: one that closed in this very look is settled before
        // observeSpin() checks that no spin begins behind it.
        observeBonus(*machine);
        observeSpin(game);
    }
    observeAccount(game);
}

void Ledger::observeSpin(const harness::Game& game) {
    // The exchange stores the new count and yields the old one, so a start is noticed once. Two
    // starts between looks would pass for one.
    if (std::exchange(spinsSeen_, game.stops.spinsStarted) != game.stops.spinsStarted) {
        if (std::exchange(visit_.spinning, true))
            throw std::runtime_error("a spin began before the last one was settled");
        if (visit_.bonusTotal)
            throw std::runtime_error("a spin began behind a bonus game");
        // Decided before this spin's own scatters are added below. With 4 free spins left the spin
        // is free and 3 remain; with 0 it is paid for.
        visit_.spinIsFree = visit_.freeSpins > 0;
        visit_.freeSpins -= visit_.spinIsFree ? 1 : 0;
    }
    if (!visit_.spinning)
        return;

    const slotmachine& machine = *game.vars().embedSWF;
    const Clip& panel = *childNamed(machine.get<Container>("mcWrapper"), "selectableHudOptions");
    if (machine.reelsTurning()) {
        visit_.bet = panel.get<TextField>("txtbet").number();
        visit_.lines = std::stoi(panel.get<TextField>("txtpaylines").text());
        visit_.coins = static_cast<int>(panel.get<TextField>("txtcoins").number());
        visit_.multiplier = panel.get<Clip>("boostInfo").currentFrame();
        // The first reading above 0 is kept for the whole spin; settling sets it back to 0 so that
        // the next spin reads the meter again.
        if (!visit_.jackpot) {
            const auto* meter = machine.find("proscore") ? machine.find("proscore") : machine.find("jpinfo");
            visit_.jackpot = dynamic_cast<const TextField&>(*meter).number();
        }
        return;
    }
    visit_.spinning = false;
    visit_.jackpot = 0;
    visit_.freeSpins += freeSpinsWon(game.stops.latest);
    // A bet of 50 and a win of 120 book 70, or 120 if the spin was free.
    settle(panel.get<TextField>("txtwin").number() - (visit_.spinIsFree ? 0 : visit_.bet),
           visit_.spinIsFree ? "free spins"
           : visit_.local    ? "paid spins, Local"
                             : "paid spins, Cloud");
}

void Ledger::settleLeftSpin(const harness::Game& game) {
    if (!visit_.spinning)
        return;
    WinRecords records;
    const LineWins wins = evaluateLines(game.stops.latest, visit_.lines, visit_.coins, visit_.pays, records);
    // The multiplier covers the jackpot too: line wins of 200, a jackpot of 5000 and a multiplier
    // of 2 make 10400.
    const Credits won = (wins.collectvar + (wins.jackpot ? visit_.jackpot : 0)) * visit_.multiplier;
    visit_.spinning = false;
    visit_.jackpot = 0;
    settle(won - (visit_.spinIsFree ? 0 : visit_.bet), "spins left while the reels turned");
}

void Ledger::observeBonus(const slotmachine& machine) {
    if (const Clip* bonusGame = childNamed(machine.get<Container>("mcWrapper"), "bonus_game_pick_item")) {
        visit_.bonusTotal = prizesOnShow(*bonusGame);
        visit_.bonusKind = bonusGame->libraryName().starts_with("bonusgamepickitemc") ? "match games" : "pick games";
    } else if (const auto total = std::exchange(visit_.bonusTotal, std::nullopt)) {
        settle(*total, visit_.bonusKind);
    }
}

void Ledger::observeAccount(const harness::Game& game) {
    const GlobalVarContainer::Vars& vars = game.vars();
    const bool inMachine = !visit_.machine.expired();
    if (inMachine && level_ && vars.level > level_)
        ++tally_["level-ups"];
    level_ = vars.level;

    loggingIn_ = std::ranges::any_of(game.http.outstanding(),
                                     [](const std::string& url) { return url.ends_with("mobilelogin.php"); });
    // A grant waits until it is certain whose it is, and for a machine that is loading.
    if (vars.coins && !loggingIn_ && (inMachine || !vars.embedSWF)) {
        // Grants add up while they wait: a purchase of 6000 and a refund of 1500 are released as
        // 4500. On a Cloud account the sum is dropped, as balance_ follows Local alone.
        const Credits granted = std::exchange(heldGrants_, 0);
        balance_ += vars.gametype == AccountType::Local ? granted : 0;
    }
}

void Ledger::settle(Credits amount, const char* what) {
    ++tally_[what];
    balance_ += visit_.local ? amount : 0;
}

void Ledger::programEnded() {
    // A spin under way is dropped unsettled. The balance, the level and the time of the last
    // hourly bonus stay for the next run.
    visit_ = {};
    spinsSeen_ = 0;
    heldGrants_ = 0;
}

void Ledger::audit(const harness::Game& game) {
    if (const auto collected = game.stored("lastb").number(); collected != lastHourlyBonus_) {
        // The first time on record is not a collection, but the mark that makes a new player's bonus due.
        if (lastHourlyBonus_) {
            if (collected < *lastHourlyBonus_ + 3600)
                throw std::runtime_error("two hourly bonuses came within an hour");
            settle(hourlyBonus, "hourly bonuses");
        }
        lastHourlyBonus_ = collected;
    }
    expectBalance(game.stored("credits").text(), balance_, "the store");

    // The store is checked in every state, but the screen only for a Local account with no spin or
    // bonus game waiting to be booked.
    if (game.vars().gametype != AccountType::Local || visit_.spinning || visit_.bonusTotal)
        return;
    for (const char* path : {"creditsbtn.txtcredits", "embedSWF.txtcredits"}) {
        if (game.shown(path))
            expectBalance(game.text(path), balance_, path);
    }
}

} // namespace zingaroo::survival
