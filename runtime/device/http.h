#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zingaroo {

/// Names and values in the order they are sent, not yet encoded.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
    std::optional<std::string> body; ///< Absent after an input/output failure.
    std::string failure = {};        ///< What went wrong, fit for the log.
};

class Http {
public:
    using Completion = std::function<void(const HttpResult&)>;

    virtual ~Http() = default;

    /// Posts the URL-encoded form over HTTPS. `done` runs exactly once, later, on the game's thread.
    /// An unverified certificate, a status other than success, a redirect, a reply over 1 MiB and 15 seconds
    /// without an answer are all failures.
    virtual void post(const std::string& url, const Form& form, Completion done) = 0;
};

} // namespace zingaroo
