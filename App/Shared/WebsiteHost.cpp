#include "App/Shared/WebsiteHost.h"

#include "FocusKit/Tracking/SiteParser.h"

#include <QRegularExpression>
#include <QUrl>

namespace quillmark {

namespace {

const QLatin1StringView www("www.");

} // namespace

QString normalizeWebsiteInput(const QString &typed)
{
    const QString text = typed.trimmed().toLower();
    if (text.isEmpty())
        return {};
    if (text.contains(QLatin1StringView("://"))) {
        if (const std::optional<focuskit::Site> site = focuskit::SiteParser::parse(text))
            return site->host;
    }
    QString host = text.left(text.indexOf(QLatin1Char('/')));
    if (host.startsWith(www))
        host.remove(0, www.size());
    return host;
}

bool isValidWebsiteHost(const QString &host)
{
    // anchoredPattern: "$" alone would let a trailing newline through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9](?:[a-z0-9.-]*[a-z0-9])?")));
    if (host.isEmpty())
        return false;
    if (!host.contains(QLatin1Char('.')) && host != QLatin1StringView("localhost"))
        return false;
    if (host.contains(QLatin1StringView("..")))
        return false;
    return pattern.match(host).hasMatch();
}

std::optional<QString> websiteHostFromInput(const QString &typed)
{
    QString host = normalizeWebsiteInput(typed);
    if (!isValidWebsiteHost(host))
        return std::nullopt;
    return host;
}

std::optional<QString> websiteIconHost(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QString address = text->contains(QLatin1StringView("://")) ? *text : QStringLiteral("https://") + *text;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

} // namespace quillmark
