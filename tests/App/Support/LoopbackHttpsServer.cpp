#include "tests/App/Support/LoopbackHttpsServer.h"

#include "tests/App/Support/ChildProcess.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace quillmark::testsupport {

namespace {

constexpr qsizetype pieceBytes = 64 * 1024;
constexpr qsizetype endlessLimitBytes = 64 * 1024 * 1024;
constexpr int dripIntervalMs = 100;

QByteArray readAllOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    m_server.close();
}

bool LoopbackHttpsServer::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString keyPath = m_dir.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = m_dir.filePath(QStringLiteral("certificate.pem"));
    // An EC key is made in milliseconds; the certificate names the loopback address the client asks.
    if (!runProgram(QStringLiteral("openssl"), {"genpkey", "-algorithm", "EC", "-pkeyopt",
                                                "ec_paramgen_curve:prime256v1", "-out", keyPath})
        || !runProgram(QStringLiteral("openssl"),
                       {"req", "-x509", "-key", keyPath, "-out", certificatePath, "-days", "2", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"})) {
        m_error = QStringLiteral("openssl could not make a certificate");
        return false;
    }
    m_certificate = QSslCertificate(readAllOf(certificatePath), QSsl::Pem);
    const QSslKey key(readAllOf(keyPath), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || key.isNull()) {
        m_error = QStringLiteral("the certificate or key cannot be read");
        return false;
    }

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
        while (auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection()))
            serve(socket);
    });
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server.errorString();
        return false;
    }
    return true;
}

QUrl LoopbackHttpsServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path));
}

QSslConfiguration LoopbackHttpsServer::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({m_certificate});
    return configuration;
}

QByteArrayList LoopbackHttpsServer::requestedPaths() const
{
    QByteArrayList paths;
    for (const QByteArray &head : m_requests)
        paths.append(head.split(' ').value(1));
    return paths;
}

void LoopbackHttpsServer::serve(QSslSocket *socket)
{
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, received] {
        received->append(socket->readAll());
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = received->left(end);
        received->remove(0, end + 4);
        m_requests.append(head);
        respond(socket, head);
    });
}

void LoopbackHttpsServer::respond(QSslSocket *socket, const QByteArray &head)
{
    const QByteArray path = head.split(' ').value(1);
    const Answer answer = m_answers.value(path, Answer{404, {"Content-Type: text/plain"}, "not found"});

    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    for (const QByteArray &header : answer.headers)
        response += header + "\r\n";
    if (answer.kind == Answer::Body::whole && answer.declareLength)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);

    switch (answer.kind) {
    case Answer::Body::whole:
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    case Answer::Body::stall:
        return;
    case Answer::Body::endless:
    case Answer::Body::drip: {
        const bool endless = answer.kind == Answer::Body::endless;
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, endless] {
            const QByteArray piece(endless ? pieceBytes : 1, 'x');
            // Keep the loop bounded even when nobody reads: stop queueing while much is unsent.
            if (socket->bytesToWrite() < 4 * pieceBytes)
                *sent += socket->write(piece);
            if (*sent >= endlessLimitBytes)
                timer->stop();
        });
        timer->start(endless ? 0 : dripIntervalMs);
        return;
    }
    }
}

} // namespace quillmark::testsupport
