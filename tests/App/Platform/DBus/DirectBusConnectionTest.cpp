#include "App/Platform/AtSpi/DirectBusConnection.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int timeoutMs = 2000;

DirectBusConnection::Call busCall(const QString &method, const QVariantList &arguments = {},
                                  const QString &interface = QStringLiteral("org.freedesktop.DBus"))
{
    return {QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), interface, method,
            arguments};
}

class DirectBusConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        m_connection = DirectBusConnection::open(m_bus.address(), timeoutMs);
        ASSERT_TRUE(m_connection);
    }

    TestBus m_bus;
    std::unique_ptr<DirectBusConnection> m_connection;
};

} // namespace

TEST_F(DirectBusConnectionTest, RepliesComeBackAsQtValuesInTheOrderOfTheCalls)
{
    ASSERT_TRUE(m_connection->uniqueName().startsWith(u':'));
    const std::vector<DirectBusConnection::Reply> replies = m_connection->callAll(
        {
            busCall(QStringLiteral("ListNames")),
            busCall(QStringLiteral("GetConnectionUnixProcessID"), {m_connection->uniqueName()}),
            busCall(QStringLiteral("NoSuchMethod")),
            busCall(QStringLiteral("GetConnectionCredentials"), {m_connection->uniqueName()}),
            busCall(QStringLiteral("Get"), {QStringLiteral("org.freedesktop.DBus"), QStringLiteral("Interfaces")},
                    QStringLiteral("org.freedesktop.DBus.Properties")),
        },
        timeoutMs);
    ASSERT_EQ(replies.size(), 5u);

    // an array of strings, a number, an error between them that spoils none of the others
    ASSERT_TRUE(replies[0].value);
    EXPECT_TRUE(replies[0].value->toList().contains(m_connection->uniqueName()));
    EXPECT_EQ(replies[1].value, QVariant(uint(::getpid())));
    EXPECT_EQ(replies[2].value, std::nullopt);
    EXPECT_EQ(replies[2].error, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    // a dictionary of variants, and a variant holding an array
    ASSERT_TRUE(replies[3].value);
    EXPECT_EQ(replies[3].value->toMap().value(QStringLiteral("ProcessID")).value<QDBusVariant>().variant(),
              QVariant(uint(::getpid())));
    ASSERT_TRUE(replies[4].value);
    EXPECT_TRUE(replies[4].value->value<QDBusVariant>().variant().toList().contains(QStringLiteral("org.freedesktop.DBus.Monitoring")))
        << replies[4].value->value<QDBusVariant>().variant().toStringList().join(u' ').toStdString();
}

TEST_F(DirectBusConnectionTest, APeerThatDoesNotAnswerTimesOutAndALostBusFailsAtOnce)
{
    // a connection of this kind never answers a call
    const std::unique_ptr<DirectBusConnection> silent = DirectBusConnection::open(m_bus.address(), timeoutMs);
    ASSERT_TRUE(silent);
    QElapsedTimer clock;
    clock.start();
    const DirectBusConnection::Reply unanswered = m_connection->call(
        {silent->uniqueName(), QStringLiteral("/"), QStringLiteral("org.example.Any"), QStringLiteral("Call"), {}}, 300);
    EXPECT_EQ(unanswered.error, QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
    EXPECT_LT(clock.elapsed(), timeoutMs);

    m_bus.stop();
    const DirectBusConnection::Reply lost = m_connection->call(busCall(QStringLiteral("ListNames")), timeoutMs);
    EXPECT_EQ(lost.value, std::nullopt);
    EXPECT_TRUE(lost.error == QStringLiteral("org.freedesktop.DBus.Error.Disconnected")
                || lost.error == QStringLiteral("org.freedesktop.DBus.Error.NoReply"))
        << lost.error.toStdString();
    EXPECT_FALSE(m_connection->isConnected());
    EXPECT_FALSE(DirectBusConnection::open(m_bus.address(), timeoutMs));
}

TEST_F(DirectBusConnectionTest, AFileDescriptorInAReplyIsNotKeptOpen)
{
    // A peer on the accessibility bus may answer with a descriptor where a value was asked for:
    // each one kept would leak, a read at a time, until no file can be opened.
    DBusMock peer;
    const QString service = QStringLiteral("org.example.Peer");
    const QString path = QStringLiteral("/org/example/Peer");
    ASSERT_TRUE(peer.start(m_bus, service, {service, path, service}, DBusMock::Bus::session))
        << peer.errorString().toStdString();
    const QString sendsDescriptor = QStringLiteral("ret = dbus.types.UnixFd(os.open('/dev/null', os.O_RDONLY))");
    const QDBusMessage added = peer.call(path, QString::fromLatin1(DBusMock::mockInterface),
                                         QStringLiteral("AddMethod"),
                                         {service, QStringLiteral("GetState"), QString(), QStringLiteral("h"),
                                          sendsDescriptor});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();

    const DirectBusConnection::Call getState{service, path, service, QStringLiteral("GetState"), {}};
    const auto openDescriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
    };
    ASSERT_TRUE(m_connection->call(getState, timeoutMs).error.isEmpty());
    const qsizetype before = openDescriptors();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(m_connection->call(getState, timeoutMs).error.isEmpty());
    EXPECT_EQ(openDescriptors(), before);
}
