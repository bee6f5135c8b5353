#pragma once

#include <string>

namespace zingaroo {

/// What is fixed when the game is built. An empty link opens nothing.
struct BuildSettings {
    /// Without a trailing slash: "https://example.org". Empty where the device's `Http` knows the server itself and is
    /// sent the paths alone.
    std::string serverUrl;
    /// Whom a Cloud account's stored name and password belong to: the server that issued them, by a name that stays
    /// the same from run to run. They are sent to no other.
    std::string accountOwner;
    /// Sent for the settings and the leaderboards while no Cloud account has logged in.
    std::string anonymousUser;
    std::string anonymousPassword;

    std::string ANALYTICS_ID;
    std::string FACEBOOK_APP_ID;
    std::string IOS_PUBLISHER_TOKEN;
    std::string IOS_PUBLISHER_SECRET;
    std::string ANDROID_PUBLISHER_TOKEN;
    std::string ANDROID_PUBLISHER_SECRET;
    /// The billing service's RSA key.
    std::string PUBLIC_KEY;

    /// Whether this is the paid edition.
    bool plus = false;
    std::string moreGamesUrl;
    std::string paidEditionUrl;
    std::string bannerUrl;
};

} // namespace zingaroo
