#include "app/server_choice.h"

#include "app/options.h"

#include <QUrl>

namespace zingaroo::app {
namespace {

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

} // namespace

ServerChoice::ServerChoice(const Options& options, const std::filesystem::path& standInProgram,
                           const std::filesystem::path& standInFolder, Log& log)
    : url_(options.serverUrl) {
    if (url_.empty()) {
        accountOwner_ = standInOwner;
        standIn_.emplace(standInProgram, standInFolder, log);
    } else {
        accountOwner_ = originOf(url_);
        named_.emplace(options.caFile);
    }
}

} // namespace zingaroo::app
