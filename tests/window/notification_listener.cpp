// Stands for the desktop's notification service on the session bus, for the window tests: it prints each
// notification that it is sent as one line, "ID|TITLE|BODY", and "ready" once it owns the service's name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <iostream>

namespace {

class Listener final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        if (call.member() == "GetCapabilities")
            return bus.send(call.createReply(QVariant(QStringList{"body"})));
        if (call.member() != "Notify" || call.arguments().size() != 8)
            return false;
        const QVariantList arguments = call.arguments();
        // As a desktop does: an id of 0 asks for a new one, any other replaces that notification.
        const uint id = arguments[1].toUInt() != 0 ? arguments[1].toUInt() : ++lastId_;
        const QString line = QString::number(id) + u'|' + arguments[3].toString() + u'|' + arguments[4].toString();
        std::cout << line.simplified().toStdString() << std::endl;
        return bus.send(call.createReply(id));
    }

private:
    uint lastId_ = 0;
};

} // namespace

int main(int argumentCount, char** arguments) {
    const QCoreApplication application(argumentCount, arguments);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Listener listener;
    if (!bus.registerVirtualObject("/org/freedesktop/Notifications", &listener) ||
        !bus.registerService("org.freedesktop.Notifications")) {
        std::cerr << "notification_listener: " << bus.lastError().message().toStdString() << '\n';
        return 1;
    }
    std::cout << "ready" << std::endl;
    return QCoreApplication::exec();
}
