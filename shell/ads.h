#pragma once

#include "shell/purchases.h"

namespace zingaroo {

/// The advertising service: the four placements, its rewards, and the purchases that its content asks for.
class Ads {
public:
    Ads(const ShellContext& shell, Grants& grants, Purchases& purchases)
        : shell_(shell), grants_(grants), purchases_(purchases) {}

    /// The game goes on without advertising if the service is missing or cannot be created.
    void create();

    void mainMenuShim() { request("main_menu"); }
    void levelupMenuShim() { request("level_up"); }
    void storeopenMenuShim() { request("store_open"); }
    void moregamesMenuShim() { request("more_games"); }

    /// Tells the service how a purchase ended, if it was the one that the service asked for.
    void resolvePurchase(const std::string& product, PurchaseResolution resolution);

private:
    void request(const std::string& placement);
    void onAdvertisingEvent(const AdvertisingEvent& event);
    void onReward(const AdvertisedItem& reward);

    const ShellContext& shell_;
    Grants& grants_;
    Purchases& purchases_;
    bool adsActive = false;
    std::optional<AdvertisedItem> pendingPurchase;
};

} // namespace zingaroo
