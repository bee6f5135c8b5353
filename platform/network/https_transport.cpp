#include "platform/network/https_transport.h"

#include "platform/storage/atomic_file.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace zingaroo::platform {
namespace {

/// A request body that cannot be rewound. Qt sends a request again when the connection closes without a reply, which
/// would count a spin twice; with this body it reports a failure instead.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : unsent_(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return unsent_.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 room) override {
        if (unsent_.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(room, unsent_.size());
        std::copy_n(unsent_.constData(), count, data);
        unsent_.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray unsent_;
};

/// Collects one reply within its limits, answers once, and goes with the reply.
class Reception final : public QObject {
public:
    Reception(QNetworkReply& reply, const HttpsRequest& request, Http::Completion answer)
        : QObject(&reply), reply_(reply), largestReply_(request.largestReply), answer_(std::move(answer)) {
        reply.setReadBufferSize(largestReply_ + 1);
        connect(&reply, &QIODevice::readyRead, this, [this] { collect(); });
        connect(&reply, &QNetworkReply::finished, this, [this] { finish(); });
        // The limit is on the whole exchange, so that a trickling reply cannot hold the game for ever.
        QTimer::singleShot(request.timeLimit, Qt::PreciseTimer, this, [this] { fail("no answer in time"); });
    }

private:
    void collect() {
        body_ += reply_.readAll();
        if (body_.size() > largestReply_)
            fail("the reply is too large");
    }

    void finish() {
        collect();
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status / 100 != 2)
            fail("status " + std::to_string(status));
        else if (reply_.error() == QNetworkReply::ContentReSendError)
            fail("the connection closed without an answer");
        else if (reply_.error() != QNetworkReply::NoError || status == 0)
            fail(reply_.errorString().toStdString());
        else
            conclude({.body = body_.toStdString()});
    }

    void fail(std::string reason) { conclude({.body = std::nullopt, .failure = std::move(reason)}); }

    void conclude(const HttpResult& result) {
        if (!answer_)
            return;
        std::exchange(answer_, nullptr)(result);
        reply_.disconnect(this);
        reply_.abort();
        reply_.deleteLater();
    }

    QNetworkReply& reply_;
    qint64 largestReply_;
    Http::Completion answer_;
    QByteArray body_;
};

QSslConfiguration tlsTrusting(const std::filesystem::path& certificateFile) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (certificateFile.empty())
        return tls;

    // Read as a record is: a pipe or a device in its place would be waited on, or read, for ever.
    const FileContent content = readFile(certificateFile);
    const std::string unread = "No certificate can be read from " + certificateFile.string();
    if (content.status == FileContent::Status::Missing)
        throw std::runtime_error(unread + ": there is no such file");
    if (content.status == FileContent::Status::Failed)
        throw std::runtime_error(unread + ": " + content.text);
    QList<QSslCertificate> certificates = QSslCertificate::fromData(QByteArray::fromStdString(content.text));
    certificates.removeIf([](const QSslCertificate& certificate) { return certificate.isNull(); });
    if (certificates.isEmpty())
        throw std::runtime_error(unread);
    tls.setCaCertificates(certificates);
    return tls;
}

QNetworkRequest strictRequest(const QUrl& url, const QSslConfiguration& tls) {
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Nothing is sent twice, so nothing may be sent on an idle connection that the server is about to close.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    // Keeps Qt from unpacking a small reply into a huge one.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

QNetworkReply* postOnce(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& form) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneShotBody(form);
    QNetworkReply* reply = manager.post(request, body);
    body->setParent(reply);
    return reply;
}

} // namespace

HttpsTransport::HttpsTransport(const std::filesystem::path& trustedCertificate)
    : tls_(tlsTrusting(trustedCertificate)) {
    worker_.run([this] { manager_ = new QNetworkAccessManager(&worker_.home()); });
}

void HttpsTransport::trust(const std::filesystem::path& trustedCertificate) {
    // On the worker, between the requests sent before and those sent after.
    worker_.run([this, tls = tlsTrusting(trustedCertificate)] { tls_ = tls; });
}

void HttpsTransport::send(HttpsRequest request, Http::Completion done) {
    Http::Completion answer = answers_.expect(std::move(done));
    if (request.form) {
        const std::scoped_lock counting(unanswered_->mutex);
        ++unanswered_->count;
        answer = [unanswered = unanswered_, answer = std::move(answer)](const HttpResult& result) {
            answer(result);
            const std::scoped_lock answering(unanswered->mutex);
            --unanswered->count;
            unanswered->answered.notify_all();
        };
    }
    worker_.run([this, request = std::move(request), answer = std::move(answer)] { start(request, answer); });
}

bool HttpsTransport::finishSending(std::chrono::milliseconds limit) {
    std::unique_lock lock(unanswered_->mutex);
    return unanswered_->answered.wait_for(lock, limit, [this] { return unanswered_->count == 0; });
}

void HttpsTransport::start(const HttpsRequest& request, const Http::Completion& answer) {
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        answer({.body = std::nullopt, .failure = "not an https address"});
        return;
    }
    // The manager is given no proxy of its own: the default is the system's, and none for loopback addresses.
    const QNetworkRequest strict = strictRequest(url, tls_);
    QNetworkReply* reply = request.form ? postOnce(*manager_, strict, *request.form) : manager_->get(strict);
    new Reception(*reply, request, answer);
}

} // namespace zingaroo::platform
