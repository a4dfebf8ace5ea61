#include "FocusKit/Records/HostName.h"

#include <QUrl>

namespace focuskit::HostName {

namespace {

// A valid host is never near this long, even in Unicode; longer text is refused without parsing.
constexpr qsizetype maxInputLength = 4 * maxAsciiLength;

} // namespace

std::optional<QString> canonical(QStringView host)
{
    if (host.isEmpty() || host.size() > maxInputLength)
        return std::nullopt;
    // QUrl checks the host as a URL would carry it: IDNA mapping (case, width, NFC), no ".." or
    // empty label, no blanks or control characters, labels of at most 63; IP literals normalised.
    QUrl url;
    url.setHost(host.toString(), QUrl::StrictMode);
    const QString parsed = url.host();
    if (!url.isValid() || parsed.isEmpty())
        return std::nullopt;
    if (parsed.contains(QLatin1Char(':')))
        return parsed; // an IPv6 literal, already lower case and compressed

    // QUrl shows Unicode only for the top-level domains on its list; the stored form must not
    // depend on that list, so every label goes through punycode and back.
    QByteArray ascii = QUrl::toAce(parsed);
    if (ascii.endsWith('.'))
        ascii.chop(1);
    if (ascii.isEmpty() || ascii.size() > maxAsciiLength)
        return std::nullopt;
    return QUrl::fromAce(ascii, QUrl::IgnoreIDNWhitelist);
}

} // namespace focuskit::HostName
