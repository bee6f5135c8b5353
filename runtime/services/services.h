#pragma once

#include "runtime/services/advertising.h"
#include "runtime/services/analytics.h"
#include "runtime/services/billing.h"
#include "runtime/services/credentials.h"
#include "runtime/services/documents.h"
#include "runtime/services/native_extension.h"
#include "runtime/services/notifications.h"
#include "runtime/services/rate_prompt.h"
#include "runtime/services/social_login.h"
#include "runtime/services/web.h"

namespace zingaroo {

/// The facilities that a device may lack: the game runs with any of them null. Those present outlive the game.
/// They report failures as events and results, never by exceptions, and call back on the game's thread.
struct Services {
    Advertising* advertising = nullptr;
    Analytics* analytics = nullptr;
    BannerLoader* bannerLoader = nullptr;
    Billing* billing = nullptr;
    Browser* browser = nullptr;
    Credentials* credentials = nullptr;
    Documents* documents = nullptr;
    NativeExtension* extension = nullptr;
    Notifications* notifications = nullptr;
    RatePrompt* ratePrompt = nullptr;
    SocialLogin* socialLogin = nullptr;
};

} // namespace zingaroo
