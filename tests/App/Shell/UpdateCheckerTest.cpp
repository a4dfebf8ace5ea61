#include "App/Shell/Updates/UpdateChecker.h"

#include "App/Platform/Network/NetworkAccessTransport.h"
#include "App/Shell/Models/AppModel.h"
#include "tests/App/Fakes/FakeHttpsTransport.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/LoopbackHttpsServer.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using testsupport::CapturedLog;

namespace {

const QUrl feedAddress(QStringLiteral("https://updates.example/feed.json"));

QByteArray feed(const char *version, const char *page = "https://quillmark.example/download")
{
    return QByteArray("{\"version\": \"") + version + "\", \"page\": \"" + page + "\"}";
}

class UpdateCheckerTest : public ::testing::Test
{
protected:
    UpdateCheckerTest()
    {
        testsupport::testApplication();
        m_checker.onUpdateFound = [this](const std::optional<QString> &version) { m_found.append(version); };
    }

    UpdateChecker makeChecker(std::optional<QUrl> feedUrl)
    {
        return UpdateChecker(m_model, m_transport, std::move(feedUrl), QVersionNumber(1, 2), [this](const QUrl &page) {
            m_opened.append(page);
            return m_browserOpens;
        });
    }

    AppModel m_model;
    FakeHttpsTransport m_transport;
    QList<QUrl> m_opened;
    bool m_browserOpens = true;
    QList<std::optional<QString>> m_found;
    UpdateChecker m_checker = makeChecker(feedAddress);
};

} // namespace

TEST_F(UpdateCheckerTest, AScheduledCheckRecordsOnlyANewerDottedVersion)
{
    struct Case {
        QByteArray body;
        std::optional<QString> pending;
    };
    for (const Case &c : {
             Case{feed("1.10"), QStringLiteral("1.10")}, // compared as numbers, not text
             Case{feed("1.2.0.1"), QStringLiteral("1.2.0.1")},
             Case{feed("1.2"), std::nullopt},
             Case{feed("1.1.9"), std::nullopt},
         }) {
        SCOPED_TRACE(c.body.toStdString());
        m_model.setPendingUpdate(std::nullopt);
        m_found.clear();
        m_checker.start();
        ASSERT_EQ(m_transport.openCount(), 1);
        EXPECT_EQ(m_transport.oldestOpen().url, feedAddress);
        EXPECT_EQ(m_transport.oldestOpen().accept, "application/json");
        EXPECT_EQ(m_transport.oldestOpen().bodyLimitBytes, 65536);
        m_transport.answer(c.body, QStringLiteral("application/json"));

        EXPECT_EQ(m_model.pendingUpdate(), c.pending ? std::optional(PendingUpdate{*c.pending}) : std::nullopt);
        EXPECT_EQ(m_found, c.pending ? QList<std::optional<QString>>{c.pending} : QList<std::optional<QString>>{});
        EXPECT_TRUE(m_opened.isEmpty());
        EXPECT_EQ(m_model.updateCheckMessage(), std::nullopt) << "only a requested check speaks";
    }
}

TEST_F(UpdateCheckerTest, ABadFeedShowsNothingAndLogsOneLine)
{
    for (const QByteArray &body : {QByteArray("<html><body>Not found</body></html>"), QByteArray("{}"),
                                   QByteArray("[\"2.0\"]"), feed("2.0-beta"), feed(""), feed("2.0", "http://x.example/"),
                                   feed("2.0", "https://user:secret@x.example/"), feed("2.0", "")}) {
        SCOPED_TRACE(body.toStdString());
        CapturedLog log;
        m_checker.start();
        m_transport.answer(body, QStringLiteral("application/json"));
        EXPECT_EQ(m_model.pendingUpdate(), std::nullopt);
        EXPECT_TRUE(m_found.isEmpty());
        EXPECT_EQ(log.linesStartingWith(QStringLiteral("[Quillmark] update check failed: ")).size(), 1);
    }
}

TEST_F(UpdateCheckerTest, ARequestedCheckOpensThePageOfANewerVersionAndAttendsToIt)
{
    m_checker.start();
    m_transport.answer(feed("2.0"));
    ASSERT_EQ(m_model.pendingUpdate(), PendingUpdate{QStringLiteral("2.0")});

    m_checker.checkNow();
    m_transport.answer(feed("2.0", "https://quillmark.example/2.0"));
    EXPECT_EQ(m_opened, QList<QUrl>({QUrl(QStringLiteral("https://quillmark.example/2.0"))}));
    EXPECT_EQ(m_model.pendingUpdate(), std::nullopt);
    EXPECT_EQ(m_found, QList<std::optional<QString>>({QStringLiteral("2.0"), std::nullopt}));
    EXPECT_EQ(m_model.updateCheckMessage(), std::nullopt);
}

