#pragma once

#include "platform/standin/sheet_presenter.h"
#include "runtime/device/local_store.h"
#include "runtime/lifetime.h"
#include "runtime/services/social_login.h"

namespace zingaroo::platform {

/// Stands in for the social network with a sheet that offers a test profile. Like a real login it lasts from run to
/// run, in the record "socialLogin". Its sheet uncovers the game before the login's event is sent.
class StandInSocialLogin final : public SocialLogin {
public:
    StandInSocialLogin(SheetPresenter& sheets, LocalStore& store);

    void initialise(const std::string& applicationId, const std::string& urlSuffix,
                    std::function<void(const SocialEvent&)> listener) override;
    void reportInstall() override {}
    bool authenticated() const override;
    /// Does nothing while its sheet is waiting or showing.
    void authenticate(const std::string& permissions) override;
    void requestOwnProfile() override;

private:
    void onAnswer(Sheet::Choice choice);
    void report(const SocialEvent& event) const;

    SheetPresenter& sheets_;
    Record& record_;
    std::function<void(const SocialEvent&)> listener_;
    bool asking_ = false;
    Lifetime lifetime_;
};

} // namespace zingaroo::platform
