/*
 * Sets up, before the first test, surroundings that keep the tests apart from the user's desktop:
 * a temporary home, environment variables that point into it, and a Qt application without a
 * screen. startDaemon() adds helper processes to a list that the same environment object kills and
 * clears at the end.
 */
#include "tests/services/sandbox.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <list>
#include <optional>

namespace zingaroo::services_test {
namespace {

class Sandbox final : public testing::Environment {
public:
    void SetUp() override {
        const QByteArray home = home_.emplace().path().toLocal8Bit();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
            qputenv(name, home);
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP", "DISPLAY", "WAYLAND_DISPLAY",
              "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_KEYRING_CONTROL", "QT_QPA_PLATFORMTHEME"})
            qunsetenv(name);
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/bus");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Comes after the variables, since Qt picks its platform while this is built. It keeps
        // references to the count and the arguments, so these are members that outlive it.
        application_.emplace(argumentCount_, arguments_);
    }

    void TearDown() override {
        application_.reset();
        for (QProcess& daemon : daemons) {
            daemon.kill();
            daemon.waitForFinished();
        }
        daemons.clear();
        home_.reset();
    }

    std::list<QProcess> daemons;

private:
    std::string name_ = "services_tests";
    int argumentCount_ = 1;
    char* arguments_[2] = {name_.data(), nullptr};
    std::optional<QTemporaryDir> home_;
    std::optional<QGuiApplication> application_;
};

// Registered while globals are initialised, so it is in place before main runs the tests.
// GoogleTest owns and deletes it.
auto* const sandbox = static_cast<Sandbox*>(testing::AddGlobalTestEnvironment(new Sandbox));

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tested before the clock, so one that already holds succeeds without the
    // event loop having run.
    for (const QDeadlineTimer deadline(limit); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

QProcess& startDaemon(const QString& program, const QStringList& arguments) {
    // A list keeps this reference good as more daemons are added. The newest stands in front and
    // so is killed first.
    QProcess& daemon = sandbox->daemons.emplace_front();
    daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    daemon.start(program, arguments);
    EXPECT_TRUE(daemon.waitForStarted()) << program.toStdString() << " is not installed";
    return daemon;
}

} // namespace zingaroo::services_test
