#pragma once

namespace zingaroo {

// The parts of a machine. The spin cycle, the bonus round and the account link call one another in a ring, so they
// name their collaborators by these declarations.
class AccountLink;
class Balance;
class Bet;
class BonusCountdown;
class BonusRound;
class Boosts;
class BoostStore;
class CoinStore;
class HudLock;
class Jackpot;
class LevelDisplay;
class MachineDisplay;
class MachineSound;
class SpinCycle;
class WinShow;

} // namespace zingaroo
