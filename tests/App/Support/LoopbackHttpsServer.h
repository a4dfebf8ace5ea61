#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

namespace quillmark::testsupport {

/**
 * An HTTPS server on 127.0.0.1 for one test, with a certificate made for it at start (openssl) that
 * only clientConfiguration() trusts. Answers each path as the test says; anything else is a 404.
 * Runs on the test's event loop: wait with QTest::qWaitFor.
 *
 *     LoopbackHttpsServer server;
 *     ASSERT_TRUE(server.start()) << server.errorString().toStdString();
 *     server.answer("/favicon.ico", {.headers = {"Content-Type: image/png"}, .body = png});
 *     NetworkAccessTransport transport(server.clientConfiguration());
 */
class LoopbackHttpsServer
{
public:
    struct Answer {
        enum class Body {
            whole,   // the body, with its Content-Length unless undeclared
            endless, // no length; 64 KiB pieces until the client goes (bounded at 64 MiB)
            stall,   // the status line and headers, then nothing
            drip,    // the status line and headers, then one byte every 100 ms
        };
        int status = 200;
        QByteArrayList headers;
        QByteArray body;
        Body kind = Body::whole;
        bool declareLength = true;
    };

    LoopbackHttpsServer() = default;
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer &) = delete;
    LoopbackHttpsServer &operator=(const LoopbackHttpsServer &) = delete;

    bool start();
    [[nodiscard]] QString errorString() const { return m_error; }

    /** https://127.0.0.1:<port><path> */
    [[nodiscard]] QUrl url(const QString &path) const;
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

    /** TLS settings that trust this server's certificate and nothing else. */
    [[nodiscard]] QSslConfiguration clientConfiguration() const;

    void answer(const QByteArray &path, Answer answer) { m_answers.insert(path, std::move(answer)); }

    /** The head of every request received (request line and headers), in order. */
    [[nodiscard]] const QByteArrayList &requests() const { return m_requests; }
    /** The paths requested, in order. */
    [[nodiscard]] QByteArrayList requestedPaths() const;

private:
    void serve(QSslSocket *socket);
    void respond(QSslSocket *socket, const QByteArray &head);

    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_certificate;
    QHash<QByteArray, Answer> m_answers;
    QByteArrayList m_requests;
    QString m_error;
};

} // namespace quillmark::testsupport
