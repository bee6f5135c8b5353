#pragma once

#include "tests/survival/watched_game.h"

namespace zingaroo::survival {

/// Does what a player who wants to spin would do next: closes a dialog, plays a bonus game on, opens a machine, presses
/// the spin button, or waits.
void stepTowardsASpin(WatchedGame& watched, Dice& dice);

/// With a server that works again, takes such steps until a spin has been settled. An open machine is left only if the
/// account cannot go on there, so that leaving does not hide a machine that is stuck. Throws if it does not get there.
void bringBackToASpin(WatchedGame& watched, Dice& dice);

} // namespace zingaroo::survival
