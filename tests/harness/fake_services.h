#pragma once

#include "runtime/services/services.h"
#include "tests/harness/fake_device.h"

namespace zingaroo::harness {

/// Every service, doing nothing but record what it is asked. A test raises their events through the listeners.
class FakeServices final : Advertising,
                           Analytics,
                           BannerLoader,
                           Billing,
                           Browser,
                           Credentials,
                           NativeExtension,
                           Notifications,
                           RatePrompt,
                           SocialLogin {
public:
    explicit FakeServices(Events& events) : events_(events) {}

    Services all(Documents& documents) {
        return {this, this, this, this, this, this, &documents, this, this, this, this};
    }

    std::function<void(const BillingEvent&)> billingListener;
    std::function<void(const AdvertisingEvent&)> advertisingListener;
    std::function<void(const SocialEvent&)> socialListener;
    std::function<void(std::shared_ptr<const Drawing>)> bannerArrived;

    /// The calls that are no `Event`, each as its name and its telling argument: "resolve com.zingaroo.900 buy".
    std::vector<std::string> calls;
    std::optional<Notification> lastNotification;
    RatePromptSettings ratePromptSettings;

    /// The credential storage's first entry, and those of other servers by their names.
    std::string password;
    std::map<std::string, std::string> otherPasswords;
    bool keyringWorks = true;
    /// If set, a read of the storage is not answered until the test calls `keyringAnswered`.
    bool keyringPrompts = false;
    std::function<void(const std::string&)> keyringAnswered;
    /// If set, a write to the storage is not answered until the test calls `keyringWritten`, as a keyring that
    /// answers over the session bus does.
    bool keyringWritesLate = false;
    std::function<void(bool)> keyringWritten;
    bool answersPlacements = true;
    bool socialAuthenticated = false;

private:
    class Context;

    bool create(const PublisherCredentials&, std::function<void(const AdvertisingEvent&)> listener) override;
    void reportGameOpen() override { calls.emplace_back("game open"); }
    void requestContent(const std::string& placement, bool showAtOnce) override;
    void resolvePurchase(const AdvertisedItem& request, PurchaseResolution resolution) override;

    void startTracking(const std::string&, int) override { calls.emplace_back("start tracking"); }
    void trackPageView(const std::string& path) override { events_.push_back({"page", path}); }
    void stopTracking() override { calls.emplace_back("stop tracking"); }

    void load(const std::string&, std::function<void(std::shared_ptr<const Drawing>)> done) override {
        bannerArrived = std::move(done);
    }

    void start(const std::string&, std::function<void(const BillingEvent&)> listener) override {
        billingListener = std::move(listener);
    }
    void purchase(const std::string& product) override { events_.push_back({"purchase", product}); }
    void restoreTransactions() override { calls.emplace_back("restore"); }
    void stop() override { calls.emplace_back("stop billing"); }

    void open(const std::string& url) override { events_.push_back({"url", url}); }

    void read(const std::string& server, std::function<void(const std::string&)> done) override;
    void write(const std::string& server, const std::string& newPassword, std::function<void(bool)> done) override;

    std::unique_ptr<NativeContext> createContext(const std::string&, const std::string&, StatusListener) override;

    void post(const std::string& code, const Notification& notification) override;

    void configure(const RatePromptSettings& settings) override {
        calls.push_back("rate prompt " + settings.title);
        ratePromptSettings = settings;
    }
    void reportLaunch() override { calls.emplace_back("launch"); }

    void initialise(const std::string&, const std::string&, std::function<void(const SocialEvent&)> listener) override {
        socialListener = std::move(listener);
    }
    void reportInstall() override { calls.emplace_back("install"); }
    bool authenticated() const override { return socialAuthenticated; }
    void authenticate(const std::string& permissions) override { calls.push_back("authenticate " + permissions); }
    void requestOwnProfile() override { calls.emplace_back("request profile"); }

    Events& events_;
};

} // namespace zingaroo::harness
