#include "FocusKit/Records/HostName.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {

// Labels of 63 characters joined by dots, cut to `length`: the longest names DNS allows.
QString nameOfLength(qsizetype length)
{
    QStringList labels;
    for (const char letter : {'a', 'b', 'c', 'd'})
        labels.append(QString(63, QLatin1Char(letter)));
    return labels.join(QLatin1Char('.')).left(length);
}

} // namespace

TEST(HostNameTest, WritesEveryHostInOneForm)
{
    struct Case
    {
        QString host;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"example.com", "example.com"},
        {"Sub.Example.COM.", "sub.example.com"},
        {"intranet", "intranet"},
        {"localhost", "localhost"},
        {"my_host.example.com", "my_host.example.com"},
        {"www.example.com", "www.example.com"}, // dropping "www." is the website rule's, not this form's
        // both forms of an internationalised name, also where QUrl itself would keep punycode (.xyz)
        {"xn--bcher-kva.de", "bücher.de"},
        {"XN--BCHER-KVA.DE.", "bücher.de"},
        {"Bücher.de", "bücher.de"},
        {"xn--bcher-kva.xyz", "bücher.xyz"},
        {"bücher.xyz", "bücher.xyz"},
        {"xn--zz", "xn--zz"}, // not valid punycode: kept as written
        {"127.0.0.1", "127.0.0.1"},
        {"127.1", "127.0.0.1"},
        {"::1", "::1"},
        {"[::1]", "::1"},
        {"[2001:DB8:0:0::1]", "2001:db8::1"},
        {nameOfLength(253), nameOfLength(253)},
        {nameOfLength(253) + ".", nameOfLength(253)}, // the trailing dot is not counted
        {nameOfLength(254), std::nullopt},
        {QString(64, QLatin1Char('a')) + ".com", std::nullopt},
        {QString(10000, QLatin1Char('a')), std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"exa mple.com", std::nullopt},
        {"example.com\n", std::nullopt},
        {"ex\tample.com", std::nullopt},
        {QStringLiteral("ex\u0000ample.com"), std::nullopt},
        {QStringLiteral("invoice\u202Efdp.com"), std::nullopt},
        {"example..com", std::nullopt},
        {"example.com..", std::nullopt},
        {".example.com", std::nullopt},
        {"-example.com", std::nullopt},
        {"example.com:8080", std::nullopt},
        {"[::1]:8080", std::nullopt},
        {"user:pass@example.com", std::nullopt},
        {"http://example.com", std::nullopt},
        {"example.com/docs", std::nullopt},
        {"<b>example.com</b>", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host.left(80).toStdString());
        const std::optional<QString> written = HostName::canonical(c.host);
        EXPECT_EQ(written, c.expected);
        if (written) {
            EXPECT_EQ(HostName::canonical(*written), written) << "the form is not its own form";
        }
    }
}
