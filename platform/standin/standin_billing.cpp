/*
 * Turns a purchase into a sheet with two buttons and reports the player's choice to the listener
 * that start() stored. purchasing_ holds from the request to the answer, so this service never has
 * more than one sheet queued. Without a listener a purchase is ignored, and reports are dropped.
 */
#include "platform/standin/standin_billing.h"

namespace zingaroo::platform {

using Kind = BillingEvent::Kind;

void StandInBilling::start(const std::string&, std::function<void(const BillingEvent&)> listener) {
    listener_ = std::move(listener);
    report({Kind::Ready});
}

void StandInBilling::purchase(const std::string& product) {
    if (!listener_)
        return;
    if (purchasing_) {
        report({Kind::PurchaseFailed, product, "Another purchase is under way."});
        return;
    }
    purchasing_ = true;
    const std::string name = nameOf_(product);
    sheets_.present({.title = "Test Purchase",
                     .body = name.empty() ? product : name,
                     .note = "This is a test purchase. No money is taken.",
                     .buttons = {"Buy", "Cancel"},
                     .coversGame = true,
                     .answered = lifetime_.guard([this, product](Sheet::Choice choice) {
                         // Cleared before the report, so that the listener may begin another
                         // purchase from within it.
                         purchasing_ = false;
                         // "Buy" is index 0; "Cancel", index 1, and the back key's empty choice
                         // both count as cancelled.
                         report({choice == 0U ? Kind::PurchaseSucceeded : Kind::PurchaseUserCancelled, product});
                     })});
}

void StandInBilling::restoreTransactions() {
    report({Kind::TransactionsRestored});
}

void StandInBilling::report(const BillingEvent& event) const {
    // Called through a copy, since the listener may stop the service.
    if (const auto listener = listener_)
        listener(event);
}

} // namespace zingaroo::platform
