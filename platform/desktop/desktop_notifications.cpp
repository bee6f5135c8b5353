/*
 * Shows desktop notifications through D-Bus. Both public calls build a message and give it to
 * `send`, which queues the blocking bus calls on the worker. The outcome returns through
 * `answers_` as a string that is empty on success, and any other is logged.
 */
#include "platform/desktop/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace zingaroo::platform {
namespace {

constexpr QLatin1String applicationName("Zingaroo");
constexpr QLatin1String messageIcon("dialog-information");

// A timeout or a refusal comes back as an error message, which makes the caller's `QDBusReply`
// invalid.
QDBusMessage callService(const QString& method, const QVariantList& arguments = {}) {
    // Short, since leaving the game waits for the call under way.
    constexpr int timeLimitMilliseconds = 3000;
    const QString name = QStringLiteral("org.freedesktop.Notifications");
    QDBusMessage call =
        QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/Notifications"), name, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, timeLimitMilliseconds);
}

std::string describe(const QDBusError& error) {
    return (error.name() + u' ' + error.message()).toStdString();
}

} // namespace

void DesktopNotifications::post(const std::string& code, const Notification& notification) {
    send(code, {.title = QString::fromStdString(notification.title),
                .body = QString::fromStdString(notification.body),
                .hints = {{"suppress-sound", !notification.playSound}, {"resident", !notification.cancelOnSelect}}});
}

void DesktopNotifications::showBriefly(const std::string& text, std::chrono::milliseconds duration) {
    // All brief messages share one code, so a new one replaces the one before it instead of piling
    // up.
    send("toast", {.title = applicationName,
                   .body = QString::fromStdString(text),
                   .hints = {{"suppress-sound", true}, {"transient", true}},
                   .expiryMilliseconds = static_cast<int>(duration.count())});
}

void DesktopNotifications::send(const std::string& code, Message message) {
    const auto answer = answers_.expect([this](const std::string& failure) {
        if (!failure.empty())
            log_.write("The notification could not be shown: " + failure);
    });
    worker_.run([this, code, message = std::move(message), answer] { answer(notify(code, message)); });
}

std::string DesktopNotifications::notify(const std::string& code, const Message& message) {
    const QDBusReply<QStringList> capabilities = callService("GetCapabilities");
    if (!capabilities.isValid())
        return describe(capabilities.error());
    // Escaped only for a desktop that parses markup, where "a < b" could be misread; any other
    // would show the escapes themselves.
    const QString body = capabilities.value().contains("body-markup") ? message.body.toHtmlEscaped() : message.body;

    // A new code starts at 0, which asks for a new notification. Later calls pass the id from the
    // last success, say 7, and so replace that one. A failed call leaves the id as it was.
    quint32& lastId = lastIds_[code];
    const QDBusReply<quint32> id =
        callService("Notify", {QString(applicationName), lastId, QString(messageIcon), message.title, body,
                               /*actions*/ QStringList(), message.hints, message.expiryMilliseconds});
    if (!id.isValid())
        return describe(id.error());
    lastId = id.value();
    return {};
}

} // namespace zingaroo::platform
