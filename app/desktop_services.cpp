/*
 * Builds the services from the device, the window application and the data folder. The
 * constructor's body then lets the application ask whether a sheet shows and cancel it on a
 * covered back key. Both callbacks capture this object, so the destructor takes them away again.
 */
#include "app/desktop_services.h"

#include "app/installation.h"
#include "platform/storage/user_folders.h"
#include "shell/products.h"

namespace zingaroo::app {
namespace {

platform::Shortcuts shortcutsToThisProgram() {
    const Installation installation;
    return {platform::applicationsFolder(), installation.program, installation.icon};
}

/// Each data folder remembers a user name of its own, and must not overwrite the only copy of another's password.
std::string keyringEntryOf(const std::filesystem::path& dataFolder) {
    // Normalising is textual: "/data/./game" and "/data/game" share an entry, but a symbolic link
    // to the folder gets another.
    return "cloud-password:" + dataFolder.lexically_normal().string();
}

} // namespace

DesktopServices::DesktopServices(const Device& device, platform::WindowApplication& application,
                                 const std::filesystem::path& dataFolder)
    : application_(application), browser_(device.log), credentials_(device.log, keyringEntryOf(dataFolder)),
      documents_(platform::documentsFolder(), device.log), notifications_(device.log),
      extension_(shortcutsToThisProgram(), notifications_),
      sheets_(device.stage, device.library, [this](bool covered) { application_.setCovered(covered); }),
      analytics_(device.stage.scheduler(), dataFolder / "analytics.log", device.log),
      billing_(sheets_, describeProduct), ratePrompt_(sheets_, device.store, device.clock),
      socialLogin_(sheets_, device.store) {
    application_.sheetShowing = [this] { return sheets_.showing(); };
    application_.onCoveredBack = [this] { sheets_.cancel(); };
}

DesktopServices::~DesktopServices() {
    // Cleared before the members go, as a later call would reach a destroyed `sheets_`.
    application_.sheetShowing = nullptr;
    application_.onCoveredBack = nullptr;
}

} // namespace zingaroo::app
