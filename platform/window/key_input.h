#pragma once

#include <QKeyEvent>

#include <functional>
#include <map>

namespace zingaroo::platform {

/// Turns key events into one down and one up for each stroke, with the game's key codes: Escape and Back are
/// `keycode::back`, F10 and Menu are `keycode::menu`, and no other key has a code that the game acts on.
class KeyInput {
public:
    std::function<void(int code)> onDown;
    /// Only for keys whose going down was reported, so not for the end of the Alt+Tab that brought the window back.
    std::function<void(int code)> onUp;

    /// Whether it was a key event.
    bool handle(const QEvent& event);
    /// The keys that are down now are not reported again.
    void cancel() { held_.clear(); }

private:
    struct Moment {
        quint32 physicalKey = 0;
        quint64 timestamp = 0;

        bool operator==(const Moment&) const = default;
    };

    /// Codes by physical key, whose meaning may change while it is held.
    std::map<quint32, int> held_;
    Moment lastRelease_;
};

} // namespace zingaroo::platform
