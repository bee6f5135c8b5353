/*
 * Holds the stake and keeps the read-out and the line markers in step with it. Each button works
 * out the next stake from the present one and the ceilings, and `press` stores and shows it. A
 * change of lines by button also redraws the paylines through `plineson`, whereas `setWithMarkers`
 * lights the markers without touching the paylines' visibility.
 */
#include "engine/machine/bet.h"

namespace zingaroo {

void Bet::setUp() {
    paylines_container_runtime& layer = display_.paylines_container();
    for (int line = 1; line <= maxPaylinesValue; ++line)
        layer.box(line).setNumber(line);
    paylinemarker& secondMarker = layer.box(paylines_container_runtime::secondMarkerOfLine1);
    secondMarker.setNumber(1);
    secondMarker.lightIn(payline(1).color);
    plineson();

    hud& panel = *display_.selectableHudOptions;
    panel.betup_btn.onTap = [this] { setBetup(); };
    panel.betdown_btn.onTap = [this] { setBetdown(); };
    panel.paylineup_btn.onTap = [this] { setPaylineup(); };
    panel.paylinedown_btn.onTap = [this] { setPaylinedown(); };
}

// Worked out afresh on each call, so new ceilings in the bag count from the next press.
Stake Bet::ceiling() const {
    return {vars_.lines.value_or(linesCeiling(1)), std::min(vars_.bets.value_or(betsCeiling(1)), maxCoinsValue)};
}

void Bet::setBetup() {
    press({stake_.lines, coinsUp(stake_.coins, ceiling().coins)});
}

void Bet::setBetdown() {
    press({stake_.lines, coinsDown(stake_.coins, ceiling().coins)});
}

void Bet::setPaylineup() {
    // Wraps round: with a ceiling of 9, up from 9 gives 1, and down from 1 gives 9.
    press({stake_.lines < ceiling().lines ? stake_.lines + 1 : 1, stake_.coins});
    plineson();
}

void Bet::setPaylinedown() {
    press({stake_.lines > 1 ? stake_.lines - 1 : ceiling().lines, stake_.coins});
    plineson();
}

void Bet::press(Stake stake) {
    display_.sound_mc->cue("click");
    // Stored before the read-out is built, since `readOut` takes its numbers from `stake_`.
    stake_ = stake;
    display_.selectableHudOptions->showBet(readOut());
}

void Bet::setWithMarkers(Stake stake) {
    stake_ = stake;
    display_.selectableHudOptions->showBet(readOut());
    lightMarkers();
}

void Bet::plineson() {
    for (int line = 1; line <= maxPaylinesValue; ++line)
        display_.paylines_container().pline(line).setVisible(line <= stake_.lines);
    lightMarkers();
}

void Bet::lightMarkers() {
    for (int line = 1; line <= maxPaylinesValue; ++line) {
        paylinemarker& marker = display_.paylines_container().box(line);
        if (line <= stake_.lines)
            marker.lightIn(payline(line).color);
        else
            marker.setLit(false);
    }
}

} // namespace zingaroo
