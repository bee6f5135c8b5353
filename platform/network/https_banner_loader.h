#pragma once

#include "platform/network/https_transport.h"
#include "runtime/services/web.h"

namespace zingaroo::platform {

/// Fetches the lobby's banner over HTTPS and decodes it off the game's thread; see `readBannerPicture` for what it
/// accepts. It always answers later, and not at all once it is destroyed.
class HttpsBannerLoader final : public BannerLoader {
public:
    static constexpr qint64 largestFile = 2 << 20;

    /// Trusts as `HttpsTransport` does, and throws likewise.
    explicit HttpsBannerLoader(const std::filesystem::path& trustedCertificate = {}) : transport_(trustedCertificate) {}

    /// An address that is empty or not https fails without a request.
    void load(const std::string& url, std::function<void(std::shared_ptr<const Drawing>)> done) override;

private:
    Answers<std::shared_ptr<const Drawing>> answers_;
    Worker decoder_;
    HttpsTransport transport_;
};

} // namespace zingaroo::platform
