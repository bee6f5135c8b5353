#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zingaroo {

/// A connection to the native side of the device extension. No call has a result; trouble comes back as a status.
class NativeContext {
public:
    virtual ~NativeContext() = default;

    /// `action` 1 is a shortcut that opens the app, 2 one that opens `url`.
    virtual void createShortcut(int action, const std::string& label, const std::string& url,
                                const std::string& iconRes) = 0;
    virtual void deleteShortcut(int action, const std::string& url) = 0;
    virtual void shareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) = 0;
    virtual void shareImage(const std::string& imgPath, const std::string& chooserTitle) = 0;
    virtual void toast(const std::string& text, bool showForLong) = 0;
    virtual void sendSMS(const std::string& text, const std::optional<std::string>& recipient) = 0;
};

class NativeExtension {
public:
    /// `level` is "error" for a failure.
    using StatusListener = std::function<void(const std::string& level, const std::string& message)>;

    virtual ~NativeExtension() = default;

    /// Null if the native side cannot be reached. No status arrives once the context is gone.
    virtual std::unique_ptr<NativeContext> createContext(const std::string& extensionId, const std::string& contextType,
                                                         StatusListener listener) = 0;
};

} // namespace zingaroo
