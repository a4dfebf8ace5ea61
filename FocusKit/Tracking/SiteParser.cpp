#include "FocusKit/Tracking/SiteParser.h"

#include <QUrl>

namespace focuskit::SiteParser {

std::optional<Site> parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;

    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;

    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    if (host.isEmpty())
        return std::nullopt;

    return Site{host, normalizedPath(url.path(QUrl::FullyDecoded))};
}

std::optional<QString> normalizedPath(const QString &path)
{
    QString shortened = path;
    while (shortened.size() >= 2 && shortened.endsWith(QLatin1Char('/')))
        shortened.chop(1);
    if (shortened.isEmpty() || shortened == QLatin1String("/"))
        return std::nullopt;
    return shortened;
}

} // namespace focuskit::SiteParser
