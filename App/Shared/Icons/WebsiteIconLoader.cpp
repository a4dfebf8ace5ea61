#include "App/Shared/Icons/WebsiteIconLoader.h"

#include "App/Shared/Icons/IconsLog.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImageReader>
#include <QLoggingCategory>

#include <array>

namespace quillmark {

namespace {

constexpr std::array iconPaths{"/favicon.ico", "/apple-touch-icon.png"};

/** The icon in bytes, scaled down to iconSidePx, or why there is none. The size is read from the
    header before anything is decoded, so a small file that unpacks to a huge image costs nothing. */
std::optional<QImage> decodeIcon(const QByteArray &bytes, QString &why)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        why = QStringLiteral("not an image");
        return std::nullopt;
    }
    if (format.startsWith("svg")) {
        why = QStringLiteral("SVG is not decoded");
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        why = QStringLiteral("image size unknown");
        return std::nullopt;
    }
    if (size.width() > WebsiteIconLoader::largestImageSidePx || size.height() > WebsiteIconLoader::largestImageSidePx) {
        why = QStringLiteral("image of %1x%2 px is too large").arg(size.width()).arg(size.height());
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        why = reader.errorString();
        return std::nullopt;
    }
    if (image.width() > WebsiteIconLoader::iconSidePx || image.height() > WebsiteIconLoader::iconSidePx)
        image = image.scaled(WebsiteIconLoader::iconSidePx, WebsiteIconLoader::iconSidePx, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

/** https://<host><path>; invalid when host does not make an address by itself (a port, user
    information or a path in it), and then names another host. */
QUrl iconUrl(const QString &host, const char *path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    url.setPath(QString::fromLatin1(path));
    return url;
}

} // namespace

WebsiteIconLoader::WebsiteIconLoader(HttpsTransport &transport, focuskit::Clock clock)
    : m_transport(transport)
    , m_clock(std::move(clock))
{
}

WebsiteIconLoader::~WebsiteIconLoader() = default;

bool WebsiteIconLoader::mayAskForIcon(const QString &host)
{
    const QString name = host.endsWith(QLatin1Char('.')) ? host.chopped(1) : host;
    if (name.isEmpty() || !name.contains(QLatin1Char('.')))
        return false;
    if (name == QLatin1StringView("localhost") || name.endsWith(QLatin1StringView(".localhost"))
        || name.endsWith(QLatin1StringView(".local")))
        return false;
    const QUrl url = iconUrl(host, iconPaths[0]);
    if (!url.isValid() || url.host() != host)
        return false;
    // The host QUrl reads, which also catches other spellings of an address ("0x7f.1").
    return QHostAddress(url.host()).isNull();
}

std::optional<QImage> WebsiteIconLoader::cachedIcon(const QString &host) const
{
    if (const QImage *icon = m_icons.object(host))
        return *icon;
    return std::nullopt;
}

void WebsiteIconLoader::icon(const QString &host, QObject *context, Done done)
{
    if (std::optional<QImage> cached = cachedIcon(host)) {
        done(cached);
        return;
    }
    if (const auto running = m_inFlight.find(host); running != m_inFlight.end()) {
        running->append({context, std::move(done)});
        return;
    }
    if (!mayAskForIcon(host)) {
        done(std::nullopt);
        return;
    }
    if (const auto failed = m_failedAt.constFind(host);
        failed != m_failedAt.constEnd() && m_clock() - *failed < failureBackoffSeconds) {
        done(std::nullopt);
        return;
    }
    m_inFlight.insert(host, {{context, std::move(done)}});
    fetch(host, 0, {});
}

void WebsiteIconLoader::fetch(const QString &host, qsizetype pathIndex, QStringList refusals)
{
    if (pathIndex >= qsizetype(iconPaths.size())) {
        finish(host, std::nullopt, refusals);
        return;
    }
    const char *path = iconPaths[pathIndex];
    // A redirect may lead to another host, but never to one that could not be asked directly.
    const auto mayVisit = [](const QUrl &url) { return mayAskForIcon(url.host()); };
    m_transport.get({iconUrl(host, path), "image/*", bodyLimitBytes, mayVisit, true}, &m_receiver,
                    [this, host, path, pathIndex, refusals](const HttpsResult &result) mutable {
                        QString why = result.refusal;
                        std::optional<QImage> icon;
                        if (result.response && result.response->mimeType.startsWith(QLatin1StringView("text/")))
                            why = QStringLiteral("a %1 page").arg(result.response->mimeType);
                        else if (result.response)
                            icon = decodeIcon(result.response->body, why);
                        if (icon) {
                            finish(host, icon, {});
                            return;
                        }
                        fetch(host, pathIndex + 1, refusals << QLatin1StringView(path) + QStringLiteral(": ") + why);
                    });
}

void WebsiteIconLoader::finish(const QString &host, const std::optional<QImage> &icon, const QStringList &refusals)
{
    const QList<Waiter> waiters = m_inFlight.take(host);
    const double now = m_clock();
    if (icon) {
        m_icons.insert(host, new QImage(*icon));
        m_failedAt.remove(host);
    } else {
        m_failedAt.removeIf([now](const auto &entry) { return now - entry.value() >= failureBackoffSeconds; });
        m_failedAt.insert(host, now);
        qCWarning(lcIcons).noquote()
            << QStringLiteral("[Quillmark] no icon for %1: %2").arg(host, refusals.join(QStringLiteral("; ")));
    }
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.done(icon);
    }
}

} // namespace quillmark
