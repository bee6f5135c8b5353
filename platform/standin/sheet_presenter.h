#pragma once

#include "runtime/display/library.h"
#include "runtime/time/timers.h"

#include <deque>

namespace zingaroo::platform {

/// A question that a stand-in puts to the player, or a word that the game has for him.
struct Sheet {
    /// The button's index, or nothing for the back key.
    using Choice = std::optional<std::size_t>;

    std::string title;
    std::string body;
    std::string note;
    std::vector<std::string> buttons; ///< One to three labels, the primary one first.
    /// Whether it counts as another app's screen, which sends the game to the background.
    bool coversGame = false;
    /// Runs once, when the sheet is gone and the game has been uncovered.
    std::function<void(Choice)> answered;
};

/// Shows the stand-ins' sheets above the game, one at a time, as the child "servicesheet" of the stage's root.
/// It outlives the stand-ins that use it.
class SheetPresenter {
public:
    /// `setCovered` is called with true as a sheet that covers the game appears, and with false as it goes.
    SheetPresenter(Stage& stage, const Library& library, std::function<void(bool covered)> setCovered);
    SheetPresenter(const SheetPresenter&) = delete;
    SheetPresenter& operator=(const SheetPresenter&) = delete;
    /// Takes its sheet away without calling anything back.
    ~SheetPresenter();

    /// The sheet appears in a later frame, after those asked for before it.
    void present(Sheet sheet);

    /// While a sheet shows, the game should be given no keys.
    bool showing() const { return clip_ != nullptr; }
    /// For the back key: closes the sheet that shows. False if there is none.
    bool cancel();

private:
    void onFrame();
    void show(const Sheet& sheet);
    void close(Sheet::Choice choice);

    ArtSource art_;
    std::function<void(bool)> setCovered_;
    std::deque<Sheet> sheets_; ///< The first is the one that shows, if any does.
    std::shared_ptr<Clip> clip_;
    FrameCallback eachFrame_;
};

} // namespace zingaroo::platform
