#include "App/Shared/WebsiteHost.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(WebsiteHostTest, NormalizeKeepsTheHostOfWhatWasTyped)
{
    struct Case {
        const char *typed;
        const char *expected;
    };
    for (const Case &c : {
             Case{"  Example.COM \n", "example.com"},
             Case{"www.example.com/docs/x", "example.com"},
             Case{"https://www.Example.com/path?q=1", "example.com"},
             Case{"http://sub.example.com", "sub.example.com"},
             Case{"https://example.com:8443/x", "example.com"},
             Case{"ftp://example.com/x", "ftp:"}, // the parser refuses the scheme; cut at "/"
             Case{"example.com:8080/x", "example.com:8080"},
             Case{"www.", ""},
             Case{"/docs", ""},
             Case{" \t ", ""},
         }) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(normalizeWebsiteInput(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected));
    }
}

TEST(WebsiteHostTest, OnlyValidHostsComeFromInput)
{
    struct Case {
        const char *typed;
        std::optional<QString> expected;
    };
    for (const Case &c : {
             Case{"Example.COM", QStringLiteral("example.com")},
             Case{"https://www.example.com/a?b=c", QStringLiteral("example.com")},
             Case{"https://example.com:8443/", QStringLiteral("example.com")},
             Case{"example.com/docs", QStringLiteral("example.com")},
             Case{"sub.example.com", QStringLiteral("sub.example.com")},
             Case{"localhost", QStringLiteral("localhost")},
             Case{"a.b", QStringLiteral("a.b")},
             Case{"xn--bcher-kva.example", QStringLiteral("xn--bcher-kva.example")},
             Case{"", std::nullopt},
             Case{"   ", std::nullopt},
             Case{"intranet", std::nullopt},
             Case{"example..com", std::nullopt},
             Case{"-example.com", std::nullopt},
             Case{"example.com-", std::nullopt},
             Case{".example.com", std::nullopt},
             Case{"example.com:8080", std::nullopt},
             Case{"exa mple.com", std::nullopt},
             Case{"example.com?q=1", std::nullopt},
             Case{"ex_ample.com", std::nullopt},
             Case{"bücher.example", std::nullopt},
             Case{"ftp://example.com/x", std::nullopt},
         }) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(websiteHostFromInput(QString::fromUtf8(c.typed)), c.expected);
    }
}

TEST(WebsiteHostTest, PatternMatchesTheWholeHost)
{
    // With an unanchored "$", a trailing newline would pass; the host never reaches the pattern
    // trimmed here, so check the validator itself.
    EXPECT_FALSE(isValidWebsiteHost(QStringLiteral("example.com\n")));
    EXPECT_FALSE(isValidWebsiteHost(QStringLiteral("example.com\nevil")));
    EXPECT_TRUE(isValidWebsiteHost(QStringLiteral("example.com")));
}

TEST(WebsiteHostTest, IconHostIsTheLowerCasedHost)
{
    struct Case {
        std::optional<QString> text;
        std::optional<QString> expected;
    };
    for (const Case &c : {
             Case{QStringLiteral("example.com"), QStringLiteral("example.com")},
             Case{QStringLiteral("https://Example.com/docs"), QStringLiteral("example.com")},
             Case{QStringLiteral("www.example.com"), QStringLiteral("www.example.com")},
             Case{QString(), std::nullopt},
             Case{std::nullopt, std::nullopt},
             Case{QStringLiteral("https:///path"), std::nullopt},
         }) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(websiteIconHost(c.text), c.expected);
    }
}
