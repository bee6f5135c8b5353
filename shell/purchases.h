#pragma once

#include "shell/grants.h"

namespace zingaroo {

/// Sells packs through the billing service. No purchase is remembered: each outcome is handled whenever it comes.
class Purchases {
public:
    /// What else must hear of an outcome.
    struct Listeners {
        std::function<void(const std::string& product, PurchaseResolution)> resolved;
        std::function<void()> userCancelled;
    };

    Purchases(const ShellContext& shell, Grants& grants, Listeners listeners)
        : shell_(shell), grants_(grants), listeners_(std::move(listeners)) {}

    /// Starts the billing service, if there is one.
    void onDeviceReady();
    void stopBillingService();

    void buyCoins(int code) { buy(creditProduct(code)); }
    void buyBoosts(int code) { buy(boostProduct(code)); }
    void purchaseItem(const std::string& product);

private:
    void buy(const std::optional<std::string>& product);
    void onBillingEvent(const BillingEvent& event);
    void onServiceReady();

    const ShellContext& shell_;
    Grants& grants_;
    Listeners listeners_;
};

} // namespace zingaroo
