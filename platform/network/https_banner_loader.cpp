/*
 * Fetches a banner through the transport, then decodes it on a second worker, so that decoding
 * does not hold up the transport's own.
 */
#include "platform/network/https_banner_loader.h"

#include "platform/network/banner_picture.h"

namespace zingaroo::platform {

void HttpsBannerLoader::load(const std::string& url, std::function<void(std::shared_ptr<const Drawing>)> done) {
    transport_.send({.url = url, .form = std::nullopt, .largestReply = largestFile},
                    [this, answer = answers_.expect(std::move(done))](const HttpResult& result) {
                        // A result without a body takes this path too, so a failed request is also
                        // answered.
                        decoder_.run([answer, file = result.body.value_or("")] { answer(readBannerPicture(file)); });
                    });
}

} // namespace zingaroo::platform
