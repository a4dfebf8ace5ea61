#include "App/Shared/Icons/WebsiteIconLoader.h"

#include "tests/App/Fakes/FakeHttpsTransport.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

QByteArray encoded(QSize size, const char *format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class WebsiteIconLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::testGuiApplication(); }

    /** Asks for the icon; the result, once done is called. */
    std::shared_ptr<std::optional<std::optional<QImage>>> ask(const QString &host)
    {
        auto result = std::make_shared<std::optional<std::optional<QImage>>>();
        m_loader.icon(host, &m_context, [result](const std::optional<QImage> &icon) { *result = icon; });
        return result;
    }

    QStringList requestedUrls() const
    {
        QStringList urls;
        for (const HttpsRequest &request : m_transport.requests())
            urls.append(request.url.toString());
        return urls;
    }

    double m_now = 1000;
    FakeHttpsTransport m_transport;
    WebsiteIconLoader m_loader{m_transport, [this] { return m_now; }};
    QObject m_context;
};

} // namespace

TEST_F(WebsiteIconLoaderTest, AsksForOneHostOnceAndSharesTheAnswer)
{
    const auto first = ask(QStringLiteral("example.com"));
    const auto second = ask(QStringLiteral("example.com"));
    ASSERT_EQ(m_transport.openCount(), 1);
    const HttpsRequest &request = m_transport.oldestOpen();
    EXPECT_EQ(request.url, QUrl(QStringLiteral("https://example.com/favicon.ico")));
    EXPECT_EQ(request.accept, "image/*");
    EXPECT_EQ(request.bodyLimitBytes, 524288);

    m_transport.answer(encoded({16, 16}));
    ASSERT_TRUE(first->has_value() && first->value());
    ASSERT_TRUE(second->has_value() && second->value());
    EXPECT_EQ(first->value()->size(), QSize(16, 16));

    const auto cached = ask(QStringLiteral("example.com"));
    ASSERT_TRUE(cached->has_value()) << "answered at once from memory";
    EXPECT_EQ(m_transport.requests().size(), 1);
    EXPECT_TRUE(m_loader.cachedIcon(QStringLiteral("example.com")));
}

TEST_F(WebsiteIconLoaderTest, TriesTheTouchIconWhenTheFaviconIsRefused)
{
    const auto missing = ask(QStringLiteral("missing.example"));
    const auto html = ask(QStringLiteral("html.example"));
    m_transport.refuse(QStringLiteral("status 404"));
    m_transport.answer("<html>", QStringLiteral("text/html"));
    m_transport.answer(encoded({180, 180}));
    m_transport.answer(encoded({32, 32}));

    EXPECT_EQ(requestedUrls(), QStringList({"https://missing.example/favicon.ico", "https://html.example/favicon.ico",
                                            "https://missing.example/apple-touch-icon.png",
                                            "https://html.example/apple-touch-icon.png"}));
    ASSERT_TRUE(missing->has_value() && missing->value());
    EXPECT_EQ(missing->value()->size(), QSize(64, 64)) << "scaled down to 64 px";
    ASSERT_TRUE(html->has_value() && html->value());
    EXPECT_EQ(html->value()->size(), QSize(32, 32)) << "never scaled up";
}

TEST_F(WebsiteIconLoaderTest, DecodesOnlySmallImagesOfAKnownSize)
{
    struct Case {
        const char *host;
        QByteArray body;
        const char *mimeType;
        std::optional<QSize> expected;
    };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"16\" "
                     "height=\"16\"/></svg>";
    for (const Case &c : {
             Case{"png.example", encoded({200, 100}), "image/png", QSize(64, 32)},
             Case{"ico.example", encoded({32, 32}, "ICO"), "image/x-icon", QSize(32, 32)},
             Case{"jpeg.example", encoded({1024, 512}, "JPEG"), "image/jpeg", QSize(64, 32)},
             Case{"no-type.example", encoded({16, 16}), "", QSize(16, 16)},
             Case{"wide.example", encoded({1025, 10}), "image/png", std::nullopt},
             Case{"tall.example", encoded({10, 1025}), "image/png", std::nullopt},
             Case{"svg.example", svg, "image/svg+xml", std::nullopt},
             Case{"corrupt.example", encoded({16, 16}).left(40), "image/png", std::nullopt},
             Case{"garbage.example", "not an image at all", "image/png", std::nullopt},
             Case{"page.example", encoded({16, 16}), "text/html", std::nullopt},
         }) {
        SCOPED_TRACE(c.host);
        testsupport::CapturedLog log;
        const auto result = ask(QString::fromUtf8(c.host));
        while (m_transport.openCount() > 0)
            m_transport.answer(c.body, QString::fromUtf8(c.mimeType));
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ(result->value().has_value(), c.expected.has_value());
        if (c.expected && result->value()) {
            EXPECT_EQ(result->value()->size(), *c.expected);
        }
        EXPECT_EQ(log.linesStartingWith(QStringLiteral("[Quillmark] ")).size(), c.expected ? 0 : 1)
            << log.messages().join('\n').toStdString();
    }
}

