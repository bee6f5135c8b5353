#pragma once

#include "runtime/device/application.h"
#include "runtime/device/local_store.h"
#include "runtime/device/log.h"
#include "runtime/services/documents.h"
#include "runtime/services/native_extension.h"
#include "shell/extension/shared_preferences.h"
#include "shell/extension/tessaly_extension_event.h"

#include <initializer_list>
#include <map>

namespace zingaroo {

/// The maker's device extension: home-screen shortcuts, sharing, toasts and SMS, carried out by its native side.
///
/// It remembers the shortcuts that it has asked for, so that each is made once: the app's in the record "localConfig",
/// those of links in a preferences file that the maker's games share. Nothing is opened before it is needed.
/// Unless the operating system's name contains "Linux", every operation only writes to the log.
class TessalyExtension {
public:
    /// A shortcut that opens the app.
    static constexpr int SHORTCUT_ACTION_APP = 1;
    /// A shortcut that opens a link.
    static constexpr int SHORTCUT_ACTION_URL = 2;

    using Listener = std::function<void(const TessalyExtensionEvent&)>;
    enum class ListenerId {};

    /// Without `documents`, link shortcuts are made only by force. Without `native`, nothing reaches the device.
    TessalyExtension(const Application& application, LocalStore& store, Log& log, Documents* documents,
                     NativeExtension* native);
    TessalyExtension(const TessalyExtension&) = delete;
    TessalyExtension& operator=(const TessalyExtension&) = delete;
    ~TessalyExtension() = default;

    /// Opens the record and the preferences file ahead of their first use.
    void init();
    /// Lets go of the native side until the next call needs it.
    void dispose();

    /// Whether a shortcut was asked for. `force` asks for the app's again, and for a link's that the preferences file
    /// cannot vouch for, unless the record knows it.
    bool createShortcut(int action, const std::string& label, const std::string& url = {},
                        const std::string& iconRes = {}, bool force = false);
    /// Whether its removal was asked for, which it is even for a shortcut that was never made.
    bool deleteShortcut(int action, const std::string& url = {});

    void shareText(const std::string& subject, const std::string& text, const std::string& chooserTitle);
    void shareImage(const std::string& imgPath, const std::string& chooserTitle);
    void toast(const std::string& text, bool showForLong = false);
    void sendSMS(const std::string& text, const std::optional<std::string>& recipient = {});

    ListenerId addEventListener(std::string_view type, Listener listener);
    void removeEventListener(std::string_view type, ListenerId listener);

    /// Adds further lines to the log.
    bool isDebug = false;

private:
    using Arguments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    bool supported() const;
    void logCall(std::string_view operation, Arguments arguments);
    /// The native side for an operation that has no other effect, or null. Where unsupported, logs the call instead.
    std::shared_ptr<NativeContext> contextFor(std::string_view operation, Arguments arguments);
    /// Shared, since a listener may dispose of it in the middle of a call.
    std::shared_ptr<NativeContext> context();
    void onStatus(const std::string& level, const std::string& message);

    /// Opens the record and the preferences file.
    void initPrefs();
    /// The key under which a link is remembered.
    std::string createURLPropertyName(std::string url);
    /// Each notes the shortcut as made, or gives false if it is not to be made.
    bool claimAppShortcut(bool force);
    bool claimLinkShortcut(const std::string& url, bool force);
    void setMark(std::string_view key, bool marked);

    const Application& application_;
    LocalStore& store_;
    Log& log_;
    Documents* documents_;
    NativeExtension* native_;
    Record* localConfig_ = nullptr;
    std::optional<SharedPreferences> preferences_;
    std::map<ListenerId, std::pair<std::string, Listener>> listeners_;
    int listenersAdded_ = 0;
    std::shared_ptr<NativeContext> context_;
};

} // namespace zingaroo
