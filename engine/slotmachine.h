#pragma once

#include "engine/machine_context.h"

namespace zingaroo {

/// What sets one machine apart from the others, besides the art and sound that its number selects.
struct ThemeTexts {
    int slotid;
    /// The name of its class, as the analytics know it.
    std::string_view name;
    std::string_view title;
    /// The ticker's lines on its wild, its free-spin scatter and its bonus scatter.
    std::string_view message3;
    std::string_view message4;
    std::string_view message5;
};

/// One visit to one machine. It is created, put on the display, set up by the three steps in one go, played, and
/// cleaned up; nothing of it is used again. This class only joins the parts in machine/, which do the work.
class slotmachine : public Container {
public:
    slotmachine(const MachineContext& context, const ThemeTexts& theme);
    ~slotmachine() override;

    /// While it waits to be set up: has the art of its first picture rasterised meanwhile, as `within` will show it.
    void foresee(const Container& within);
    /// Builds the display.
    void onFrame3();
    /// Draws the first stops, wires the controls, and starts the timer and the music.
    void onFrame4();
    /// Loads the account, shows the rules on a first visit, and takes the server's settings.
    void onFrame5();

    /// Keeps what the player has won, as `keepWhatIsWon` does, then stops everything and takes the clips away.
    /// Nothing of the machine runs afterwards.
    void cleanUpSlot();
    /// For a machine that closes, or a program that ends, whatever is under way: lands a spin under way as `landSpin`
    /// does, and pays the credits that a bonus game on show has shown as won, as its Continue would. The rest of a
    /// bonus is lost.
    void keepWhatIsWon();

    /// Credits a purchase or a reward, or takes back a refund, as a spin without cost.
    void spinbtnclick(Credits cost, Credits win);
    /// The same for boost units.
    void bonusCollect(BoostKind kind, int units);
    /// Pauses the sound, or resumes it.
    void playPauseMusic();
    /// Acts as the spin button, if that is enabled.
    void swipeSpin();
    /// Where the main screen's notices lie over the machine: above the reels, beneath its screens and dialogs.
    Container& notices() const;

    /// From a spin's charge until its settlement.
    bool reelsTurning() const;
    /// A bonus game, its lead-in, a bonus waiting for its turn, or free spins: what closing now would lose.
    bool bonusUnderWay() const;
    /// Lands a spin under way at once on the stops drawn at its start, and settles it. A bonus that it wins, or one
    /// already under way, is left as it is.
    void landSpin();
    /// Lands a spin under way as `landSpin` does, and tells whether the machine may close now, which it may not while
    /// a bonus is under way, be it one from before or one that this spin won.
    bool landSpinToClose();
    /// Closes the machine by `close`, after landing a spin under way; while a bonus is under way, only once the
    /// player has chosen LEAVE in the question "Bonus Under Way".
    void closeAskingFirst(std::function<void()> close);
    /// The same for the ways out that leave nothing while a bonus is under way, the back key and a sideways swipe:
    /// during a bonus they do nothing, but when the spin that they land wins one, they ask as LOBBY does.
    void closeUnlessInBonus(std::function<void()> close);
    /// Answers an open question "Bonus Under Way" with STAY, and tells whether there was one.
    bool answerStay();

    const ThemeTexts& theme;

private:
    struct Parts;

    void leave();
    bool asksToLeave() const;
    void closeQuestion();
    void setPaytable();
    void runOnceCheck();
    void takeServerSettings();

    MachineContext context_;
    std::unique_ptr<Parts> parts_;
    /// What LEAVE does in the question that is open.
    std::function<void()> closing_;
};

/// Whether a machine gets the large HUD: by the server's `hudstyle`, or else by the size of the screen.
bool choosesComplexHud(const GlobalVarContainer::Vars& vars);

} // namespace zingaroo