TEST_F(UpdateCheckerTest, ARequestedCheckSaysWhyItOpenedNothing)
{
    struct Case {
        const char *what;
        std::function<void(FakeHttpsTransport &)> answer;
        bool browserOpens;
        QString message;
    };
    for (const Case &c : {
             Case{"nothing newer", [](FakeHttpsTransport &t) { t.answer(feed("1.2")); }, true,
                  QStringLiteral("Quillmark 1.2 is the newest version.")},
             Case{"refused", [](FakeHttpsTransport &t) { t.refuse(QStringLiteral("status 404")); }, true,
                  QStringLiteral("Could not check for updates: status 404")},
             Case{"bad feed", [](FakeHttpsTransport &t) { t.answer("<html>"); }, true,
                  QStringLiteral("Could not check for updates: the feed is not a JSON object")},
             Case{"no browser", [](FakeHttpsTransport &t) { t.answer(feed("2.0")); }, false,
                  QStringLiteral("Quillmark 2.0 is available at https://quillmark.example/download")},
         }) {
        SCOPED_TRACE(c.what);
        CapturedLog log;
        m_browserOpens = c.browserOpens;
        m_checker.checkNow();
        c.answer(m_transport);
        EXPECT_EQ(m_model.updateCheckMessage(), c.message);
    }

    UpdateChecker unconfigured = makeChecker(std::nullopt);
    const qsizetype requestsBefore = m_transport.requests().size();
    unconfigured.start();
    unconfigured.checkNow();
    EXPECT_EQ(m_transport.requests().size(), requestsBefore);
    EXPECT_EQ(m_model.updateCheckMessage(), QStringLiteral("Update checking is not set up in this build."));
}

TEST_F(UpdateCheckerTest, TheSameVersionTwiceNotifiesOnce)
{
    QSignalSpy changed(&m_model, &AppModel::pendingUpdateChanged);
    for (int i = 0; i < 2; ++i) {
        m_checker.start();
        m_transport.answer(feed("2.0"));
    }
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(UpdateCheckerTest, TheFeedAddressMustBeHttps)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Quillmark.ini")), QSettings::IniFormat);
    EXPECT_EQ(UpdateChecker::feedUrl(settings), std::nullopt) << "this build has no default feed";

    CapturedLog log;
    struct Case {
        const char *stored;
        std::optional<QUrl> expected;
    };
    for (const Case &c : {
             Case{"https://updates.example/feed.json", QUrl(QStringLiteral("https://updates.example/feed.json"))},
             Case{"  https://updates.example/feed.json ", QUrl(QStringLiteral("https://updates.example/feed.json"))},
             Case{"", std::nullopt},
             Case{"http://updates.example/feed.json", std::nullopt},
             Case{"https://user:secret@updates.example/feed.json", std::nullopt},
             Case{"file:///etc/passwd", std::nullopt},
             Case{"updates.example/feed.json", std::nullopt},
         }) {
        SCOPED_TRACE(c.stored);
        settings.setValue(QStringLiteral("updateFeedURL"), QString::fromUtf8(c.stored));
        EXPECT_EQ(UpdateChecker::feedUrl(settings), c.expected);
    }
}

TEST(UpdateCheckerLoopbackTest, ReadsAFeedOverHttpsAndRefusesAnEndlessOne)
{
    testsupport::testApplication();
    testsupport::LoopbackHttpsServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    server.answer("/feed.json", {200, {"Content-Type: application/json"}, feed("9.0")});
    server.answer("/endless.json", {200, {"Content-Type: application/json"}, {},
                                    testsupport::LoopbackHttpsServer::Answer::Body::endless});
    NetworkAccessTransport transport(server.clientConfiguration());
    AppModel model;

    UpdateChecker checker(model, transport, server.url(QStringLiteral("/feed.json")), QVersionNumber(1, 2));
    checker.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.pendingUpdate().has_value(); }, 10000));
    EXPECT_EQ(model.pendingUpdate(), PendingUpdate{QStringLiteral("9.0")});

    CapturedLog log;
    UpdateChecker endless(model, transport, server.url(QStringLiteral("/endless.json")), QVersionNumber(1, 2));
    endless.checkNow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.updateCheckMessage().has_value(); }, 10000));
    EXPECT_EQ(model.updateCheckMessage(), QStringLiteral("Could not check for updates: body reached 65536 bytes"));
    EXPECT_EQ(log.linesStartingWith(QStringLiteral("[Quillmark] ")).size(), 1);
}
