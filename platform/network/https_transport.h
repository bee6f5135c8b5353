#pragma once

#include "platform/network/worker.h"
#include "runtime/device/http.h"

#include <QSslConfiguration>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace zingaroo::platform {

inline constexpr std::chrono::seconds defaultTimeLimit{15};

struct HttpsRequest {
    std::string url;
    std::optional<QByteArray> form; ///< Encoded. With it the request is a POST, without it a GET.
    qint64 largestReply = 0;        ///< Of the body, in bytes.
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
};

/// Carries requests over verified TLS, one a connection. It works on a thread of its own, since looking up the system's
/// proxy can block. It reads the replies itself, since Qt's own client reads a reply's head without end: the heads of
/// all replies under way may take 64 KiB together, and past that the one being read fails at once, as a reply whose
/// body is too large does.
class HttpsTransport {
public:
    /// Trusts just the certificates of that PEM file, or the system's if the path is empty.
    /// Throws `std::runtime_error` if the file holds none.
    explicit HttpsTransport(const std::filesystem::path& trustedCertificate);

    /// From now on trusts just the certificates of that PEM file; requests already sent keep what they trusted.
    /// Throws `std::runtime_error` if the file holds none, and then trusts what it trusted before.
    void trust(const std::filesystem::path& trustedCertificate);

    /// `done` runs once, later, on the game's thread, unless the transport is gone by then.
    void send(HttpsRequest request, Http::Completion done);
    /// Waits until every form sent so far has been answered, or failed, or until `limit` has passed; tells which.
    /// The answers are not delivered meanwhile: this is for a program that ends and wants its reports to arrive.
    bool finishSending(std::chrono::milliseconds limit);

private:
    /// The forms sent and not yet answered, counted on both threads.
    struct Unanswered {
        std::mutex mutex;
        std::condition_variable answered;
        int count = 0;
    };

    void start(const HttpsRequest& request, const Http::Completion& answer);

    QSslConfiguration tls_;
    /// The bytes of the heads of replies being read, on the worker.
    qint64 headBytes_ = 0;
    Answers<HttpResult> answers_;
    std::shared_ptr<Unanswered> unanswered_ = std::make_shared<Unanswered>();
    Worker worker_;
};

} // namespace zingaroo::platform
