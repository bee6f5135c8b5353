#pragma once

#include "shell/login_panel.h"

namespace zingaroo {

/// The social-network login. All the game wants of it is the profile's id and e-mail address, for a new Cloud account.
class Social {
public:
    Social(const ShellContext& shell, LoginPanel& panel) : shell_(shell), panel_(panel) {}

    /// Wires the login panel's button and the prompt. Until that is answered it shows at every start; after a yes,
    /// every start logs in by itself.
    void setUp();

private:
    void answerPrompt(int answer);
    void fbloginbtnclick();
    void onFacebookEvent(const SocialEvent& event);
    void getMeFacebook();
    void takeProfile(const SocialProfile& profile);

    const ShellContext& shell_;
    LoginPanel& panel_;
    bool facebookOnce = false; ///< The service has been initialised.
};

} // namespace zingaroo
