/*
 * Stands in for the outside services by keeping two records, the shared events and the service's
 * own `calls`, and by answering from fields that a test sets. Callbacks handed in are either
 * called during the request or stored for the test to call later, so the test decides when a late
 * answer arrives.
 */
#include "tests/harness/fake_services.h"

namespace zingaroo::harness {

// Writes into the record of the `FakeServices` that made it, by reference, so it must not outlive
// that object. Creating a shortcut is the one call that leaves a trace.
class FakeServices::Context final : public NativeContext {
public:
    explicit Context(std::vector<std::string>& record) : calls_(record) {}

    void createShortcut(int, const std::string& label, const std::string&, const std::string&) override {
        calls_.push_back("shortcut " + label);
    }
    void deleteShortcut(int, const std::string&) override {}
    void shareText(const std::string&, const std::string&, const std::string&) override {}
    void shareImage(const std::string&, const std::string&) override {}
    void toast(const std::string&, bool) override {}
    void sendSMS(const std::string&, const std::optional<std::string>&) override {}

private:
    std::vector<std::string>& calls_;
};

bool FakeServices::create(const PublisherCredentials&, std::function<void(const AdvertisingEvent&)> listener) {
    advertisingListener = std::move(listener);
    return true;
}

// The refusal reaches the listener before this returns. `create` must have stored one by then,
// since calling an empty `std::function` throws.
void FakeServices::requestContent(const std::string& placement, bool) {
    events_.push_back({"placement", placement});
    if (answersPlacements)
        advertisingListener({AdvertisingEvent::Kind::ContentFailed, placement, "no content"});
}

void FakeServices::resolvePurchase(const AdvertisedItem& request, PurchaseResolution resolution) {
    // Indexed by the number of the resolution, so the order must follow the enumeration; a number
    // past the third makes `at` throw.
    constexpr std::array words = {" buy", " cancel", " error"};
    calls.push_back("resolve " + request.name + words.at(static_cast<std::size_t>(resolution)));
}

// A prompting keyring only stores the callback, and the test supplies the password itself; a
// second read before that replaces the first callback. A keyring that doesn't work answers with
// empty text, just as one with nothing stored does.
void FakeServices::read(const std::string& server, std::function<void(const std::string&)> done) {
    if (keyringPrompts)
        keyringAnswered = std::move(done);
    else
        done(!keyringWorks ? "" : server.empty() ? password : otherPasswords[server]);
}

void FakeServices::write(const std::string& server, const std::string& newPassword, std::function<void(bool)> done) {
    // The password is stored at once even when the answer is held back, so a read in between
    // already finds the new one.
    if (keyringWorks)
        (server.empty() ? password : otherPasswords[server]) = newPassword;
    if (keyringWritesLate)
        keyringWritten = std::move(done);
    else
        done(keyringWorks);
}

std::unique_ptr<NativeContext> FakeServices::createContext(const std::string&, const std::string&, StatusListener) {
    return std::make_unique<Context>(calls);
}

void FakeServices::post(const std::string& code, const Notification& notification) {
    events_.push_back({"notification", code});
    lastNotification = notification;
}

} // namespace zingaroo::harness
