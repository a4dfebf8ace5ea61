#include "App/Platform/Notifications/DBusNotificationSink.h"

#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

/** The arguments of every Notify call the mock received, in order. */
QList<QVariantList> notifyCalls(DBusMock &server)
{
    return server.methodCalls(notificationsPath, QStringLiteral("Notify"));
}

class DBusNotificationSinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
    }

    bool startServer(const char *capabilities)
    {
        return m_server.start(m_bus, QStringLiteral("org.freedesktop.Notifications"),
                              {"--template", "notification_daemon", "--parameters",
                               QStringLiteral("{\"capabilities\": \"%1\"}").arg(QLatin1StringView(capabilities))},
                              DBusMock::Bus::session);
    }

    TestBus m_bus;
    DBusMock m_server;
};

} // namespace

TEST_F(DBusNotificationSinkTest, PostsAsQuillmarkWithSoundAndEscapesMarkupBodies)
{
    const QString body = QStringLiteral("Fish & <b>chips</b> · 25m focused");
    ASSERT_TRUE(startServer("body body-markup")) << m_server.errorString().toStdString();
    DBusNotificationSink sink(m_bus.connection(QStringLiteral("quillmark")));

    sink.post(QStringLiteral("Time's up"), body);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifyCalls(m_server).size() == 1; }, 10000));
    const QVariantList call = notifyCalls(m_server).first();
    ASSERT_EQ(call.size(), 8);
    EXPECT_EQ(call[0].toString(), u"Quillmark");
    EXPECT_EQ(call[1].toUInt(), 0u) << "never replaces an earlier notification";
    EXPECT_EQ(call[2].toString(), u"quillmark");
    EXPECT_EQ(call[3].toString(), u"Time's up");
    EXPECT_EQ(call[4].toString(), QStringLiteral("Fish &amp; &lt;b&gt;chips&lt;/b&gt; · 25m focused"));
    const QVariantMap hints = qdbus_cast<QVariantMap>(call[6].value<QDBusArgument>());
    EXPECT_EQ(hints.value(QStringLiteral("sound-name")).toString(), u"message-new-instant");
    EXPECT_EQ(hints.value(QStringLiteral("desktop-entry")).toString(), u"quillmark");

    sink.post(QStringLiteral("Time's up"), body);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifyCalls(m_server).size() == 2; }, 10000))
        << "a second notification is posted, not merged";
}

TEST_F(DBusNotificationSinkTest, PlainTextServersGetTheBodyAsTyped)
{
    ASSERT_TRUE(startServer("body")) << m_server.errorString().toStdString();
    DBusNotificationSink sink(m_bus.connection(QStringLiteral("quillmark")));

    sink.post(QStringLiteral("Time's up"), QStringLiteral("Fish & <b>chips</b>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifyCalls(m_server).size() == 1; }, 10000));
    EXPECT_EQ(notifyCalls(m_server).first().value(4).toString(), u"Fish & <b>chips</b>");
}

TEST_F(DBusNotificationSinkTest, WithoutAServerTheFailureIsLoggedOncePerRun)
{
    CapturedLog log;
    DBusNotificationSink sink(m_bus.connection(QStringLiteral("quillmark")), 2000);
    const QString warning = QStringLiteral("[Quillmark] notification not shown: ");
    sink.post(QStringLiteral("Time's up"), QStringLiteral("body"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.linesStartingWith(warning).isEmpty(); }, 10000));

    // the next session ends: its failure is no news
    sink.post(QStringLiteral("Time's up"), QStringLiteral("body"));
    EXPECT_TRUE(holdsFor([&] { return log.linesStartingWith(warning).size() == 1; }, 1500));
}
