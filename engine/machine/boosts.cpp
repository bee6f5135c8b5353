/*
 * Keeps what the player has chosen apart from what is in force. A tap on the panel changes only
 * the choice; the charge at the start of a spin turns the choice into a multiplier and takes the
 * units, and the end of the spin puts the multiplier back to 1. The unit counts live in the shared
 * state bag, and the units used gather here until they are collected for reporting.
 */
#include "engine/machine/boosts.h"

namespace zingaroo {
namespace {

/// The names of a boost's parts on the panel.
struct Choice {
    BoostKind kind;
    const char* button;
    const char* icon;
    const char* count;
};

constexpr Choice choices[] = {
    {BoostKind::Times2, "b2xbtn", "bi2x", "bc2x"},    {BoostKind::Times3, "b3xbtn", "bi3x", "bc3x"},
    {BoostKind::Times4, "b4xbtn", "bi4x", "bc4x"},    {BoostKind::Times5, "b5xbtn", "bi5x", "bc5x"},
    {BoostKind::Fast, "fastbtn", "biFast", "bcfast"},
};

} // namespace

void Boosts::setUp() {
    const Clip& panel = *display_.boostHud;
    for (const Choice& choice : choices) {
        panel.get(choice.button).onTap = [this, kind = choice.kind] { choose(kind); };
        labelWithBoost(panel.get<Clip>(choice.icon), choice.kind);
        panel.get(choice.count).setTouchable(false);
    }
    panel.get("boosts_btn").onTap = [this] { store_.open(); };
    panel.get("closebtn").onTap = [this] { boosthudcloseclick(); };
    display_.selectableHudOptions->boosts_btn.onTap = [this] { showBoostsDialog(); };
}

void Boosts::showBoostsDialog() {
    // Only the complex HUD has the store bar as a clip of its own. It makes room for the panel
    // here, and closing the panel brings it back.
    if (display_.complexHud)
        display_.setVisible(display_.buycoins, false);
    display_.mcWrapper->setVisible(display_.boostHud, true);
    showCounts();
}

void Boosts::showCounts() {
    for (const Choice& choice : choices) {
        display_.boostHud->get<TextField>(choice.count).setNumber(owned(choice.kind));
        // A boost can stay chosen after its last unit has gone, so the mark also asks for a unit
        // in hand.
        const bool on = choice.kind == BoostKind::Fast ? fastSpins_ : activeBoost == choice.kind;
        display_.boostHud->get<Container>(choice.button).get("onmark").setVisible(on && owned(choice.kind) > 0);
    }
}

void Boosts::boosthudcloseclick() {
    display_.mcWrapper->setVisible(display_.boostHud, false);
    if (display_.complexHud)
        display_.setVisible(display_.buycoins, true);
}

void Boosts::choose(BoostKind kind) {
    // With no unit owned the tap leads to that boost's tab in the store; the choice stays as it
    // was and the panel stays open.
    if (owned(kind) == 0) {
        store_.openOn(kind);
        return;
    }
    boosthudcloseclick();
    if (kind == BoostKind::Fast) {
        fastSpins_ = !fastSpins_;
        display_.selectableHudOptions->spinSpeed.gotoAndStop(fastSpins_ ? 2 : 1);
    } else {
        // A second tap on the chosen boost drops it, and a tap on another replaces it, so one win
        // boost at most is chosen. Fast spins toggle on their own and can go with it.
        setActiveBoost(activeBoost == kind ? std::nullopt : std::optional(kind));
    }
}

void Boosts::setActiveBoost(std::optional<BoostKind> kind) {
    activeBoost = kind;
    display_.selectableHudOptions->boostInfo.gotoAndStop(kind ? numberOf(*kind) : 1);
}

void Boosts::charge(bool freeSpin) {
    // Decided before a unit is taken: with one unit left the multiplier is set first and the count
    // then falls to 0, so the last unit still counts for its spin.
    const bool boosted = activeBoost && owned(*activeBoost) > 0;
    activeboostValue_ = boosted ? numberOf(*activeBoost) : 1;
    fastSpins_ = fastSpins_ && owned(BoostKind::Fast) > 0;

    if (boosted && !freeSpin) {
        // A count above 0 means that the optional holds a value, so it can be dereferenced here.
        --*vars_.boostCount(*activeBoost);
        used_.useBoost = activeBoost;
    }
    if (fastSpins_ && !freeSpin) {
        --*vars_.fastspinsValue;
        used_.useFast = true;
    }
    display_.selectableHudOptions->boostInfo.gotoAndStop(activeboostValue_);
    display_.selectableHudOptions->spinSpeed.gotoAndStop(fastSpins_ ? 2 : 1);
}

void Boosts::spinEnded(bool freeSpinsLeft) {
    // While free spins remain, both the choice and the multiplier stay as they are.
    if (!freeSpinsLeft) {
        if (activeBoost && owned(*activeBoost) == 0)
            setActiveBoost(std::nullopt);
        activeboostValue_ = 1;
    }
    // Only the indicator: the choice holds if more units arrive before the next charge.
    if (fastSpins_ && owned(BoostKind::Fast) == 0)
        display_.selectableHudOptions->spinSpeed.gotoAndStop(1);
}

} // namespace zingaroo
