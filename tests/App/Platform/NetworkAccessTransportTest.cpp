#include "App/Platform/Network/NetworkAccessTransport.h"

#include "tests/App/Support/LoopbackHttpsServer.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quillmark;
using testsupport::LoopbackHttpsServer;
using Answer = LoopbackHttpsServer::Answer;

namespace {

constexpr qint64 limitBytes = 1024;

class NetworkAccessTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.start()) << m_server.errorString().toStdString();
        // Generous limits: a TLS handshake on a loaded machine can take longer than a second, and
        // only GivesUpWhenNothingArrivesOrItTakesTooLong is about the limits themselves.
        m_transport.emplace(m_server.clientConfiguration(), TransferTimeouts{10000, 20000});
    }

    HttpsResult fetch(HttpsTransport &transport, const QUrl &url) { return fetch(transport, {url, "image/*", limitBytes}); }

    HttpsResult fetch(HttpsTransport &transport, const HttpsRequest &request)
    {
        std::optional<HttpsResult> result;
        transport.get(request, &m_context, [&result](const HttpsResult &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        return result.value_or(HttpsResult{std::nullopt, QStringLiteral("no answer")});
    }

    HttpsResult fetch(const QString &path) { return fetch(*m_transport, m_server.url(path)); }

    // first: the server's TLS backend needs the application (Qt 6.8 warns and crashes at exit without)
    QCoreApplication &m_application = testsupport::testApplication();
    LoopbackHttpsServer m_server;
    std::optional<NetworkAccessTransport> m_transport;
    QObject m_context;
};

} // namespace

TEST_F(NetworkAccessTransportTest, OnlyA2xxHttpsBodyBelowTheLimitIsAnswered)
{
    struct Case {
        const char *path;
        Answer answer;
        bool answered;
    };
    const QByteArray redirectToHttp = "Location: http://127.0.0.1:" + QByteArray::number(m_server.port()) + "/plain";
    for (const Case &c : {
             Case{"/icon", {200, {"Content-Type: image/png; charset=x"}, "png"}, true},
             Case{"/missing", {404, {"Content-Type: image/png"}, "png"}, false},
             Case{"/below-limit", {200, {}, QByteArray(limitBytes - 1, 'x')}, true},
             Case{"/at-limit", {200, {}, QByteArray(limitBytes, 'x')}, false},
             Case{"/at-limit-undeclared", {200, {}, QByteArray(limitBytes, 'x'), Answer::Body::whole, false}, false},
             Case{"/declared-too-long", {200, {"Content-Length: 1025"}, "x", Answer::Body::stall}, false},
             Case{"/endless", {200, {}, {}, Answer::Body::endless}, false},
             Case{"/to-http", {302, {redirectToHttp}, {}}, false},
             Case{"/to-https", {302, {"Location: /icon"}, {}}, true},
         }) {
        SCOPED_TRACE(c.path);
        m_server.answer(c.path, c.answer);
        const HttpsResult result = fetch(QString::fromUtf8(c.path));
        EXPECT_EQ(result.response.has_value(), c.answered) << result.refusal.toStdString();
        EXPECT_EQ(result.refusal.isEmpty(), c.answered);
    }

    const HttpsResult redirected = fetch(QStringLiteral("/to-https"));
    ASSERT_TRUE(redirected.response);
    EXPECT_EQ(redirected.response->finalUrl, m_server.url(QStringLiteral("/icon")));
    EXPECT_EQ(redirected.response->mimeType, u"image/png");
    EXPECT_EQ(redirected.response->body, "png");
    EXPECT_FALSE(m_server.requestedPaths().contains("/plain"));
}

TEST_F(NetworkAccessTransportTest, SendsNoCookiesOrCredentials)
{
    m_server.answer("/cookie", {200, {"Set-Cookie: session=secret; Path=/"}, "x"});
    m_server.answer("/private", {401, {"WWW-Authenticate: Basic realm=\"x\""}, "no"});
    ASSERT_TRUE(fetch(QStringLiteral("/cookie")).response);
    ASSERT_TRUE(fetch(QStringLiteral("/cookie")).response);
    EXPECT_FALSE(fetch(QStringLiteral("/private")).response);

    QUrl withUser = m_server.url(QStringLiteral("/cookie"));
    withUser.setUserInfo(QStringLiteral("user:password"));
    EXPECT_FALSE(fetch(*m_transport, withUser).response);

    ASSERT_EQ(m_server.requestedPaths(), QByteArrayList({"/cookie", "/cookie", "/private"}));
    for (const QByteArray &head : m_server.requests()) {
        EXPECT_FALSE(head.toLower().contains("\r\ncookie:")) << head.toStdString();
        EXPECT_FALSE(head.toLower().contains("\r\nauthorization:")) << head.toStdString();
        EXPECT_TRUE(head.toLower().contains("\r\naccept: image/*")) << head.toStdString();
    }
}

