#include "app/server_choice.h"

#include "app/options.h"
#include "shell/build_settings.h"

namespace zingaroo::app {

ServerChoice::ServerChoice(const Options& options, const BuildSettings& settings,
                           const std::filesystem::path& standInFolder, Log& log)
    : url_(options.serverUrl), trustedCertificates_(options.caFile) {
    if (!url_.empty())
        return;
    try {
        standIn_ = std::make_unique<server::GameServer>(server::ServerOptions{
            .directory = standInFolder,
            .anonymousUser = settings.anonymousUser,
            .anonymousPassword = settings.anonymousPassword,
            .now = {},
        });
        url_ = standIn_->url();
        trustedCertificates_ = standIn_->certificateFile();
        log.write("server: the stand-in listens at " + url_);
    } catch (const std::exception& error) {
        log.write(std::string("server: the stand-in cannot start, so only Local play works: ") + error.what());
    }
}

} // namespace zingaroo::app
