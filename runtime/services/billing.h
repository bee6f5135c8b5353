#pragma once

#include <functional>
#include <string>

namespace zingaroo {

struct BillingEvent {
    enum class Kind {
        Ready,
        NotSupported,
        PurchaseSucceeded,
        PurchaseRefunded,
        PurchaseCancelled,     ///< The store called the purchase off.
        PurchaseUserCancelled, ///< The player closed the store's screen.
        PurchaseFailed,
        SubscriptionExpired,
        TransactionsRestored,
        RestoreFailed,
    };

    Kind kind;
    std::string product = {};
    std::string reason = {}; ///< Of a failure.
};

/// The device's in-app store.
class Billing {
public:
    virtual ~Billing() = default;

    /// Events may come at any time from here on, even before this returns.
    virtual void start(const std::string& publicKey, std::function<void(const BillingEvent&)> listener) = 0;
    /// Shows the store's own screen, which deactivates the app meanwhile.
    virtual void purchase(const std::string& product) = 0;
    virtual void restoreTransactions() = 0;
    virtual void stop() = 0;
};

} // namespace zingaroo
