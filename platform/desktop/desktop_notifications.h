#pragma once

#include "platform/network/worker.h"
#include "runtime/device/log.h"
#include "runtime/services/notifications.h"

#include <QVariantMap>

#include <chrono>
#include <map>

namespace zingaroo::platform {

/// Notifications through the freedesktop service on the session bus, which is called from a worker. Where there is no
/// bus or no such service, each attempt leaves a line in the log.
class DesktopNotifications final : public Notifications {
public:
    explicit DesktopNotifications(Log& log) : log_(log) {}

    void post(const std::string& code, const Notification& notification) override;
    /// A silent message that goes away by itself and is not kept in the desktop's list.
    void showBriefly(const std::string& text, std::chrono::milliseconds duration);

private:
    struct Message {
        QString title;
        QString body;
        QVariantMap hints;
        int expiryMilliseconds = -1; ///< Negative: as the desktop sees fit.
    };

    void send(const std::string& code, Message message);
    /// Gives the reason of a failure, or "".
    std::string notify(const std::string& code, const Message& message);

    Log& log_;
    std::map<std::string, quint32> lastIds_; ///< By code. The worker's.
    Answers<std::string> answers_;
    Worker worker_;
};

} // namespace zingaroo::platform
