#pragma once

#include "runtime/services/advertising.h"

namespace zingaroo::platform {

/// Stands in for the advertising service. It has no content, and answers every placement as failed, at once.
class StandInAdvertising final : public Advertising {
public:
    bool create(const PublisherCredentials&, std::function<void(const AdvertisingEvent&)> listener) override {
        listener_ = std::move(listener);
        return true;
    }

    void requestContent(const std::string& placement, bool) override {
        if (listener_)
            listener_({AdvertisingEvent::Kind::ContentFailed, placement, "The stand-in has no content."});
    }

    void reportGameOpen() override {}
    void resolvePurchase(const AdvertisedItem&, PurchaseResolution) override {}

private:
    std::function<void(const AdvertisingEvent&)> listener_;
};

} // namespace zingaroo::platform
