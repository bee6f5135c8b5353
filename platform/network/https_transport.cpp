#include "platform/network/https_transport.h"

#include "platform/storage/atomic_file.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace zingaroo::platform {
namespace {

// A real reply's head is well under a kilobyte, and web servers send none near this.
constexpr qint64 largestHead = 64 * 1024;

// A chunk's length in hexadecimal, with room for extensions that nobody sends.
constexpr qint64 largestChunkLine = 1024;

// What is read from the connection at a time.
constexpr qint64 readChunk = 16 * 1024;

QByteArray requestFor(const QUrl& url, const std::optional<QByteArray>& form) {
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    const QByteArray host = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath |
                                          QUrl::RemoveQuery | QUrl::RemoveFragment)
                                .mid(2);
    QByteArray request = (form ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (form) {
        request +=
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(form->size()) +
            "\r\n";
    }
    // One request a connection, so that nothing is sent on one that the server is about to close; and a small reply
    // is never unpacked into a huge one.
    request += "Connection: close\r\nAccept-Encoding: identity\r\n\r\n";
    if (form)
        request += *form;
    return request;
}

/// Where a head ends, after its empty line, which some servers end with a line feed alone; -1 before that.
qsizetype headEnd(const QByteArray& bytes) {
    const qsizetype crlf = bytes.indexOf("\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (lf >= 0 && (crlf < 0 || lf < crlf))
        return lf + 2;
    return crlf < 0 ? -1 : crlf + 3;
}

/// The system's proxy for the address, if it can carry a connection, and none for loopback addresses.
QNetworkProxy proxyFor(const QUrl& url) {
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url))) {
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.capabilities().testFlag(QNetworkProxy::TunnelingCapability))
            return proxy;
    }
    return QNetworkProxy::NoProxy;
}

/// Carries one request over a connection of its own, reads the reply within its limits, answers once, and goes.
class Exchange final : public QObject {
public:
    Exchange(QObject& home, const QUrl& url, const HttpsRequest& request, const QSslConfiguration& tls,
             qint64& headBytes, Http::Completion answer)
        : QObject(&home), socket_(new QSslSocket(this)), request_(requestFor(url, request.form)),
          largestReply_(request.largestReply), headBytes_(headBytes), answer_(std::move(answer)) {
        socket_->setSslConfiguration(tls);
        socket_->setProxy(proxyFor(url));
        // Read as it comes, so that nothing piles up unread in the socket.
        socket_->setReadBufferSize(readChunk);
        connect(socket_, &QSslSocket::encrypted, this, [this] { socket_->write(request_); });
        connect(socket_, &QIODevice::readyRead, this, [this] { receive(); });
        connect(socket_, &QAbstractSocket::disconnected, this, [this] { closed(); });
        connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else if (error == QAbstractSocket::SslHandshakeFailedError)
                fail("SSL handshake failed: " + socket_->errorString().toStdString());
            else
                fail(socket_->errorString().toStdString());
        });
        // The limit is on the whole exchange, so that a trickling reply cannot hold the game for ever.
        QTimer::singleShot(request.timeLimit, Qt::PreciseTimer, this, [this] { fail("no answer in time"); });
        socket_->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    }

    ~Exchange() override { headBytes_ -= head_.size(); }

