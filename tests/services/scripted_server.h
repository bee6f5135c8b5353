/*
 * Supplies a TLS server whose replies are raw bytes set by the test, so broken HTTP can be sent as
 * easily as good. Each connection's bytes go to serve(), which waits for a whole request, records
 * it and then writes the reply, followed by a hang-up, silence or an endless flood as the public
 * fields say. It works through the event loop of the thread that built it, so it stands still
 * while that thread is blocked.
 */
#pragma once

#include "server/certificate.h"
#include "tests/services/sandbox.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>

namespace zingaroo::services_test {

inline QByteArray httpReply(const QByteArray& body, const QByteArray& statusAndHeaders = "200 OK") {
    return "HTTP/1.1 " + statusAndHeaders + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

/// A TLS server on loopback that answers every request with whatever bytes the test likes.
class ScriptedServer {
public:
    // The certificate is made in folder_, so that member has to stay declared before files_.
    explicit ScriptedServer(std::time_t certificateMadeAt = std::time(nullptr))
        : files_(server::provideCertificate(folder_.path(), certificateMadeAt)) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(contentOf(files_.certificate)));
        tls.setPrivateKey(QSslKey(contentOf(files_.key), tls.localCertificate().publicKey().algorithm()));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(tls);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { serve(*socket); });
            // Bytes that came before readyRead was connected raise no signal here, so what is
            // there already is looked at once.
            serve(*socket);
        });
        server_.listen(QHostAddress::LocalHost);
    }

    std::string url(const std::string& origin = "https://127.0.0.1") const {
        return origin + ':' + std::to_string(server_.serverPort()) + "/path";
    }

    const std::filesystem::path& certificate() const { return files_.certificate; }

    QByteArray reply = httpReply("hello");
    /// Sent after the reply, again and again, for as long as the client reads it.
    QByteArray endlessly;
    bool hangsUp = true;
    std::vector<std::string> requests;

private:
    static QByteArray contentOf(const std::filesystem::path& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void serve(QTcpSocket& socket) {
        // Only peeked, so an incomplete request stays in the socket and is seen whole at a later
        // call.
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const int length = QRegularExpression("(?i)content-length: (\\d+)").match(request).captured(1).toInt();
        // With the blank line at 100 and a length of 7, 111 bytes have to be there. A head that
        // gives no length counts as 0.
        if (headEnd < 0 || request.size() < headEnd + 4 + length)
            return;
        requests.push_back(socket.readAll().toStdString());
        socket.write(reply);
        if (!endlessly.isEmpty()) {
            auto& tls = static_cast<QSslSocket&>(socket);
            // Stops adding lines once 64 of them are queued, plain and encrypted bytes together,
            // so memory here stays bounded while the client is slow. Bytes that leave the queue
            // call it again.
            const auto more = [&tls, line = endlessly] {
                while (tls.state() == QAbstractSocket::ConnectedState &&
                       tls.bytesToWrite() + tls.encryptedBytesToWrite() < 64 * line.size())
                    tls.write(line);
            };
            QObject::connect(&socket, &QIODevice::bytesWritten, more);
            more();
        } else if (hangsUp) {
            // Closes only after the pending reply has been written.
            socket.disconnectFromHost();
        }
    }

    TemporaryFolder folder_;
    server::CertificateFiles files_;
    QSslServer server_;
};

} // namespace zingaroo::services_test
