#pragma once

#include <string>

namespace zingaroo {

struct RatePromptSettings {
    std::string storeId;
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;
    std::string neverButton;
    int launchesBeforePrompt = 0;
    int eventsBeforePrompt = 0;
    int daysBeforePrompt = 0;
    int daysBeforeReminder = 0;
};

/// Asks the player to rate the game, when it sees fit.
class RatePrompt {
public:
    virtual ~RatePrompt() = default;

    virtual void configure(const RatePromptSettings& settings) = 0;
    virtual void reportLaunch() = 0;
};

} // namespace zingaroo
