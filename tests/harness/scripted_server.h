#pragma once

#include "runtime/data/json.h"
#include "runtime/device/http.h"

#include <map>

namespace zingaroo::harness {

/// Answers each endpoint with the text that a test has set for it, and fails the others as if there were no network.
class ScriptedServer final : public Http {
public:
    struct Request {
        std::string endpoint;
        std::map<std::string, std::string> fields;
    };

    void post(const std::string& url, const Form& form, Completion done) override {
        const std::string endpoint = url.substr(url.rfind('/') + 1);
        requests.push_back({endpoint, {form.begin(), form.end()}});
        const auto reply = replies.find(endpoint);
        done(reply != replies.end() ? HttpResult{reply->second} : HttpResult{std::nullopt, "no network"});
    }

    /// The requests to one endpoint so far.
    std::vector<Request> requestsTo(std::string_view endpoint) const {
        std::vector<Request> found = requests;
        std::erase_if(found, [endpoint](const Request& request) { return request.endpoint != endpoint; });
        return found;
    }

    /// By endpoint: "spin.php".
    std::map<std::string, std::string> replies;
    std::vector<Request> requests;
};

/// The members of a reply that differ from the usual; a null value leaves the member out.
using ReplyChanges = std::initializer_list<std::pair<const char*, Value>>;

/// An "okay" reply that suits a login, a machine start, a report and a bonus request alike: 1000 credits at level 1.
inline std::string accountReply(ReplyChanges changes = {}) {
    Values reply = *readJsonObject(R"({"r": "okay", "c": 1000, "xp": 0, "l": 1, "nl": 9, "cl": 0, "nb": 0,
                                       "fs": 10, "b2x": 3, "b3x": 3, "b4x": 3, "b5x": 3})");
    for (const auto& [key, value] : changes)
        reply.set(key, value);
    return writeJsonObject(reply);
}

} // namespace zingaroo::harness
