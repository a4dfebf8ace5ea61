#include "FocusKit/Tracking/SiteParser.h"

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
