/*
 * Counts launches in a stored record and asks for a rating once there have been enough.
 * reportLaunch() reads the settings as they stand at that moment, so configure() has to come
 * first. onAnswer() writes what later launches check: a final answer ends both counting and
 * asking, while a postponement only holds the prompt back.
 */
#include "platform/standin/standin_rate_prompt.h"

namespace zingaroo::platform {
namespace {

constexpr std::string_view launchesKey = "launches";
constexpr std::string_view answerKey = "answer";
constexpr std::string_view postponedAtKey = "postponedAt";

constexpr std::size_t rateButton = 0;
constexpr std::size_t neverButton = 2;
constexpr std::int64_t secondsPerDay = 86'400;

} // namespace

StandInRatePrompt::StandInRatePrompt(SheetPresenter& sheets, LocalStore& store, const Clock& clock)
    : sheets_(sheets), record_(store.open("ratePrompt")), clock_(clock) {}

void StandInRatePrompt::reportLaunch() {
    if (record_.data.has(answerKey))
        return;
    const std::int64_t launches = record_.data[launchesKey].wholeNumber().value_or(0) + 1;
    record_.data.set(launchesKey, launches);
    record_.flush();
    // With launchesBeforePrompt at 3, launches 1 and 2 stop here and the third asks. Postponed
    // launches have already been counted.
    if (launches < settings_.launchesBeforePrompt || postponed())
        return;
    sheets_.present({.title = settings_.title,
                     .body = settings_.message,
                     .note = "This is a test prompt. There is no store to go to.",
                     .buttons = {settings_.rateButton, settings_.laterButton, settings_.neverButton},
                     .coversGame = false,
                     .answered = lifetime_.guard([this](Sheet::Choice choice) { onAnswer(choice); })});
}

// Two days make 172,800 seconds: a launch 172,799 seconds after the postponement is held back, one
// at 172,800 is not.
bool StandInRatePrompt::postponed() const {
    const std::optional<std::int64_t> since = record_.data[postponedAtKey].wholeNumber();
    const std::int64_t now = clock_.now();
    // A time in the future means that the clock has been put back, perhaps by years.
    return since && *since <= now && now - *since < settings_.daysBeforeReminder * secondsPerDay;
}

// The back key's empty choice equals neither index, so it postpones just as the middle button
// does.
void StandInRatePrompt::onAnswer(Sheet::Choice choice) {
    if (choice == rateButton)
        record_.data.set(answerKey, "rated");
    else if (choice == neverButton)
        record_.data.set(answerKey, "declined");
    else
        record_.data.set(postponedAtKey, clock_.now());
    record_.flush();
}

} // namespace zingaroo::platform
