#pragma once

#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_extension.h"
#include "platform/desktop/keychain_credentials.h"
#include "platform/network/https_banner_loader.h"
#include "platform/standin/standin_advertising.h"
#include "platform/standin/standin_analytics.h"
#include "platform/standin/standin_billing.h"
#include "platform/standin/standin_rate_prompt.h"
#include "platform/standin/standin_social_login.h"
#include "platform/storage/folder_documents.h"
#include "platform/window/window_application.h"
#include "runtime/device/device.h"
#include "runtime/services/services.h"

namespace zingaroo::app {

/// Every optional service: the real one where a desktop has it, and a stand-in otherwise.
class DesktopServices {
public:
    /// The stand-ins' sheets take `application`'s keys while they show.
    DesktopServices(const Device& device, platform::WindowApplication& application,
                    const std::filesystem::path& dataFolder);
    // A copy's `all_` would still point at the first object's members, and the application's
    // callbacks would still capture that object.
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    ~DesktopServices();

    const Services& all() const { return all_; }

private:
    // Not owned; it must outlive this object, whose destructor still writes to it.
    platform::WindowApplication& application_;

    platform::HttpsBannerLoader bannerLoader_;
    platform::DesktopBrowser browser_;
    platform::KeychainCredentials credentials_;
    platform::FolderDocuments documents_;
    // Stays above `extension_`, whose constructor is given it.
    platform::DesktopNotifications notifications_;
    platform::DesktopExtension extension_;

    // Stays above billing, the rate prompt and the social login, which hold on to it or are at
    // least built with it.
    platform::SheetPresenter sheets_;
    platform::StandInAdvertising advertising_;
    platform::StandInAnalytics analytics_;
    platform::StandInBilling billing_;
    platform::StandInRatePrompt ratePrompt_;
    platform::StandInSocialLogin socialLogin_;

    Services all_{
        .advertising = &advertising_,
        .analytics = &analytics_,
        .bannerLoader = &bannerLoader_,
        .billing = &billing_,
        .browser = &browser_,
        .credentials = &credentials_,
        .documents = &documents_,
        .extension = &extension_,
        .notifications = &notifications_,
        .ratePrompt = &ratePrompt_,
        .socialLogin = &socialLogin_,
    };
};

} // namespace zingaroo::app
