/*
 * Checks desktop notifications and stored passwords over a private D-Bus session bus. desktopBus()
 * starts that bus at its first use and gives the test its own connection, on which the fake
 * notification service answers and the test watches for a real gnome-keyring-daemon. Answers
 * arrive while waitUntil() runs the event loop. The bus and the keyring last until the test
 * environment is torn down, while the notification service goes with its test.
 */
#include "platform/desktop/desktop_extension.h"
#include "platform/desktop/keychain_credentials.h"
#include "platform/storage/atomic_file.h"
#include "tests/services/fakes.h"
#include "tests/services/sandbox.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <gmock/gmock.h>

namespace zingaroo::services_test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* notificationsName = "org.freedesktop.Notifications";

/// The desktop's end of the bus, which is started at the first call. The bus starts no service by itself.
QDBusConnection desktopBus() {
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const std::filesystem::path configuration = qEnvironmentVariable("HOME").toStdString() + "/bus.conf";
    // The file doubles as the sign that the bus runs, so the daemon is started once per home
    // folder and later calls only connect.
    if (!exists(configuration)) {
        replaceFile(configuration, "<busconfig><type>session</type><listen>" + address.toStdString() + R"(</listen>
            <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
            </busconfig>)");
        QProcess& daemon = startDaemon("dbus-daemon", {"--print-address", "--config-file", configuration.c_str()});
        // The daemon prints its address once it listens, so the first output means that connecting
        // can work.
        EXPECT_TRUE(daemon.waitForReadyRead()) << daemon.readAllStandardError().toStdString();
    }
    // A later call with the same name gets the connection that is already open, so what one call's
    // result registers, another's can remove.
    return QDBusConnection::connectToBus(address, "desktop");
}

/// Answers on the test's thread, so a caller that waited there would never get its answer.
class NotificationService final : public QDBusVirtualObject {
public:
    struct Shown {
        std::string text;
        QVariantMap hints;
        int expiry;
    };

    NotificationService() {
        EXPECT_TRUE(desktopBus().registerVirtualObject("/org/freedesktop/Notifications", this));
        EXPECT_TRUE(desktopBus().registerService(notificationsName));
    }

    ~NotificationService() override {
        desktopBus().unregisterService(notificationsName);
        desktopBus().unregisterObject("/org/freedesktop/Notifications");
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        if (call.member() == "GetCapabilities")
            return bus.send(call.createReply(QVariant(QStringList{"body", "body-markup"})));
        // The signature fixes the places read below: argument 1 is the number to replace, 3 the
        // title, 4 the text, 6 the hints and 7 the expiry. Another call is left to Qt, which
        // answers it with an error.
        if (call.member() != "Notify" || call.signature() != "susssasa{sv}i")
            return false;
        const QVariantList arguments = call.arguments();
        // Zero asks for a new notification. Entries are never removed, so the size plus one is
        // unused: after 1 and 2 comes 3.
        const uint id = arguments[1].toUInt() != 0 ? arguments[1].toUInt() : static_cast<uint>(shown.size()) + 1;
        shown[id] = {(arguments[3].toString() + ": " + arguments[4].toString()).toStdString(),
                     qdbus_cast<QVariantMap>(arguments[6]), arguments[7].toInt()};
        ++calls;
        return bus.send(call.createReply(id));
    }

    std::map<uint, Shown> shown;
    int calls = 0;
};

Notification saying(const std::string& text) {
    return {.tickerText = text, .title = "Zingaroo", .body = text, .iconType = "message"};
}

TEST(SessionBus, ANotificationReplacesTheLastOfItsCode) {
    NotificationService service;
    RecordingLog log;
    DesktopNotifications notifications(log);
    // Nothing here runs the event loop between the posts, so the service may not yet have given
    // "first" its number when "second" is posted, and "second" must replace it all the same.
    notifications.post("bonus", saying("first"));
    notifications.post("other", saying("<b>&"));
    notifications.post("bonus", saying("second"));
    DesktopExtension(Shortcuts({}, {}), notifications).createContext("", "", {})->toast("toast", true);

    // Four calls make three entries, because "second" takes over entry 1; "other" is 2 and the
    // toast 3.
    ASSERT_TRUE(waitUntil([&] { return service.calls == 4; })) << testing::PrintToString(log.lines);
    ASSERT_EQ(service.shown.size(), 3U);
    EXPECT_EQ(service.shown[1].text, "Zingaroo: second");
    EXPECT_TRUE(service.shown[1].hints["suppress-sound"].toBool());
    // The service offers body-markup, so plain text has to arrive escaped or it would be read as
    // tags.
    EXPECT_EQ(service.shown[2].text, "Zingaroo: &lt;b&gt;&amp;");
    EXPECT_EQ(service.shown[3].text, "Zingaroo: toast");
    EXPECT_EQ(service.shown[3].expiry, 3500);
}

TEST(SessionBus, ThePasswordIsKeptOnceThereIsAKeyring) {
    // Also needed for what it starts: the bus has to run, still without a keyring, before the
    // first exchange.
    const QDBusConnection bus = desktopBus();
    RecordingLog log;
    // Reads, writes and reads again without waiting in between, as a fresh run of the game.
    const auto exchange = [&log](const std::string& password) {
        std::vector<std::string> answers;
        KeychainCredentials credentials(log);
        credentials.read("", [&](const std::string& found) { answers.push_back(found); });
        credentials.write("", password, [&](bool stored) { answers.emplace_back(stored ? "stored" : "refused"); });
        credentials.read("", [&](const std::string& found) { answers.push_back(found); });
        waitUntil([&] { return answers.size() == 3; });
        return answers;
    };
    // With no keyring on the bus a read finds an empty password and a write is refused, but each
    // still gets its answer.
    EXPECT_THAT(exchange("secret 0"), ElementsAre("", "refused", ""));

    QProcess& keyring = startDaemon("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    // With --unlock the daemon takes the password from its standard input up to the end, hence the
    // closed channel after it.
    keyring.write("the keyring's own password");
    keyring.closeWriteChannel();
    ASSERT_TRUE(waitUntil([&] { return bus.interface()->isServiceRegistered("org.freedesktop.secrets").value(); }));

    EXPECT_THAT(exchange("secret é1"), ElementsAre("", "stored", "secret é1"));
    // The temporary is gone at the end of the statement, before its answer can come. The exchange
    // after it runs the event loop in which a late answer would show.
    KeychainCredentials(log).read("", [](const std::string&) { ADD_FAILURE() << "answered after its end"; });
    // The first answer is what the previous exchange stored, so the password outlives the object
    // that wrote it.
    EXPECT_THAT(exchange("secret 2"), ElementsAre("secret é1", "stored", "secret 2"));

    // Another server's password has an entry of its own, and leaves the first server's as it was.
    std::vector<std::string> answers;
    KeychainCredentials credentials(log);
    credentials.write("https://other.example", "secret 3",
                      [&](bool stored) { answers.emplace_back(stored ? "stored" : "refused"); });
    credentials.read("https://other.example", [&](const std::string& found) { answers.push_back(found); });
    credentials.read("", [&](const std::string& found) { answers.push_back(found); });
    waitUntil([&] { return answers.size() == 3; });
    EXPECT_THAT(answers, ElementsAre("stored", "secret 3", "secret 2"));
    // Each password stored above starts with "secret ", so this shows that none of them was
    // logged.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("secret "))));
}

} // namespace
} // namespace zingaroo::services_test
