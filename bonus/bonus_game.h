#pragma once

#include "bonus/prizes.h"
#include "runtime/display/library.h"
#include "runtime/display/text_field.h"

namespace zingaroo {

/// What a bonus game needs of its machine.
class BonusGameHost {
public:
    /// What the prizes depend on, at the moment of asking.
    struct Stakes {
        Credits betValueCalculated = 0;
        int level = 1;
        int activeboostValue = 1;
        bool plus = false;
    };

    virtual ~BonusGameHost() = default;

    virtual Stakes stakes() const = 0;
    /// Hides the panel and the store bar or the top bar.
    virtual void hideHud() = 0;
    virtual void soundPrize() = 0;
    /// Grants one unit at once.
    virtual void gotBoost(BoostKind kind) = 0;
    /// Play is over: adds the total to the balance on show.
    virtual void showBonusTotal(Credits total) = 0;
    /// The player has pressed Continue: settles the total, brings the reels back and removes the game.
    virtual void goto_reels_again() = 0;

    virtual std::shared_ptr<Clip> get_prizetext() const = 0;
    virtual std::shared_ptr<Clip> get_noprizetext() const = 0;
    virtual std::shared_ptr<Clip> get_pickItemDisplay() const = 0;
};

/// What both bonus games share. A game rests on frame 1 until it is started, waits for taps on frame 4 and shows its
/// result on frame 5. It is played once.
class BonusGame : public LibraryClip {
public:
    /// `v` is the number of picks or of lives. The game must have been added to its container.
    void start(int v);
    /// The credits that its prizes have shown so far; once play is over, the total shown.
    Credits creditsWon() const { return collectvar; }

protected:
    BonusGame(const ArtSource& source, std::string_view family, BonusGameHost& root, Random& random);

    bool inPlay() const { return currentFrame() == playFrame; }
    void finish() { gotoAndStop(resultFrame); }

    Clip& item(int number) const { return get<Clip>(numbered("item", number)); }
    Prize draw(double factor) const;
    /// Shows the prize on the item, and adds it to the total or grants it.
    void award(const Prize& prize, int itemNumber);
    void addLabel(const std::shared_ptr<Clip>& label, const Prize& prize, int itemNumber);
    /// "You won ...!", naming the boosts as well as the credits.
    std::string resultMessage() const;

    BonusGameHost& _root;
    Random& random_;
    TextField& txtprizemessage = get<TextField>("txtprizemessage");
    int picksleft = 0; ///< Picks or lives.

private:
    static constexpr int playFrame = 4;
    static constexpr int resultFrame = 5;

    /// Sets the items up and writes the prompt.
    virtual void prepare() = 0;
    virtual void showResult() = 0;
    /// Takes away what the game has put outside itself.
    virtual void clearAway() {}

    void onFrame5();

    Credits collectvar = 0; ///< The credits won so far.
    BoostsWon boostsWon;    ///< Granted at once, and named in the result.
};

} // namespace zingaroo
