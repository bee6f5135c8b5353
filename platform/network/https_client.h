#pragma once

#include "platform/network/https_transport.h"

namespace zingaroo::platform {

/// The game's requests to its server. A form is sent at most once, whatever becomes of the connection. Completions
/// come through Qt's event loop; those still waiting when the client is destroyed are dropped.
class HttpsClient final : public Http {
public:
    static constexpr qint64 largestReply = 1 << 20;

    /// Trusts just the certificates of that PEM file, or the system's if the path is empty.
    /// Throws `std::runtime_error` if the file holds none.
    explicit HttpsClient(const std::filesystem::path& trustedCertificate = {}) : transport_(trustedCertificate) {}

    /// From now on trusts just the certificates of that PEM file; requests already sent keep what they trusted.
    /// Throws `std::runtime_error` if the file holds none, and then trusts what it trusted before.
    void trust(const std::filesystem::path& trustedCertificate) { transport_.trust(trustedCertificate); }

    /// How long each later request may take, from start to end.
    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }

    void post(const std::string& url, const Form& form, Completion done) override;
    /// See `HttpsTransport::finishSending`.
    bool finishSending(std::chrono::milliseconds limit) { return transport_.finishSending(limit); }

private:
    HttpsTransport transport_;
    std::chrono::milliseconds timeLimit_ = defaultTimeLimit;
};

} // namespace zingaroo::platform
