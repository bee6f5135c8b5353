/*
 * Passes purchase requests to the billing service and turns its events into grants, log lines and
 * calls to the listeners. A request ends at purchase(); its outcome arrives separately in
 * onBillingEvent, which relies only on the product named in the event. Starting the service leads
 * to a Ready event, and that to a single request to restore earlier transactions.
 */
#include "shell/purchases.h"

namespace zingaroo {

void Purchases::onDeviceReady() {
    if (!shell_.services.billing) {
        shell_.log("This device has no billing service.");
        return;
    }
    shell_.services.billing->start(shell_.settings.PUBLIC_KEY,
                                   shell_.lifetime.guard([this](const BillingEvent& event) { onBillingEvent(event); }));
}

void Purchases::stopBillingService() {
    if (shell_.services.billing)
        shell_.services.billing->stop();
}

void Purchases::buy(const std::optional<std::string>& product) {
    shell_.flags.isBuying = true;
    if (product)
        purchaseItem(*product);
}

void Purchases::purchaseItem(const std::string& product) {
    // Logged ahead of the check, so a wish to buy is counted even on a device without billing.
    shell_.pages.log("/mobile/buy/" + product);
    if (!shell_.services.billing)
        return;
    shell_.log("Buying '" + product + "'");
    shell_.services.billing->purchase(product);
}

void Purchases::onBillingEvent(const BillingEvent& event) {
    using enum BillingEvent::Kind;
    const std::string& product = event.product;
    switch (event.kind) {
    case Ready: onServiceReady(); break;
    // The goods are granted before the listener hears of the purchase, so it finds them already
    // given. A product that goodsOf does not know yields empty goods.
    case PurchaseSucceeded:
        shell_.log("Purchased '" + product + "'");
        grants_.give(goodsOf(product));
        shell_.pages.log("/mobile/bought/" + product);
        listeners_.resolved(product, PurchaseResolution::Buy);
        break;
    // A refund takes back what the same product would grant now, and tells no listener.
    case PurchaseRefunded:
        shell_.log("Refunded '" + product + "'");
        grants_.takeBack(goodsOf(product));
        shell_.pages.log("/mobile/refund/" + product);
        break;
    case PurchaseCancelled:
        shell_.log("The store cancelled '" + product + "'");
        shell_.pages.log("/mobile/buycancel/" + product);
        listeners_.resolved(product, PurchaseResolution::Cancel);
        break;
    // The player's own cancelling goes to userCancelled, which gets no product, and not to
    // resolved as the store's does.
    case PurchaseUserCancelled:
        shell_.log("The player cancelled '" + product + "'");
        listeners_.userCancelled();
        shell_.pages.log("/mobile/buycanceled/" + product);
        break;
    case PurchaseFailed:
        shell_.log("Failure purchasing '" + product + "', reason:" + event.reason);
        shell_.pages.log("/mobile/buyfail/" + product);
        listeners_.resolved(product, PurchaseResolution::Error);
        break;
    case NotSupported: shell_.log("Billing is not supported."); break;
    case SubscriptionExpired: shell_.log("The subscription '" + product + "' has expired."); break;
    case TransactionsRestored: shell_.log("Transactions restored."); break;
    case RestoreFailed: shell_.log("Restoring the transactions failed: " + event.reason); break;
    }
}

void Purchases::onServiceReady() {
    Values& record = shell_.inventory.data();
    // The mark is set in memory before the restore is asked for, so a second Ready event in the
    // same run stops here too.
    if (record.has("inventory")) {
        shell_.log("Billing is ready.");
        return;
    }
    // The mark that this install has asked once. It is saved with the record's next flush.
    record.set("inventory", Value::Nested{});
    shell_.log("Billing is ready; restoring transactions.");
    // Billing needs no null check here, because this runs only on an event from that service.
    shell_.services.billing->restoreTransactions();
}

} // namespace zingaroo
