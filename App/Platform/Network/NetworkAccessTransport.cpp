#include "App/Platform/Network/NetworkAccessTransport.h"

#include <QHostInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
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

/** Why the request may not go to url at all, or an empty text. */
QString refusalOfAddress(const HttpsRequest &request, const QUrl &url)
{
    if (url.scheme() != https || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QStringLiteral("%1 is not an https address").arg(url.toDisplayString(QUrl::RemoveUserInfo));
    if (request.mayVisit && !request.mayVisit(url))
        return QStringLiteral("%1 may not be asked").arg(url.host());
    return {};
}

/** Calls then with an empty text when the request may connect to host, or with why not. Without
    publicAddressesOnly at once; otherwise once the name is resolved. QNetworkAccessManager switches
    Qt's host cache on, so the connection that follows uses the addresses checked here. */
void whenAddressesAllowed(const HttpsRequest &request, const QString &host, QObject *context,
                          std::function<void(const QString &)> then)
{
    if (!request.publicAddressesOnly) {
        then({});
        return;
    }
    QHostInfo::lookupHost(host, context, [host, then = std::move(then)](const QHostInfo &info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            then(QStringLiteral("%1 not resolved: %2").arg(host, info.errorString()));
            return;
        }
        for (const QHostAddress &address : info.addresses()) {
            if (!isPublicAddress(address)) {
                then(QStringLiteral("%1 resolves to the local address %2").arg(host, address.toString()));
                return;
            }
        }
        then({});
    });
}

QNetworkRequest networkRequest(const HttpsRequest &request, const QSslConfiguration &ssl, int idleMs)
{
    QNetworkRequest result(request.url);
    result.setRawHeader("Accept", request.accept);
    // Every redirect is judged by the request's own rules before it is followed (redirected()).
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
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

bool isPublicAddress(const QHostAddress &address)
{
    bool isV4 = false;
    const QHostAddress v4(address.toIPv4Address(&isV4)); // also an IPv4 address mapped into IPv6
    static const std::array<std::pair<QHostAddress, int>, 7> localV4{{
        {QHostAddress(QStringLiteral("0.0.0.0")), 8},      // "this network": 0.0.0.0 reaches this machine
        {QHostAddress(QStringLiteral("10.0.0.0")), 8},     // private
        {QHostAddress(QStringLiteral("100.64.0.0")), 10},  // shared (carrier-grade NAT)
        {QHostAddress(QStringLiteral("127.0.0.0")), 8},    // loopback
        {QHostAddress(QStringLiteral("169.254.0.0")), 16}, // link-local
        {QHostAddress(QStringLiteral("172.16.0.0")), 12},  // private
        {QHostAddress(QStringLiteral("192.168.0.0")), 16}, // private
    }};
    static const std::array<std::pair<QHostAddress, int>, 5> localV6{{
        {QHostAddress(QStringLiteral("::")), 128},   // unspecified
        {QHostAddress(QStringLiteral("::1")), 128},  // loopback
        {QHostAddress(QStringLiteral("fc00::")), 7},  // unique local (private)
        {QHostAddress(QStringLiteral("fe80::")), 10}, // link-local
        {QHostAddress(QStringLiteral("fec0::")), 10}, // site-local (the old private)
    }};
    if (address.isNull())
        return false;
    if (isV4)
        return std::none_of(localV4.begin(), localV4.end(), [&](const auto &net) { return v4.isInSubnet(net); });
    return std::none_of(localV6.begin(), localV6.end(), [&](const auto &net) { return address.isInSubnet(net); });
}

NetworkAccessTransport::NetworkAccessTransport(std::optional<QSslConfiguration> ssl, TransferTimeouts timeouts)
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
    if (const QString why = refusalOfAddress(request, request.url); !why.isEmpty()) {
        QTimer::singleShot(0, context, [finish, why] { finish({std::nullopt, why}); });
        return;
    }
    whenAddressesAllowed(request, request.url.host(), context, [this, request, finish](const QString &why) {
        if (!why.isEmpty()) {
            // never at once: done is always called later, as for an answer
            QTimer::singleShot(0, &m_manager, [finish, why] { finish({std::nullopt, why}); });
            return;
        }
        send(request, finish);
    });
}

void NetworkAccessTransport::send(const HttpsRequest &request, const Done &finish)
{
    if (!m_ssl)
        m_ssl = QSslConfiguration::defaultConfiguration();
    QNetworkReply *reply = m_manager.get(networkRequest(request, *m_ssl, m_timeouts.idleMs));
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

    // A site must not lead the request where it could not go by itself: the target of each
    // redirect meets the same rules before anything is sent to it.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refuse, request](const QUrl &target) {
        const QUrl next = reply->url().resolved(target);
        if (const QString why = refusalOfAddress(request, next); !why.isEmpty()) {
            refuse(QStringLiteral("redirected: ") + why);
            return;
        }
        whenAddressesAllowed(request, next.host(), reply, [reply, refuse](const QString &why) {
            if (why.isEmpty())
                Q_EMIT reply->redirectAllowed();
            else
                refuse(QStringLiteral("redirected: ") + why);
        });
    });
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
