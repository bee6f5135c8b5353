#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zingaroo {

struct SocialProfile {
    std::string id;
    std::string email; ///< Empty if the profile has none.
};

struct SocialEvent {
    enum class Kind {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        RequestResponse,
    };

    Kind kind;
    std::string message = {}; ///< The error of a failure, or the type of a dialog.
    std::string graphPath = {};
    std::vector<SocialProfile> profiles = {};
};

/// The social network's login. Its events may come before the call that causes them returns.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual void initialise(const std::string& applicationId, const std::string& urlSuffix,
                            std::function<void(const SocialEvent&)> listener) = 0;
    virtual void reportInstall() = 0;
    virtual bool authenticated() const = 0;
    /// Shows the service's own screen. `permissions` is a comma-separated list.
    virtual void authenticate(const std::string& permissions) = 0;
    /// Answered by a response for the graph path "me".
    virtual void requestOwnProfile() = 0;
};

} // namespace zingaroo
