#pragma once

#include "platform/standin/sheet_presenter.h"
#include "runtime/device/clock.h"
#include "runtime/device/local_store.h"
#include "runtime/lifetime.h"
#include "runtime/services/rate_prompt.h"

namespace zingaroo::platform {

/// Stands in for the store's rate prompt. It asks at each launch from the configured one on, until the player rates or
/// declines; "later" and the back key put it off for the reminder's days. It keeps all this in the record "ratePrompt",
/// and does not use the settings' store id, event count and days before the first prompt.
///
/// Its sheet does not cover the game, which would take that for being left and announce a waiting bonus.
class StandInRatePrompt final : public RatePrompt {
public:
    StandInRatePrompt(SheetPresenter& sheets, LocalStore& store, const Clock& clock);

    void configure(const RatePromptSettings& settings) override { settings_ = settings; }
    void reportLaunch() override;

private:
    bool postponed() const;
    void onAnswer(Sheet::Choice choice);

    SheetPresenter& sheets_;
    Record& record_;
    const Clock& clock_;
    RatePromptSettings settings_;
    Lifetime lifetime_;
};

} // namespace zingaroo::platform
