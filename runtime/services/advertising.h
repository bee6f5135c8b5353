#pragma once

#include <functional>
#include <string>

namespace zingaroo {

/// The service uses the pair of the platform that it runs on.
struct PublisherCredentials {
    std::string iosToken;
    std::string iosSecret;
    std::string androidToken;
    std::string androidSecret;
};

/// A reward that was unlocked, or a product that an advertisement asks the game to sell.
struct AdvertisedItem {
    std::string name;
    int quantity = 1;
    std::string receipt = {};
};

struct AdvertisingEvent {
    enum class Kind {
        ContentDisplayed,
        ContentDismissed,
        ContentFailed,
        RewardUnlocked,
        PurchaseRequested,
        PurchaseReported,
        PurchaseReportFailed,
    };

    Kind kind;
    std::string placement = {};
    std::string message = {}; ///< The reason of a dismissal, or an error.
    AdvertisedItem item = {};
};

enum class PurchaseResolution { Buy, Cancel, Error };

/// Full-screen content at named placements, with its rewards and offers.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// False if the service could not be created; nothing else is called then.
    virtual bool create(const PublisherCredentials& credentials,
                        std::function<void(const AdvertisingEvent&)> listener) = 0;
    virtual void reportGameOpen() = 0;
    /// Answered by a dismissal or a failure, possibly before this returns.
    virtual void requestContent(const std::string& placement, bool showAtOnce) = 0;
    virtual void resolvePurchase(const AdvertisedItem& request, PurchaseResolution resolution) = 0;
};

} // namespace zingaroo
