/*
 * Runs the social login from the first prompt to the stored profile. The prompt's answer is saved,
 * and a yes or a tap on the button leads to fbloginbtnclick, which initialises the service once
 * and asks it to authenticate. The rest is driven by events: a login asks for the player's own
 * profile, and the response with that profile fills the login form and the record.
 */
#include "shell/social.h"

namespace zingaroo {
namespace {

// The values of `facebook`, in the state bag as numbers and in the local store as texts.
constexpr int unanswered = 0;
constexpr int declined = 1;
// These numbers are saved in the record, so changing one would change the meaning of answers
// already stored.
constexpr int accepted = 2;

std::string describe(const SocialEvent& event) {
    // The event's numeric kind is the index, so the texts must keep the order of
    // SocialEvent::Kind. A kind beyond the last text makes at() throw.
    constexpr std::array kinds = {"dialog cancelled", "dialog failed",  "dialog finished",
                                  "logged in",        "logged out",     "login cancelled",
                                  "login failed",     "request failed", "request response"};
    return std::string("Social login: ") + kinds.at(static_cast<std::size_t>(event.kind)) + " " + event.message;
}

} // namespace

void Social::setUp() {
    MainScreen& screen = shell_.screen;
    screen.onTap("fbloginbtn", [this] { fbloginbtnclick(); });
    screen.closeOnTap("fbdialog", "closebtn", [this] { answerPrompt(declined); });
    screen.closeOnTap("fbdialog", "fbloginbtn", [this] {
        answerPrompt(accepted);
        fbloginbtnclick();
    });

    // No stored answer brings up the prompt, a yes logs in straight away, and a no just keeps the
    // prompt hidden.
    const Value answer = shell_.inventory.data()["facebook"];
    if (answer.isNull()) {
        shell_.vars.facebook = unanswered;
        screen.showOnTop("fbdialog");
        return;
    }
    screen.setVisible("fbdialog", false);
    if (answer.number() == accepted)
        fbloginbtnclick();
}

void Social::answerPrompt(int answer) {
    shell_.vars.facebook = answer;
    shell_.inventory.data().set("facebook", std::to_string(answer));
    shell_.inventory.flush();
}

void Social::fbloginbtnclick() {
    SocialLogin* service = shell_.services.socialLogin;
    if (!service) {
        shell_.log("not supported");
        return;
    }
    // exchange returns the old value, so only the first call initialises the service and reports
    // the install.
    if (!std::exchange(facebookOnce, true)) {
        service->initialise(shell_.settings.FACEBOOK_APP_ID, "",
                            shell_.lifetime.guard([this](const SocialEvent& event) { onFacebookEvent(event); }));
        service->reportInstall();
    }
    if (!service->authenticated()) {
        // Raised before the login screen can appear, and lowered by onFacebookEvent.
        shell_.flags.isFBOver = true;
        service->authenticate("user_likes,user_photos");
    }
}

void Social::onFacebookEvent(const SocialEvent& event) {
    // A response without a profile does not count and falls through to the log.
    if (event.kind == SocialEvent::Kind::RequestResponse && event.graphPath == "me" && !event.profiles.empty()) {
        takeProfile(event.profiles.front());
        return;
    }
    if (event.kind == SocialEvent::Kind::LoggedIn)
        getMeFacebook();
    else
        shell_.log(describe(event));
    shell_.flags.isFBOver = false;
}

void Social::getMeFacebook() {
    if (shell_.services.socialLogin->authenticated())
        shell_.services.socialLogin->requestOwnProfile();
    else
        shell_.log("Not logged in!");
}

void Social::takeProfile(const SocialProfile& profile) {
    shell_.vars.fb_me = profile.id;
    if (!profile.email.empty())
        panel_.fill(&LoginForm::email, profile.email);
    // The record keeps the first profile id it was given, while the state bag takes the latest.
    if (!shell_.inventory.data().has("fb_me"))
        shell_.inventory.data().set("fb_me", profile.id);
    shell_.inventory.flush();
}

} // namespace zingaroo
