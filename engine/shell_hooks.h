#pragma once

namespace zingaroo {

/// What a machine needs of the main screen. A hook may close the machine, which lives on until the event is over.
class ShellHooks {
public:
    virtual ~ShellHooks() = default;

    /// Start the purchase of the pack with that code.
    virtual void buyCoins(int code) = 0;
    virtual void buyBoosts(int code) = 0;

    /// The coin store was opened from the store bar.
    virtual void shopDialog() = 0;
    /// The player has confirmed the level dialog.
    virtual void levelUp(int level) = 0;
    virtual void jackPot() = 0;
    /// The credits have run out.
    virtual void noCash(int level) = 0;

    /// Switches to machine `number`, or with `convert` to the last one that the level `number` unlocks.
    virtual void gotoGame(int number, bool convert) = 0;
    /// Frees the machine, which has already cleaned itself up, and shows the lobby.
    virtual void closeSlot() = 0;
    /// The server's reply to a machine that has closed since has brought the account in the state bag up to date.
    virtual void accountChanged() = 0;
    /// Whether the main screen asks the player a question over the machine, beneath which no spin starts, by hand or
    /// by itself.
    virtual bool asksOverMachine() = 0;

    /// Says how welcome a pause for collecting memory would be now, from 0 to 1.
    virtual void gcset(double value) = 0;
};

} // namespace zingaroo