TEST_F(NetworkAccessTransportTest, GivesUpWhenNothingArrivesOrItTakesTooLong)
{
    m_server.answer("/stall", {200, {}, {}, Answer::Body::stall});
    m_server.answer("/drip", {200, {}, {}, Answer::Body::drip});
    NetworkAccessTransport impatient(m_server.clientConfiguration(), TransferTimeouts{2000, 5000});

    const HttpsResult stalled = fetch(impatient, m_server.url(QStringLiteral("/stall")));
    EXPECT_FALSE(stalled.response);
    EXPECT_TRUE(stalled.refusal.startsWith(u"nothing received")) << stalled.refusal.toStdString();

    const HttpsResult dripping = fetch(impatient, m_server.url(QStringLiteral("/drip")));
    EXPECT_FALSE(dripping.response);
    EXPECT_TRUE(dripping.refusal.startsWith(u"still running")) << dripping.refusal.toStdString();
}

TEST_F(NetworkAccessTransportTest, RefusesServersAndAddressesItCannotTrust)
{
    m_server.answer("/icon", {200, {}, "png"});
    NetworkAccessTransport systemTrust;
    EXPECT_FALSE(fetch(systemTrust, m_server.url(QStringLiteral("/icon"))).response);

    QUrl plain = m_server.url(QStringLiteral("/icon"));
    plain.setScheme(QStringLiteral("http"));
    EXPECT_FALSE(fetch(*m_transport, plain).response);
}

TEST_F(NetworkAccessTransportTest, ForgetsTheCallbackOfAContextThatWentAway)
{
    m_server.answer("/icon", {200, {}, "png"});
    bool called = false;
    // lives as long as the transport keeps the callback: once it is gone, it can no longer be called
    auto held = std::make_shared<bool>();
    const std::weak_ptr<bool> stillHeld = held;
    {
        QObject shortLived;
        m_transport->get({m_server.url(QStringLiteral("/icon")), "image/*", limitBytes}, &shortLived,
                        [&called, held](const HttpsResult &) { called = true; });
        held.reset();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_server.requests().isEmpty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stillHeld.expired(); }, 10000));
    EXPECT_FALSE(called);
}

TEST_F(NetworkAccessTransportTest, ARedirectIsFollowedOnlyWhereTheRequestCouldGoDirectly)
{
    const QByteArray port = QByteArray::number(m_server.port());
    m_server.answer("/to-localhost", {302, {"Location: https://localhost:" + port + "/elsewhere"}, {}});
    m_server.answer("/to-same-host", {302, {"Location: /icon"}, {}});
    m_server.answer("/icon", {200, {"Content-Type: image/png"}, "png"});
    m_server.answer("/elsewhere", {200, {"Content-Type: image/png"}, "png"});
    // this request may ask the test server's address and no other
    HttpsRequest request{m_server.url(QStringLiteral("/to-localhost")), "image/*", limitBytes,
                         [](const QUrl &url) { return url.host() == u"127.0.0.1"; }};

    const HttpsResult refused = fetch(*m_transport, request);
    EXPECT_FALSE(refused.response);
    EXPECT_EQ(refused.refusal, u"redirected: localhost may not be asked");
    EXPECT_EQ(m_server.requestedPaths(), QByteArrayList{"/to-localhost"}) << "nothing was sent to the refused host";

    request.url = m_server.url(QStringLiteral("/to-same-host"));
    const HttpsResult followed = fetch(*m_transport, request);
    ASSERT_TRUE(followed.response) << followed.refusal.toStdString();
    EXPECT_EQ(followed.response->finalUrl, m_server.url(QStringLiteral("/icon")));
}

TEST_F(NetworkAccessTransportTest, PublicAddressesOnlyRefusesThisMachineBeforeConnecting)
{
    m_server.answer("/icon", {200, {"Content-Type: image/png"}, "png"});
    QUrl byName = m_server.url(QStringLiteral("/icon"));
    byName.setHost(QStringLiteral("localhost"));
    for (const QUrl &url : {m_server.url(QStringLiteral("/icon")), byName}) {
        SCOPED_TRACE(url.toString().toStdString());
        const HttpsResult result = fetch(*m_transport, {url, "image/*", limitBytes, {}, true});
        EXPECT_FALSE(result.response);
        EXPECT_TRUE(result.refusal.contains(u"resolves to the local address")) << result.refusal.toStdString();
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST(PublicAddressTest, OnlyAddressesThePublicInternetRoutesToArePublic)
{
    struct Case {
        const char *address;
        bool isPublic;
    };
    for (const Case &c : {Case{"93.184.216.34", true},      Case{"2606:2800:220:1::", true},
                          Case{"8.8.8.8", true},            Case{"172.32.0.1", true},
                          Case{"127.0.0.1", false},         Case{"127.255.0.9", false},
                          Case{"10.1.2.3", false},          Case{"172.16.0.1", false},
                          Case{"172.31.255.255", false},    Case{"192.168.1.1", false},
                          Case{"169.254.169.254", false},   Case{"100.64.0.1", false},
                          Case{"0.0.0.0", false},           Case{"::1", false},
                          Case{"::", false},                Case{"fe80::1", false},
                          Case{"fd12:3456::1", false},      Case{"fec0::1", false},
                          Case{"::ffff:127.0.0.1", false},  Case{"::ffff:192.168.0.1", false},
                          Case{"::ffff:93.184.216.34", true}}) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isPublicAddress(QHostAddress(QString::fromLatin1(c.address))), c.isPublic);
    }
}