private:
    enum class Framing { Length, Chunks, Close };

    void receive() {
        while (answer_ && socket_->bytesAvailable() > 0) {
            const QByteArray bytes = socket_->read(readChunk);
            received_ = true;
            if (!inBody_)
                readHead(bytes);
            else if (framing_ == Framing::Chunks)
                readChunks(bytes);
            else
                readBody(bytes);
        }
    }

    void readHead(const QByteArray& bytes) {
        head_ += bytes;
        headBytes_ += bytes.size();
        const qsizetype end = headEnd(head_);
        if (end < 0) {
            // The heads of all replies under way together get the room of one.
            if (headBytes_ > largestHead)
                fail("the reply's head is too large");
            return;
        }
        const QByteArray rest = head_.mid(end);
        const QByteArray head = head_.left(end);
        headBytes_ -= head_.size();
        head_.clear();
        if (!readStatusAndFraming(head))
            return;
        if (status_ / 100 == 1) {
            // An interim reply, which the real one follows.
            readHead(rest);
            return;
        }
        if (status_ / 100 != 2) {
            fail("status " + std::to_string(status_));
            return;
        }
        inBody_ = true;
        if (framing_ == Framing::Length && length_ > largestReply_)
            fail("the reply is too large");
        else if (framing_ == Framing::Chunks)
            readChunks(rest);
        else
            readBody(rest);
    }

    /// False, and failed, unless the head is that of an HTTP/1 reply that this can read.
    bool readStatusAndFraming(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> status = lines.first().trimmed().split(' ');
        bool numeric = false;
        status_ = status.size() >= 2 && status[1].size() == 3 ? status[1].toInt(&numeric) : 0;
        if (!status.first().startsWith("HTTP/1.") || !numeric) {
            fail("not an HTTP reply");
            return false;
        }
        framing_ = Framing::Close;
        length_ = 0;
        for (const QByteArray& line : lines.sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed().toLower();
            if (colon < 0)
                continue;
            if (name == "transfer-encoding") {
                // Nothing but chunks, since the reply was asked for as it is.
                if (value != "chunked") {
                    fail("the reply's transfer coding is not known");
                    return false;
                }
                framing_ = Framing::Chunks;
            } else if (name == "content-length" && framing_ != Framing::Chunks) {
                bool number = false;
                const qint64 length = value.toLongLong(&number);
                if (!number || length < 0 || (framing_ == Framing::Length && length != length_)) {
                    fail("the reply's length is not clear");
                    return false;
                }
                framing_ = Framing::Length;
                length_ = length;
            }
        }
        // Such replies never have a body.
        if (status_ == 204 || status_ == 304) {
            framing_ = Framing::Length;
            length_ = 0;
        }
        return true;
    }

    void readBody(const QByteArray& bytes) {
        body_ += bytes;
        if (body_.size() > largestReply_)
            fail("the reply is too large");
        else if (framing_ == Framing::Length && body_.size() >= length_)
            conclude({.body = body_.left(length_).toStdString()});
    }

    /// A body in chunks, each after a line with its length in hexadecimal, up to one of length 0 and the trailer.
    void readChunks(const QByteArray& bytes) {
        chunks_ += bytes;
        while (answer_) {
            if (chunkLeft_ > 0) {
                const qint64 taken = std::min<qint64>(chunkLeft_, chunks_.size());
                body_ += chunks_.left(taken);
                chunks_.remove(0, taken);
                chunkLeft_ -= taken;
                if (body_.size() > largestReply_) {
                    fail("the reply is too large");
                    return;
                }
                if (chunkLeft_ > 0)
                    return;
                // The end of the chunk's data.
                chunkLeft_ = -2;
            }
            if (chunkLeft_ == -2) {
                if (chunks_.size() < 2)
                    return;
                if (!chunks_.startsWith("\r\n")) {
                    fail("the reply's chunks are broken");
                    return;
                }
                chunks_.remove(0, 2);
                chunkLeft_ = 0;
            }
            if (lastChunk_) {
                // The trailer, which ends with an empty line.
                const qsizetype end = chunks_.startsWith("\r\n") ? 0 : chunks_.indexOf("\r\n\r\n");
                if (end >= 0)
                    conclude({.body = body_.toStdString()});
                else if (chunks_.size() > largestHead)
                    fail("the reply's head is too large");
                return;
            }
            const qsizetype lineEnd = chunks_.indexOf("\r\n");
            if (lineEnd < 0) {
                if (chunks_.size() > largestChunkLine)
                    fail("the reply's chunks are broken");
                return;
            }
            bool number = false;
            const QByteArray size = chunks_.left(lineEnd).split(';').first().trimmed();
            const qint64 length = size.toLongLong(&number, 16);
            chunks_.remove(0, lineEnd + 2);
            if (!number || length < 0 || length > largestReply_) {
                fail(number ? "the reply is too large" : "the reply's chunks are broken");
                return;
            }
            lastChunk_ = length == 0;
            chunkLeft_ = lastChunk_ ? 0 : length;
        }
    }

    void closed() {
        receive();
        if (!answer_)
            return;
        if (!received_)
            fail("the connection closed without an answer");
        else if (inBody_ && framing_ == Framing::Close)
            conclude({.body = body_.toStdString()});
        else
            fail("the reply was cut off");
    }

    void fail(std::string reason) { conclude({.body = std::nullopt, .failure = std::move(reason)}); }

    void conclude(const HttpResult& result) {
        if (!answer_)
            return;
        std::exchange(answer_, nullptr)(result);
        socket_->disconnect(this);
        socket_->abort();
        deleteLater();
    }

    QSslSocket* socket_;
    QByteArray request_;
    qint64 largestReply_;
    /// The bytes of the heads being read, of all exchanges together.
    qint64& headBytes_;
    Http::Completion answer_;
    bool received_ = false;
    QByteArray head_;
    bool inBody_ = false;
    int status_ = 0;
    Framing framing_ = Framing::Close;
    qint64 length_ = 0;
    QByteArray body_;
    QByteArray chunks_;
    /// What is left of the chunk being read, or -2 for the line end after its data.
    qint64 chunkLeft_ = 0;
    bool lastChunk_ = false;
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

} // namespace

HttpsTransport::HttpsTransport(const std::filesystem::path& trustedCertificate)
    : tls_(tlsTrusting(trustedCertificate)) {}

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
    new Exchange(worker_.home(), url, request, tls_, headBytes_, answer);
}

} // namespace zingaroo::platform
