#include "FocusKit/Tracking/SiteParser.h"

#include "tests/Support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
struct Case
{
    const char *text;
    std::optional<Site> expected;
};

Site site(const char *host, const char *path = nullptr)
{
    return Site{QString::fromUtf8(host), path ? std::optional(QString::fromUtf8(path)) : std::nullopt};
}
} // namespace

TEST(SiteParserTest, ParsesUrlTextIntoHostAndPath)
{
    const Case cases[] = {
        {"  HTTPS://WWW.Example.COM/Docs/Intro/?q=secret#top \n", site("example.com", "/Docs/Intro")},
        {"http://example.com", site("example.com")},
        {"http://example.com/", site("example.com")},
        {"http://example.com//", site("example.com")},
        {"https://example.com/a/b//", site("example.com", "/a/b")},
        {"https://WwW.example.com/x", site("example.com", "/x")}, // prefix tested after lower-casing
        {"https://www2.example.com/x", site("www2.example.com", "/x")},
        {"https://wwwexample.com", site("wwwexample.com")},
        {"https://example.com/My%20Notes", site("example.com", "/My Notes")},
        {"https://example.com:8443/p", site("example.com", "/p")},
        {"https://user:pass@example.com/p", site("example.com", "/p")},
        {"http://127.0.0.1:8080/page?x=1", site("127.0.0.1", "/page")},
        {"http://[::1]:8080/x", site("::1", "/x")},
        {"http://localhost:3000/", site("localhost")},
        // hosts in the one form a work target is stored in
        {"http://intranet/wiki", site("intranet", "/wiki")},
        {"https://xn--bcher-kva.de/", site("bücher.de")},
        {"https://xn--bcher-kva.xyz/", site("bücher.xyz")},
        {"http://my_host.example.com/", site("my_host.example.com")},
        {"https://Sub.Example.COM./a", site("sub.example.com", "/a")},
        {"https://www.example.com./", site("example.com")},
        {"https://example.com?only=query", site("example.com")},
        {"https://example.com#only-fragment", site("example.com")},
        {"ftp://example.com/file", std::nullopt},
        {"file:///home/me/page.html", std::nullopt},
        {"about:blank", std::nullopt},
        {"chrome://settings", std::nullopt},
        {"example.com/path", std::nullopt}, // no scheme
        {"https:example.com", std::nullopt}, // no authority, so no host
        {"http:///path", std::nullopt},
        {"http://www./x", std::nullopt}, // nothing left after "www."
        {"http://exa mple.com/", std::nullopt}, // strict parsing refuses the space
        {"", std::nullopt},
        {" \t\n", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Site> parsed = SiteParser::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->host.toStdString(), c.expected->host.toStdString());
            EXPECT_EQ(parsed->path.value_or(QStringLiteral("<none>")).toStdString(),
                      c.expected->path.value_or(QStringLiteral("<none>")).toStdString());
        }
    }
}

TEST(SiteParserTest, NormalizedPathDropsTrailingSlashesOnly)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"", std::nullopt},
        {"/", std::nullopt},
        {"//", std::nullopt},
        {"/a", QStringLiteral("/a")},
        {"/A/b//", QStringLiteral("/A/b")},
        {"a/", QStringLiteral("a")},
    };
    for (const auto &[path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(SiteParser::normalizedPath(QString::fromUtf8(path)), expected);
    }
}

TEST(SiteParserTest, SitesWithAndWithoutPathAreDistinct)
{
    const QSet<Site> sites{site("example.com"), site("example.com", "/a"), site("example.com", "/a"),
                           site("example.com", "")};
    EXPECT_EQ(sites.size(), 3);
    EXPECT_NE(site("example.com"), site("example.com", ""));
}

TEST(SiteParserTest, HostDropsOneLeadingWwwThenWritesTheCanonicalForm)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"WWW.Example.com.", QStringLiteral("example.com")},
        {"www.www.example.com", QStringLiteral("www.example.com")},
        {"www", QStringLiteral("www")},
        {"www.", std::nullopt},
        {"www.xn--bcher-kva.de", QStringLiteral("bücher.de")},
        {"example.com:8080", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SiteParser::host(QString::fromUtf8(text)), expected);
    }
    // a host longer than a name can be is no site
    const QString longHost = QString(63, u'a') + u'.' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.' + QString(62, u'd');
    EXPECT_EQ(SiteParser::parse(QStringLiteral("https://") + longHost + u'/'), std::nullopt);
    EXPECT_TRUE(SiteParser::parse(QStringLiteral("https://") + longHost.chopped(1) + u'/'));
}
