#pragma once

#include <string>

namespace zingaroo {

struct Notification {
    std::string tickerText;
    std::string title;
    std::string body;
    std::string iconType;
    bool cancelOnSelect = true;
    bool playSound = false;
    bool vibrate = false;
};

/// Messages that the device shows outside the game.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces the last notification of the same code if that still shows.
    virtual void post(const std::string& code, const Notification& notification) = 0;
};

} // namespace zingaroo
