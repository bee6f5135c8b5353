#pragma once

#include "runtime/device/http.h"

#include <deque>
#include <memory>

namespace zingaroo::harness {

/// Sends requests at once but keeps their replies until the test asks for them, in the order they were sent.
class HeldHttp final : public Http {
public:
    /// With a null `network`, every request fails.
    explicit HeldHttp(Http* network) : network_(network) {}

    void post(const std::string& url, const Form& form, Completion done) override;

    /// Waits in real time for the replies, and unless `holding` delivers them, with those to any requests they cause.
    void deliver();
    /// The addresses of the requests whose replies are kept, the oldest first.
    std::vector<std::string> outstanding() const;
    /// Delivers the reply to one of those, in or out of its turn.
    void deliverOne(std::size_t index);

    bool holding = false;

private:
    struct Request {
        std::string url;
        Completion done;
        std::optional<HttpResult> result;
    };

    void awaitReplies(int milliseconds) const;

    Http* network_;
    std::deque<std::shared_ptr<Request>> requests_;
};

} // namespace zingaroo::harness
