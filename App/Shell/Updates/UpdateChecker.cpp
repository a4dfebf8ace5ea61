#include "App/Shell/Updates/UpdateChecker.h"

#include "App/Shell/Models/AppModel.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcUpdates, "quillmark.shell.updates")

namespace quillmark {

namespace {

const QString feedUrlKey = QStringLiteral("updateFeedURL");

/** An https address with a host and without user information, or none. */
std::optional<QUrl> httpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

/** A dotted version of numbers only ("1.2.10"), or none: "1.2-beta" and "" are not versions. */
std::optional<QVersionNumber> dottedVersion(const QString &text)
{
    qsizetype suffixIndex = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &suffixIndex);
    if (version.isNull() || suffixIndex != text.size())
        return std::nullopt;
    return version;
}

} // namespace

std::optional<QUrl> UpdateChecker::feedUrl(const QSettings &settings)
{
    const QString text =
        settings.value(feedUrlKey, QStringLiteral(QUILLMARK_UPDATE_FEED_URL)).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QUrl> url = httpsUrl(text);
    if (!url)
        qCWarning(lcUpdates).noquote() << QStringLiteral("[Quillmark] update feed is not an https address: ") + text;
    return url;
}

UpdateChecker::PageOpener UpdateChecker::defaultPageOpener()
{
    return [](const QUrl &page) { return QDesktopServices::openUrl(page); };
}

UpdateChecker::UpdateChecker(AppModel &model, HttpsTransport &transport, std::optional<QUrl> feedUrl,
                             QVersionNumber currentVersion, PageOpener openPage, QObject *parent)
    : QObject(parent)
    , m_model(&model)
    , m_transport(transport)
    , m_feedUrl(std::move(feedUrl))
    , m_currentVersion(std::move(currentVersion))
    , m_openPage(std::move(openPage))
{
    m_timer.setInterval(checkIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(false); });
}

void UpdateChecker::start()
{
    m_timer.start();
    check(false);
}

void UpdateChecker::checkNow()
{
    if (!m_feedUrl) {
        report(tr("Update checking is not set up in this build."));
        return;
    }
    check(true);
}

void UpdateChecker::check(bool requested)
{
    if (!m_feedUrl)
        return;
    m_transport.get({*m_feedUrl, "application/json", feedLimitBytes}, this,
                    [this, requested](const HttpsResult &result) { handle(result, requested); });
}

std::optional<UpdateChecker::Feed> UpdateChecker::parseFeed(const QByteArray &body, QString &why)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        why = QStringLiteral("the feed is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject feed = document.object();
    const QString versionText = feed.value(QLatin1StringView("version")).toString();
    const std::optional<QVersionNumber> version = dottedVersion(versionText);
    if (!version) {
        why = QStringLiteral("the feed has no dotted version");
        return std::nullopt;
    }
    const std::optional<QUrl> page = httpsUrl(feed.value(QLatin1StringView("page")).toString());
    if (!page) {
        why = QStringLiteral("the feed has no https page");
        return std::nullopt;
    }
    return Feed{*version, versionText, *page};
}

void UpdateChecker::handle(const HttpsResult &result, bool requested)
{
    QString why = result.refusal;
    std::optional<Feed> feed;
    if (result.response)
        feed = parseFeed(result.response->body, why);
    if (!feed) {
        qCWarning(lcUpdates).noquote() << QStringLiteral("[Quillmark] update check failed: ") + why;
        if (requested)
            report(tr("Could not check for updates: %1").arg(why));
        return;
    }

    const bool newer = QVersionNumber::compare(feed->version, m_currentVersion) > 0;
    if (!requested) {
        if (newer)
            setPending(feed->versionText);
        return;
    }
    if (!newer) {
        report(tr("Quillmark %1 is the newest version.").arg(m_currentVersion.toString()));
        return;
    }
    if (!m_openPage(feed->page)) {
        report(tr("Quillmark %1 is available at %2").arg(feed->versionText, feed->page.toString()));
        return;
    }
    if (m_model)
        m_model->setUpdateCheckMessage(std::nullopt);
    setPending(std::nullopt);
}

void UpdateChecker::report(const QString &message)
{
    if (m_model)
        m_model->setUpdateCheckMessage(message);
}

void UpdateChecker::setPending(const std::optional<QString> &version)
{
    if (m_model)
        m_model->setPendingUpdate(version ? std::optional(PendingUpdate{*version}) : std::nullopt);
    if (onUpdateFound)
        onUpdateFound(version);
}

} // namespace quillmark
