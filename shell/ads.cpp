/*
 * Passes placements to the advertising service and turns its events into flags, rewards and
 * purchases. Nothing is requested until creation has succeeded. A purchase that an advertisement
 * offers runs through the game's own purchasing, and its item is kept until resolvePurchase hands
 * the outcome back to the service.
 */
#include "shell/ads.h"

namespace zingaroo {

void Ads::create() {
    Advertising* service = shell_.services.advertising;
    const BuildSettings& settings = shell_.settings;
    adsActive =
        service &&
        service->create({settings.IOS_PUBLISHER_TOKEN, settings.IOS_PUBLISHER_SECRET, settings.ANDROID_PUBLISHER_TOKEN,
                         settings.ANDROID_PUBLISHER_SECRET},
                        shell_.lifetime.guard([this](const AdvertisingEvent& event) { onAdvertisingEvent(event); }));
    if (adsActive)
        service->reportGameOpen();
}

void Ads::request(const std::string& placement) {
    // Without the service no event would come to lower isAdOver again, so it must not be raised.
    if (!adsActive)
        return;
    // First, since the answer that clears it may come at once.
    shell_.flags.isAdOver = true;
    shell_.services.advertising->requestContent(placement, true);
}

void Ads::resolvePurchase(const std::string& product, PurchaseResolution resolution) {
    // The exchange empties pendingPurchase, so one request is answered once. The outcome of a
    // product other than the one asked for is passed over.
    if (adsActive && pendingPurchase && pendingPurchase->name == product)
        shell_.services.advertising->resolvePurchase(*std::exchange(pendingPurchase, std::nullopt), resolution);
}

void Ads::onAdvertisingEvent(const AdvertisingEvent& event) {
    using enum AdvertisingEvent::Kind;
    switch (event.kind) {
    case ContentDisplayed: shell_.flags.isAdOver = true; break;
    case ContentDismissed:
        shell_.log("Advertisement dismissed: " + event.message);
        shell_.flags.isAdOver = false;
        break;
    case ContentFailed:
        shell_.log("No advertisement for '" + event.placement + "': " + event.message);
        shell_.flags.isAdOver = false;
        break;
    case RewardUnlocked: onReward(event.item); break;
    case PurchaseRequested:
        shell_.log("An advertisement offers '" + event.item.name + "'");
        // Kept before the purchase starts, so that an outcome reported during the call still finds
        // it.
        pendingPurchase = event.item;
        purchases_.purchaseItem(event.item.name);
        break;
    case PurchaseReported: shell_.log("Purchase reported."); break;
    case PurchaseReportFailed: shell_.log("Reporting a purchase failed: " + event.message); break;
    }
}

/// One reward is one pack, whatever its quantity.
void Ads::onReward(const AdvertisedItem& reward) {
    shell_.log("Reward '" + reward.name + "', quantity " + std::to_string(reward.quantity));
    std::string product = reward.name;
    // The goods are looked up with dots where the service's name has underscores: a_b becomes a.b.
    // The page view keeps the name as it came.
    std::ranges::replace(product, '_', '.');
    grants_.give(goodsOf(product));
    shell_.pages.log("/mobile/reward/" + reward.name);
}

} // namespace zingaroo
