#pragma once

#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/links.h"
#include "platform/desktop/shortcuts.h"
#include "runtime/services/native_extension.h"

namespace zingaroo::platform {

/// The device extension's native side on a desktop. A shortcut is a desktop entry and a toast a notification. A shared
/// text goes to the mail program, a shared PNG or JPEG file to the picture viewer, and an SMS to the handler of "sms:"
/// addresses; there is no chooser, so its title is not used. A failure is reported before the call returns.
class DesktopExtension final : public NativeExtension {
public:
    /// `notifications` outlives every context.
    DesktopExtension(Shortcuts shortcuts, DesktopNotifications& notifications, LinkOpener opener = openWithSystem)
        : shortcuts_(std::move(shortcuts)), notifications_(notifications), opener_(std::move(opener)) {}

    std::unique_ptr<NativeContext> createContext(const std::string& extensionId, const std::string& contextType,
                                                 StatusListener listener) override;

private:
    Shortcuts shortcuts_;
    DesktopNotifications& notifications_;
    LinkOpener opener_;
};

} // namespace zingaroo::platform
