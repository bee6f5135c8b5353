/*
 * Holds at most one inhibition at the desktop's screen saver service, over asynchronous D-Bus
 * calls. set records the wish and sends a request only if no cookie is held and none is awaited.
 * The reply brings the cookie, which release hands back to end the inhibition.
 */
#include "platform/window/keep_awake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingReply>

namespace zingaroo::platform {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void KeepAwake::set(bool awake) {
    wanted_ = awake;
    if (!awake)
        release();
    else if (!cookie_ && !asking_)
        inhibit();
}

void KeepAwake::inhibit() {
    const QDBusPendingCall call = callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing a game"});
    // Without a session bus the call has failed already, and would never be reported as finished.
    if (call.isError())
        return;
    asking_ = true;
    // As a child of pendingCalls_, the watcher goes when this object does, so its callback never
    // meets a dead `this`.
    auto* watcher = new QDBusPendingCallWatcher(call, &pendingCalls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher] {
        watcher->deleteLater();
        asking_ = false;
        if (const QDBusPendingReply<quint32> reply = *watcher; reply.isValid())
            cookie_ = reply.value();
        // A set(false) during the wait found no cookie to give back, so it is made good here.
        if (!wanted_)
            release();
    });
}

void KeepAwake::release() {
    if (cookie_)
        callScreenSaver("UnInhibit", {*cookie_});
    cookie_.reset();
}

} // namespace zingaroo::platform
