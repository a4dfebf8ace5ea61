#include "App/Shared/Text/WebsiteHost.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(WebsiteHostTest, AnEntryGivesTheRecordedHostOrSaysWhyNot)
{
    using enum WebsiteEntryProblem;
    struct Case {
        QString typed;
        std::optional<QString> host;
        WebsiteEntryProblem problem;
    };
    const QString longName = QString(63, u'a') + u'.' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.' + QString(62, u'd');
    const Case cases[] = {
        {"  Example.COM \n", "example.com", none},
        {"www.example.com/docs/x", "example.com", none},
        {"https://www.Example.com/path?q=1", "example.com", none},
        {"http://sub.example.com", "sub.example.com", none},
        {"https://example.com:8443/x", "example.com", none}, // an address keeps only its host
        {"https://user:pass@example.com/", "example.com", none},
        {"example.com/docs", "example.com", none},
        {"a.b", "a.b", none},
        {"intranet", "intranet", none},
        {"http://intranet/wiki", "intranet", none},
        {"localhost", "localhost", none},
        {"my_host.example.com", "my_host.example.com", none},
        {"Sub.Example.COM.", "sub.example.com", none},
        {"https://Sub.Example.COM./a", "sub.example.com", none},
        {"xn--bcher-kva.de", "bücher.de", none},
        {"bücher.de", "bücher.de", none},
        {"https://xn--bcher-kva.de/", "bücher.de", none},
        {"192.168.1.10", "192.168.1.10", none},
        {"[::1]", "::1", none},
        {"http://[::1]:8080/", "::1", none},
        {longName.chopped(1), longName.chopped(1), none},
        {"", std::nullopt, empty},
        {" \t ", std::nullopt, empty},
        {"ftp://example.com/x", std::nullopt, scheme},
        {"mailto:me@example.com", std::nullopt, userInfo},
        {"javascript:alert(1)", std::nullopt, scheme},
        {"user:pass@example.com", std::nullopt, userInfo},
        {"example.com:8080", std::nullopt, port},
        {"localhost:3000/app", std::nullopt, port},
        {"[::1]:8080", std::nullopt, port},
        {"[]:80", std::nullopt, port},
        {"[abc:80", std::nullopt, port},
        {":8080", std::nullopt, notAHost}, // a port needs a name before it
        {"[::1]:", std::nullopt, notAHost},
        {"example.com:", std::nullopt, scheme}, // without a port, text before a ":" reads as a scheme
        {"example.com:80:90", std::nullopt, scheme},
        {QStringLiteral("example.com:\u0668"), std::nullopt, scheme}, // a port's digits are ASCII
        {"1example.com:x", std::nullopt, notAHost}, // a scheme starts with a letter
        {"exa mple.com", std::nullopt, spaces},
        {"example.com\nevil.com", std::nullopt, spaces},
        {"http://exa mple.com/", std::nullopt, spaces},
        {longName, std::nullopt, tooLong},
        {QString(64, u'a') + ".com", std::nullopt, tooLong},
        {"example..com", std::nullopt, notAHost},
        {"-example.com", std::nullopt, notAHost},
        {"example.com-", std::nullopt, notAHost},
        {".example.com", std::nullopt, notAHost},
        {"example.com?q=1", std::nullopt, notAHost},
        {"www.", std::nullopt, notAHost},
        {"/docs", std::nullopt, notAHost},
        {"http://ex..com/", std::nullopt, notAHost},
        {"http://ex..com:8080?q", std::nullopt, notAHost},
        {"http://ex..com#f", std::nullopt, notAHost},
        {"http://example.com:80:90/", std::nullopt, notAHost},
        {"http://a b.com:x/", std::nullopt, spaces},
        {QStringLiteral("invoice\u202Efdp.com"), std::nullopt, notAHost},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.left(80).toStdString());
        const WebsiteEntry entry = readWebsiteEntry(c.typed);
        EXPECT_EQ(entry.host, c.host);
        EXPECT_EQ(int(entry.problem), int(c.problem));
        EXPECT_EQ(websiteHostFromInput(c.typed), c.host);
        // every refusal of text that holds something is a sentence
        EXPECT_EQ(websiteEntryProblemText(entry.problem).isEmpty(), c.problem == none || c.problem == empty);
    }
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
