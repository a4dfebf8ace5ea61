#include "App/Shared/Text/WebsiteHost.h"

#include "FocusKit/Base/Ascii.h"
#include "FocusKit/Records/HostName.h"
#include "FocusKit/Tracking/SiteParser.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace quillmark {

namespace {

namespace Ascii = focuskit::Ascii;

const QLatin1StringView schemeMark("://");

bool isBlankOrControl(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

bool isPortNumber(QStringView text)
{
    return !text.isEmpty() && Ascii::allDigits(text);
}

/** "example.com:8080", "[::1]:8080": a name without ":", or one in brackets, then ":" and a port. */
bool isHostAndPort(QStringView text)
{
    const qsizetype bracketEnd = text.startsWith(u'[') ? text.indexOf(u']') : -1;
    if (bracketEnd > 0 && text.sliced(bracketEnd + 1).startsWith(u':') && isPortNumber(text.sliced(bracketEnd + 2)))
        return true;
    const qsizetype colon = text.indexOf(u':');
    return colon > 0 && isPortNumber(text.sliced(colon + 1));
}

/** "mailto:…", "about:blank": a URI scheme's name (a letter, then letters, digits, "+", "." or
    "-") and ":". */
bool startsWithScheme(QStringView text)
{
    if (text.isEmpty() || !Ascii::isLetter(text.front()))
        return false;
    const auto end = std::find_if_not(text.begin() + 1, text.end(), [](QChar c) {
        return Ascii::isLetter(c) || Ascii::isDigit(c) || c == u'+' || c == u'.' || c == u'-';
    });
    return end != text.end() && *end == u':';
}

/** Why `text`, the host part of what was typed, is no host; never `none`. */
WebsiteEntryProblem problemOfHostText(const QString &text)
{
    if (text.contains(QLatin1Char('@')))
        return WebsiteEntryProblem::userInfo;
    if (std::any_of(text.begin(), text.end(), isBlankOrControl))
        return WebsiteEntryProblem::spaces;
    if (isHostAndPort(text))
        return WebsiteEntryProblem::port;
    if (startsWithScheme(text))
        return WebsiteEntryProblem::scheme;
    const QString name = text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
    const QStringList labels = name.split(QLatin1Char('.'));
    const bool longLabel = std::any_of(labels.begin(), labels.end(), [](const QString &label) { return label.size() > 63; });
    if (longLabel || name.size() > focuskit::HostName::maxAsciiLength)
        return WebsiteEntryProblem::tooLong;
    return WebsiteEntryProblem::notAHost;
}

/** Why a full address that SiteParser refused is no website. */
WebsiteEntryProblem problemOfAddress(const QString &text)
{
    const qsizetype mark = text.indexOf(schemeMark);
    const QString scheme = text.left(mark).toLower();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        return WebsiteEntryProblem::scheme;
    // The authority's host alone: user information and a port are allowed in an address.
    QStringView authority = QStringView(text).sliced(mark + schemeMark.size());
    authority = authority.first(std::find_if(authority.begin(), authority.end(),
                                             [](QChar c) { return c == u'/' || c == u'?' || c == u'#'; })
                                - authority.begin());
    authority = authority.sliced(authority.lastIndexOf(u'@') + 1);
    if (const qsizetype colon = authority.lastIndexOf(u':'); colon >= 0 && Ascii::allDigits(authority.sliced(colon + 1)))
        authority = authority.first(colon);
    const WebsiteEntryProblem problem = problemOfHostText(authority.toString());
    return problem == WebsiteEntryProblem::port || problem == WebsiteEntryProblem::userInfo ? WebsiteEntryProblem::notAHost
                                                                                             : problem;
}

} // namespace

WebsiteEntry readWebsiteEntry(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {std::nullopt, WebsiteEntryProblem::empty};
    if (text.contains(schemeMark)) {
        if (std::optional<focuskit::Site> site = focuskit::SiteParser::parse(text))
            return {std::move(site->host), WebsiteEntryProblem::none};
        return {std::nullopt, problemOfAddress(text)};
    }
    const QString hostText = text.left(text.indexOf(QLatin1Char('/')));
    if (std::optional<QString> host = focuskit::SiteParser::host(hostText))
        return {std::move(host), WebsiteEntryProblem::none};
    return {std::nullopt, problemOfHostText(hostText)};
}

std::optional<QString> websiteHostFromInput(const QString &typed)
{
    return readWebsiteEntry(typed).host;
}

QString websiteEntryProblemText(WebsiteEntryProblem problem)
{
    switch (problem) {
    case WebsiteEntryProblem::none:
    case WebsiteEntryProblem::empty:
        return {};
    case WebsiteEntryProblem::scheme:
        return QCoreApplication::translate("WebsiteHost", "Only web addresses (http or https) can be added.");
    case WebsiteEntryProblem::userInfo:
        return QCoreApplication::translate("WebsiteHost", "Leave out the part up to the @ sign.");
    case WebsiteEntryProblem::port:
        return QCoreApplication::translate("WebsiteHost", "Leave out the port number.");
    case WebsiteEntryProblem::spaces:
        return QCoreApplication::translate("WebsiteHost", "A website name has no spaces or line breaks.");
    case WebsiteEntryProblem::tooLong:
        return QCoreApplication::translate("WebsiteHost", "That name is too long for a website.");
    case WebsiteEntryProblem::notAHost:
        return QCoreApplication::translate("WebsiteHost", "Enter a website such as example.com.");
    }
    return {};
}

std::optional<QString> websiteIconHost(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QString address = text->contains(schemeMark) ? *text : QStringLiteral("https://") + *text;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

} // namespace quillmark
