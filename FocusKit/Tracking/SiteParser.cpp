#include "FocusKit/Tracking/SiteParser.h"

#include "FocusKit/Records/HostName.h"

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

    std::optional<QString> siteHost = host(url.host(QUrl::FullyDecoded));
    if (!siteHost)
        return std::nullopt;
    return Site{std::move(*siteHost), normalizedPath(url.path(QUrl::FullyDecoded))};
}

std::optional<QString> host(QStringView text)
{
    // "www." goes before the trailing dot, so "www." alone stays nothing rather than "www".
    QString name = text.toString().toLower();
    if (name.startsWith(QLatin1String("www.")))
        name.remove(0, 4);
    return HostName::canonical(name);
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
