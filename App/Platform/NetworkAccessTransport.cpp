#include "App/Platform/NetworkAccessTransport.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace quillmark {

namespace {

const QLatin1StringView https("https");
constexpr int maxRedirects = 5;

QString mediaType(const QNetworkReply *reply)
{
    const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

bool isRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

/** Why the reply's status line and headers refuse it, or an empty text. */
QString refusalOfHeaders(const QNetworkReply *reply, qint64 bodyLimitBytes)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return QStringLiteral("no HTTP response");
    if (status.toInt() < 200 || status.toInt() > 299)
        return QStringLiteral("status %1").arg(status.toInt());
    if (reply->url().scheme() != https)
        return QStringLiteral("answered from %1, not https").arg(reply->url().scheme());
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > bodyLimitBytes)
        return QStringLiteral("declared %1 bytes, more than %2").arg(length.toLongLong()).arg(bodyLimitBytes);
    return {};
}

QNetworkRequest networkRequest(const HttpsRequest &request, const QSslConfiguration &ssl, int idleMs)
{
    QNetworkRequest result(request.url);
    result.setRawHeader("Accept", request.accept);
    // NoLessSafe refuses an https page that redirects to plain http.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    result.setMaximumRedirectsAllowed(maxRedirects);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    result.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    result.setTransferTimeout(idleMs);
    result.setSslConfiguration(ssl);
    return result;
}

} // namespace

NetworkAccessTransport::NetworkAccessTransport(QSslConfiguration ssl, TransferTimeouts timeouts)
    : m_ssl(std::move(ssl))
    , m_timeouts(timeouts)
{
    // No cookie jar keeps anything: the attributes above never load or save cookies, and no
    // authenticationRequired handler means no credentials are ever given.
    m_manager.setStrictTransportSecurityEnabled(false);
}

void NetworkAccessTransport::get(const HttpsRequest &request, QObject *context, Done done)
{
    const QPointer<QObject> guard(context);
    auto finish = [guard, done = std::move(done)](const HttpsResult &result) {
        if (guard)
            done(result);
    };
    if (request.url.scheme() != https || request.url.host().isEmpty() || !request.url.userInfo().isEmpty()) {
        QTimer::singleShot(0, context, [finish] { finish({std::nullopt, QStringLiteral("not an https address")}); });
        return;
    }

    QNetworkReply *reply = m_manager.get(networkRequest(request, m_ssl, m_timeouts.idleMs));
    // A body of the limit is refused anyway: never buffer more than that.
    reply->setReadBufferSize(request.bodyLimitBytes);
    const qint64 limit = request.bodyLimitBytes;
    auto body = std::make_shared<QByteArray>();
    auto refusal = std::make_shared<QString>();
    auto refuse = [reply, refusal](const QString &why) {
        if (refusal->isEmpty())
            *refusal = why;
        reply->abort();
    };

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [refuse, this] {
        refuse(QStringLiteral("still running after %1 ms").arg(m_timeouts.totalMs));
    });
    deadline->start(m_timeouts.totalMs);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse, limit] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isRedirectStatus(status))
            return; // judged again once the redirect has been followed
        if (const QString why = refusalOfHeaders(reply, limit); !why.isEmpty())
            refuse(why);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, refuse, limit] {
        body->append(reply->readAll());
        if (body->size() >= limit)
            refuse(QStringLiteral("body reached %1 bytes").arg(limit));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, refusal, limit, finish, this] {
        reply->deleteLater();
        QString why = *refusal;
        if (why.isEmpty() && reply->error() == QNetworkReply::OperationCanceledError)
            why = QStringLiteral("nothing received for %1 ms").arg(m_timeouts.idleMs);
        if (why.isEmpty() && reply->error() != QNetworkReply::NoError)
            why = reply->errorString();
        if (why.isEmpty()) {
            body->append(reply->readAll());
            why = body->size() >= limit ? QStringLiteral("body reached %1 bytes").arg(limit)
                                        : refusalOfHeaders(reply, limit);
        }
        if (!why.isEmpty()) {
            finish({std::nullopt, why});
            return;
        }
        finish({HttpsResponse{reply->url(), mediaType(reply), *body}, QString()});
    });
}

} // namespace quillmark
