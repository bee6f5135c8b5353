/*
 * Keeps a login as one stored flag. authenticate() asks through a sheet, onAnswer() saves the flag
 * if the player agrees and then reports, and requestOwnProfile() answers at once from the flag.
 * Events go to the listener given to initialise(), and are dropped while there is none.
 */
#include "platform/standin/standin_social_login.h"

#include <utility>

namespace zingaroo::platform {
namespace {

using Kind = SocialEvent::Kind;

constexpr const char* profileId = "1000000001";
constexpr const char* profileEmail = "test.player@example.org";
constexpr std::string_view loggedInKey = "loggedIn";

} // namespace

StandInSocialLogin::StandInSocialLogin(SheetPresenter& sheets, LocalStore& store)
    : sheets_(sheets), record_(store.open("socialLogin")) {}

void StandInSocialLogin::initialise(const std::string&, const std::string&,
                                    std::function<void(const SocialEvent&)> listener) {
    listener_ = std::move(listener);
}

bool StandInSocialLogin::authenticated() const {
    return record_.data[loggedInKey] == Value(true);
}

void StandInSocialLogin::authenticate(const std::string&) {
    // The exchange sets the flag and returns its former value, so the first call goes on and
    // further ones stop here until onAnswer() clears it.
    if (std::exchange(asking_, true))
        return;
    sheets_.present({.title = "Test Login",
                     .body = std::string("Use the test profile?\n") + profileEmail,
                     .note = "This is a test login. No social network is contacted.",
                     .buttons = {"Use Profile", "Cancel"},
                     .coversGame = true,
                     .answered = lifetime_.guard([this](Sheet::Choice choice) { onAnswer(choice); })});
}

void StandInSocialLogin::onAnswer(Sheet::Choice choice) {
    asking_ = false;
    // The back key's empty choice differs from 0 as well. Cancelling writes nothing, so an earlier
    // login stays stored.
    if (choice != 0U) {
        report({Kind::LoginCancelled});
        return;
    }
    // Stored before the report, so that a listener that requests the profile at once is already
    // logged in.
    record_.data.set(loggedInKey, true);
    record_.flush();
    report({Kind::LoggedIn});
}

void StandInSocialLogin::requestOwnProfile() {
    if (authenticated())
        report({.kind = Kind::RequestResponse, .graphPath = "me", .profiles = {{profileId, profileEmail}}});
    else
        report({.kind = Kind::RequestFailed, .message = "Not logged in.", .graphPath = "me"});
}

void StandInSocialLogin::report(const SocialEvent& event) const {
    if (listener_)
        listener_(event);
}

} // namespace zingaroo::platform
