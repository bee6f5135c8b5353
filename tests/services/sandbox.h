#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>

/// A program that links this runs its tests under an offscreen Qt application, in a home folder of its own, and with
/// the address of a session bus that is not there unless a test starts it.
namespace zingaroo::services_test {

/// Runs the event loop until the condition holds. False if the time runs out first.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Starts a program that lasts until the application is gone, and no longer than this process even if that crashes.
QProcess& startDaemon(const QString& program, const QStringList& arguments);

class TemporaryFolder {
public:
    std::filesystem::path path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};

} // namespace zingaroo::services_test
