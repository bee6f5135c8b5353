#include "platform/network/https_client.h"

namespace zingaroo::platform {
namespace {

// Not QUrlQuery: it leaves "+" alone, which a server reads as a space.
QByteArray encode(const Form& form) {
    QByteArray encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QByteArray::fromStdString(name).toPercentEncoding() + '=' +
                   QByteArray::fromStdString(value).toPercentEncoding();
    }
    return encoded;
}

} // namespace

void HttpsClient::post(const std::string& url, const Form& form, Completion done) {
    transport_.send({.url = url, .form = encode(form), .largestReply = largestReply, .timeLimit = timeLimit_},
                    std::move(done));
}

} // namespace zingaroo::platform
