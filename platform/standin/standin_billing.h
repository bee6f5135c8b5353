#pragma once

#include "platform/standin/sheet_presenter.h"
#include "runtime/lifetime.h"
#include "runtime/services/billing.h"

namespace zingaroo::platform {

/// Stands in for the in-app store with a sheet that gives packs away. A purchase covers the game, uncovers it, and then
/// reports its outcome. One that is asked for while another is under way fails at once.
class StandInBilling final : public Billing {
public:
    /// Gives a product's name for the player, such as "6,000 credits". For "", its identifier is shown.
    using PackNamer = std::function<std::string(std::string_view product)>;

    StandInBilling(SheetPresenter& sheets, PackNamer nameOf) : sheets_(sheets), nameOf_(std::move(nameOf)) {}

    void start(const std::string& publicKey, std::function<void(const BillingEvent&)> listener) override;
    void purchase(const std::string& product) override;
    /// All packs are consumed at once, so there is never anything to restore.
    void restoreTransactions() override;
    void stop() override { listener_ = nullptr; }

private:
    void report(const BillingEvent& event) const;

    SheetPresenter& sheets_;
    PackNamer nameOf_;
    std::function<void(const BillingEvent&)> listener_;
    bool purchasing_ = false;
    Lifetime lifetime_;
};

} // namespace zingaroo::platform
