#include "App/Platform/Session/BusNameOwnerGate.h"

#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString compositorName = QStringLiteral("org.kde.KWin");
const QString servicePath = QStringLiteral("/Callback");
const QString serviceInterface = QStringLiteral("app.quillmark.Test");

/** What Quillmark exports for the compositor: one method behind the gate. */
class Callback : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.Test")

public:
    explicit Callback(QDBusConnection bus)
        : m_gate(bus, compositorName)
    {
    }

    int accepted = 0;

public Q_SLOTS:
    Q_SCRIPTABLE void Report()
    {
        if (m_gate.admit(*this))
            ++accepted;
    }

private:
    BusNameOwnerGate m_gate;
};

class BusNameOwnerGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        m_quillmark = m_bus.connection(QStringLiteral("quillmark"));
        m_compositor = m_bus.connection(QStringLiteral("compositor"));
        m_intruder = m_bus.connection(QStringLiteral("intruder"));
        ASSERT_TRUE(m_compositor.registerService(compositorName));
        m_callback = std::make_unique<Callback>(m_quillmark);
        ASSERT_TRUE(m_quillmark.registerObject(servicePath, m_callback.get(), QDBusConnection::ExportScriptableSlots));
    }

    /** Calls Report from caller and gives the error name of the reply (empty: answered). The
        callback runs on this thread, so the call must not block it. */
    QString report(QDBusConnection &caller)
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(m_quillmark.baseService(), servicePath,
                                                                 serviceInterface, QStringLiteral("Report"));
        QDBusPendingCall pending = caller.asyncCall(call, 5000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 6000));
        return pending.isError() ? pending.error().name() : QString();
    }

    TestBus m_bus;
    QDBusConnection m_quillmark{QString()};
    QDBusConnection m_compositor{QString()};
    QDBusConnection m_intruder{QString()};
    std::unique_ptr<Callback> m_callback;
};

const QString accessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");

} // namespace

TEST_F(BusNameOwnerGateTest, AnswersTheOwnerAndRefusesAnotherCallerLoggingItOnce)
{
    CapturedLog log;
    EXPECT_EQ(report(m_compositor), QString());
    EXPECT_EQ(report(m_intruder), accessDenied);
    EXPECT_EQ(report(m_intruder), accessDenied);
    EXPECT_EQ(m_callback->accepted, 1);

    const QStringList refusals = log.linesStartingWith(QStringLiteral("Refused"));
    ASSERT_EQ(refusals.size(), 1) << refusals.join(u'\n').toStdString();
    EXPECT_TRUE(refusals.first().contains(m_intruder.baseService())) << refusals.first().toStdString();
}

TEST_F(BusNameOwnerGateTest, FollowsTheNameToItsNextOwner)
{
    ASSERT_EQ(report(m_compositor), QString());

    // The compositor restarts: its old connection lets the name go and a new one of the same
    // program (this one) takes it.
    ASSERT_TRUE(m_compositor.unregisterService(compositorName));
    EXPECT_EQ(report(m_compositor), accessDenied);
    ASSERT_TRUE(m_intruder.registerService(compositorName));
    EXPECT_EQ(report(m_intruder), QString());
    EXPECT_EQ(report(m_compositor), accessDenied);
}

// Once the compositor left, another program that takes its name is not believed; the compositor's
// own program coming back is.
TEST_F(BusNameOwnerGateTest, ANameTakenByAnotherProgramIsNotBelieved)
{
    BusNameOwnerGate gate(m_quillmark, compositorName);
    ASSERT_TRUE(waitFor([&] { return gate.isOwner(m_compositor.baseService()); }));
    ASSERT_TRUE(m_compositor.unregisterService(compositorName));
    ASSERT_TRUE(waitFor([&] { return !gate.isOwner(m_compositor.baseService()); }));

    CapturedLog log;
    DBusMock other; // python3, not this program
    ASSERT_TRUE(other.start(m_bus, compositorName, {compositorName, servicePath, serviceInterface}, DBusMock::Bus::session))
        << other.errorString().toStdString();
    const QString otherOwner = m_quillmark.interface()->serviceOwner(compositorName);
    ASSERT_FALSE(otherOwner.isEmpty());
    ASSERT_TRUE(waitFor([&] { return !log.linesStartingWith(compositorName + QStringLiteral(" was taken")).isEmpty(); }));
    EXPECT_FALSE(gate.isOwner(otherOwner));

    other.stop();
    ASSERT_TRUE(m_compositor.registerService(compositorName));
    EXPECT_TRUE(waitFor([&] { return gate.isOwner(m_compositor.baseService()); }));
}

#include "BusNameOwnerGateTest.moc"
