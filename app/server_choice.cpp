#include "app/server_choice.h"

#include "app/options.h"

#include <QUrl>

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace zingaroo::app {
namespace {

using Clock = std::chrono::steady_clock;

/// The stand-in's accounts are those of its data folder, whichever port it has this time.
constexpr const char* standInOwner = "the stand-in server";

/// "https://host[:port]", as a browser tells servers apart: the path does not matter, and the default port is no port.
std::string originOf(const std::string& url) {
    constexpr int httpsPort = 443;
    QUrl origin = QUrl(QString::fromStdString(url))
                      .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (origin.port() == httpsPort)
        origin.setPort(-1);
    return origin.toString(QUrl::FullyEncoded).toStdString();
}

/// The value of the stand-in's line "Name: value", if `line` is one.
std::optional<std::string> valueOf(const QByteArray& line, std::string_view name) {
    const std::string text = line.trimmed().toStdString();
    if (!text.starts_with(name) || !text.substr(name.size()).starts_with(": "))
        return std::nullopt;
    return text.substr(name.size() + 2);
}

} // namespace

ServerChoice::ServerChoice(const Options& options, const std::filesystem::path& standInProgram,
                           const std::filesystem::path& standInFolder, Log& log)
    : url_(options.serverUrl), trustedCertificates_(options.caFile) {
    if (!url_.empty()) {
        accountOwner_ = originOf(url_);
        return;
    }
    accountOwner_ = standInOwner;
    try {
        startStandIn(standInProgram, standInFolder);
        log.write("server: the stand-in listens at " + url_);
    } catch (const std::exception& error) {
        standIn_.kill();
        standIn_.waitForFinished(1000);
        url_.clear();
        trustedCertificates_.clear();
        log.write(std::string("server: the stand-in cannot start, so only Local play works: ") + error.what());
    }
}

ServerChoice::~ServerChoice() {
    if (standIn_.state() == QProcess::NotRunning)
        return;
    standIn_.terminate();
    if (!standIn_.waitForFinished(3000)) {
        standIn_.kill();
        standIn_.waitForFinished(1000);
    }
}

void ServerChoice::startStandIn(const std::filesystem::path& program, const std::filesystem::path& folder) {
    standIn_.setProgram(QString::fromStdString(program.string()));
    standIn_.setArguments({"--data", QString::fromStdString(folder.string())});
    standIn_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    standIn_.setStandardInputFile(QProcess::nullDevice());
    const pid_t game = getpid();
    standIn_.setChildProcessModifier([game] {
        // Ends with the game however the game ends, even when it is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game)
            _exit(1);
        // The game's own files, its instance lock among them, stay the game's.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    });
    standIn_.start();
    if (!standIn_.waitForStarted())
        throw std::runtime_error(program.string() + ": " + standIn_.errorString().toStdString());

    // It prints where it listens once it accepts connections, and nothing more.
    const Clock::time_point giveUp = Clock::now() + startingTime;
    std::optional<std::string> address;
    std::optional<std::string> certificate;
    while (!address || !certificate) {
        if (!standIn_.canReadLine()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
            if (left.count() <= 0 || standIn_.state() == QProcess::NotRunning ||
                !standIn_.waitForReadyRead(static_cast<int>(left.count())))
                throw std::runtime_error("it did not say where it listens");
            continue;
        }
        const QByteArray line = standIn_.readLine();
        if (auto value = valueOf(line, "URL"))
            address = std::move(value);
        else if (auto file = valueOf(line, "Certificate"))
            certificate = std::move(file);
    }
    if (!address->starts_with("https://127.0.0.1:"))
        throw std::runtime_error("it listens at an address of another host");
    url_ = *address;
    trustedCertificates_ = *certificate;
}

} // namespace zingaroo::app