TEST_F(WebsiteIconLoaderTest, LeavesAFailedHostAloneForAnHour)
{
    testsupport::CapturedLog log;
    const auto failed = ask(QStringLiteral("down.example"));
    m_transport.refuse();
    m_transport.refuse();
    ASSERT_TRUE(failed->has_value());
    EXPECT_FALSE(failed->value());
    EXPECT_EQ(log.linesStartingWith(QStringLiteral("[Quillmark] no icon for down.example: ")).size(), 1);

    m_now += 3599;
    const auto early = ask(QStringLiteral("down.example"));
    ASSERT_TRUE(early->has_value()) << "refused at once";
    EXPECT_EQ(m_transport.requests().size(), 2);

    m_now += 1;
    const auto later = ask(QStringLiteral("down.example"));
    ASSERT_EQ(m_transport.openCount(), 1);
    m_transport.answer(encoded({16, 16}));
    ASSERT_TRUE(later->has_value() && later->value());

    // The success cleared the failure: once evicted from memory, the host is asked again.
    m_now += 1;
    EXPECT_TRUE(ask(QStringLiteral("down.example"))->has_value());
    EXPECT_EQ(m_transport.requests().size(), 3);
}

TEST_F(WebsiteIconLoaderTest, AsksNothingOfLocalOrUnqualifiedNames)
{
    struct Case {
        const char *host;
        bool mayAsk;
    };
    for (const Case &c : {
             Case{"example.com", true},
             Case{"www.example.co.uk", true},
             Case{"xn--bcher-kva.example", true},
             Case{"localhost", false},
             Case{"app.localhost", false},
             Case{"printer.local", false},
             Case{"printer.local.", false},
             Case{"intranet", false},
             Case{"", false},
             Case{"127.0.0.1", false},
             Case{"10.1.2.3", false},
             Case{"0x7f.1", false}, // QUrl reads this as 127.0.0.1
             Case{"::1", false},
             Case{"[::1]", false},
             Case{"[fe80::1]", false},
             Case{"example.com:8080", false}, // text that would change the address is no host
             Case{"user@example.com", false},
             Case{"example.com/path", false},
             Case{"Example.com", false}, // hosts come lower-cased from websiteIconHost
         }) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(WebsiteIconLoader::mayAskForIcon(QString::fromUtf8(c.host)), c.mayAsk);
        if (!c.mayAsk) {
            const auto result = ask(QString::fromUtf8(c.host));
            EXPECT_TRUE(result->has_value() && !result->value());
        }
    }
    EXPECT_TRUE(m_transport.requests().isEmpty());
}

TEST_F(WebsiteIconLoaderTest, ItsRequestsFollowRedirectsOnlyWhereTheyCouldGoDirectly)
{
    ask(QStringLiteral("example.com"));
    ASSERT_EQ(m_transport.openCount(), 1);
    const HttpsRequest &request = m_transport.oldestOpen();
    EXPECT_TRUE(request.publicAddressesOnly);
    ASSERT_TRUE(request.mayVisit);
    for (const char *allowed : {"https://cdn.example.net/favicon.ico", "https://example.com:8443/icon.png"})
        EXPECT_TRUE(request.mayVisit(QUrl(QString::fromLatin1(allowed)))) << allowed;
    for (const char *refused : {"https://127.0.0.1/favicon.ico", "https://localhost/x", "https://intranet/x",
                                "https://printer.local/x", "https://[::1]/x", "https://0x7f.1/x"})
        EXPECT_FALSE(request.mayVisit(QUrl(QString::fromLatin1(refused)))) << refused;
}

TEST_F(WebsiteIconLoaderTest, AWaiterThatWentAwayIsSkippedWithoutStoppingTheFetch)
{
    bool goneWasCalled = false;
    {
        QObject gone;
        m_loader.icon(QStringLiteral("example.com"), &gone, [&](const std::optional<QImage> &) { goneWasCalled = true; });
    }
    const auto staying = ask(QStringLiteral("example.com"));
    m_transport.answer(encoded({16, 16}));
    EXPECT_FALSE(goneWasCalled);
    EXPECT_TRUE(staying->has_value() && staying->value());
}
