#pragma once

#include "runtime/display/container.h"
#include "runtime/time/scheduler.h"

namespace zingaroo {

class Audio;
class Button;
class TextField;

enum class Quality { Low, High };

/// The display: the root of the tree, the time that moves it and the touches that reach it.
/// It is 800 × 600 units, stretched to the screen in both directions, and outlives every object made for it.
class Stage {
public:
    static constexpr double width = 800;
    static constexpr double height = 600;
    /// A finger that has travelled this far along one axis is swiping, and no longer tapping.
    static constexpr double swipeDistance = 70;

    explicit Stage(Audio& audio);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Container& root() const;

    /// What `Container::setVisible` has hidden from a container on display, and which is not shown anywhere now: the
    /// pages and dialogs that wait their turn. Each comes with the container that may show it again.
    struct SetAside {
        std::shared_ptr<const DisplayObject> object;
        std::shared_ptr<const Container> from;
    };
    std::vector<SetAside> setAside() const;

    /// For art that a screen about to come will show, made ahead of it by the game: while the game holds `art`, the
    /// painter rasterises its drawings beside the frames, at the scale at which `within` shows what it holds. A
    /// drawing is shared by all the clips that show it while any of them lives, so the clips made later for that
    /// screen find their drawings rasterised, if `art` lives until they are made.
    void foresee(const std::shared_ptr<const DisplayObject>& art, const Container& within);
    /// What the game holds of what it foresaw, with the containers that will show its like.
    std::vector<SetAside> foreseen() const;
    /// Changes with each call to `foresee`.
    std::uint64_t foresight() const { return foresight_; }
    Scheduler& scheduler() { return scheduler_; }
    Audio& audio() const { return audio_; }

    /// Runs one display frame that lies `seconds` after the last.
    void advance(double seconds);

    /// What the game asks for; the painter is free to do better.
    Quality quality = Quality::High;

    // One finger or the mouse, in stage units.

    void press(Point point);
    void move(Point point);
    /// Ends in a tap if the finger is still on the control that it came down on, or in a swipe if it has travelled.
    void release(Point point);
    void cancelTouch();

    /// The topmost object that takes a touch at `point`, or null.
    DisplayObject* hitTest(Point point) const;
    /// The object whose tap handler a touch on `touched` reaches, or null.
    static DisplayObject* controlOf(DisplayObject* touched);
    bool showsHandAt(Point point) const;

    /// The field that has the keyboard, or null.
    TextField* focus() const;
    /// Gives the keyboard to the next editable field that is shown.
    void focusNext();

private:
    class Root;

    void setFocus(TextField* field);
    void showPressed(bool pressed);

    Audio& audio_;
    Scheduler scheduler_;
    std::shared_ptr<Root> root_;
    std::weak_ptr<DisplayObject> touched_;
    Point touchedAt_;
    std::weak_ptr<DisplayObject> focus_;
    std::vector<std::pair<std::weak_ptr<const DisplayObject>, std::weak_ptr<const Container>>> foreseen_;
    std::uint64_t foresight_ = 0;
};

} // namespace zingaroo
