#include "App/Platform/Session/LogindSessionStateMonitor.h"

#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QTest>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c1");
const QString mockInterface = QString::fromLatin1(DBusMock::mockInterface);
constexpr int signalTimeoutMs = 10000;
// How long to watch for a change that must not come.
constexpr int quietMs = 1000;

// Private system and session buses with python3-dbusmock's logind on the system bus, which knows
// one session "c1" of ours (XDG_SESSION_ID=c1).
class LogindSessionStateMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_systemBus.start()) << m_systemBus.errorString().toStdString();
        ASSERT_TRUE(m_sessionBus.start()) << m_sessionBus.errorString().toStdString();
        ASSERT_TRUE(m_logind.start(m_systemBus, "org.freedesktop.login1", {"--template", "logind"},
                                   DBusMock::Bus::system))
            << m_logind.errorString().toStdString();
        expectReply(m_logind.call(managerPath, mockInterface, "AddSession",
                                  {"c1", "seat0", quint32(1000), "tester", true}));
        m_environment.set("XDG_SESSION_ID", "c1");
    }

    std::unique_ptr<LogindSessionStateMonitor> makeMonitor(const QStringList &desktops = {"GNOME"})
    {
        return std::make_unique<LogindSessionStateMonitor>(m_systemBus.connection("system"),
                                                           m_sessionBus.connection("session"), desktops);
    }

    /** A python3-dbusmock screen saver on the session bus, active from the start. */
    bool startScreenSaver(DBusMock &mock, const QString &name)
    {
        const QString path = u'/' + QString(name).replace(u'.', u'/');
        if (!mock.start(m_sessionBus, name, {name, path, name}, DBusMock::Bus::session))
            return false;
        const QDBusMessage reply = mock.call(path, mockInterface, "AddMethod", {name, "GetActive", "", "b", "ret = True"});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    static void setActive(DBusMock &mock, const QString &name, bool active)
    {
        expectReply(mock.call(u'/' + QString(name).replace(u'.', u'/'), mockInterface, "EmitSignal",
                              {name, "ActiveChanged", "b", QVariantList{active}}));
    }

    static void expectReply(const QDBusMessage &reply)
    {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    void setLockedHint(bool locked)
    {
        expectReply(m_logind.call(sessionPath, "org.freedesktop.login1.Session", "SetLockedHint", {locked}));
    }

    void prepareForSleep(bool starting)
    {
        expectReply(m_logind.call(managerPath, mockInterface, "EmitSignal",
                                  {managerInterface, "PrepareForSleep", "b", QVariantList{starting}}));
    }

    // The "what" and "mode" of every inhibitor the mock logind holds.
    QStringList inhibitors()
    {
        const QDBusMessage reply = m_logind.call(managerPath, managerInterface, "ListInhibitors");
        QStringList found;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {"<error: " + reply.errorMessage() + ">"};
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            quint32 uid, pid;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            found << what + u'/' + who + u'/' + mode;
        }
        list.endArray();
        return found;
    }

    TestBus m_systemBus;
    TestBus m_sessionBus;
    DBusMock m_logind;
    ScopedEnvironment m_environment;
};

} // namespace

TEST_F(LogindSessionStateMonitorTest, HoldsSleepBackUntilTheSleepIsRecorded)
{
    auto monitor = makeMonitor();
    EXPECT_EQ(monitor->sessionPath(), sessionPath);
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor->holdsSleepDelay(); }, signalTimeoutMs));
    EXPECT_EQ(inhibitors(), QStringList{"sleep/Quillmark/delay"});

    QStringList heldWhileRecording;
    QObject::connect(monitor.get(), &SessionStateMonitor::goingToSleep, [&] { heldWhileRecording = inhibitors(); });
    QSignalSpy sleeps(monitor.get(), &SessionStateMonitor::goingToSleep);
    QSignalSpy wakes(monitor.get(), &SessionStateMonitor::wokeUp);

    prepareForSleep(true);
    ASSERT_TRUE(sleeps.wait(signalTimeoutMs));
    EXPECT_EQ(heldWhileRecording, QStringList{"sleep/Quillmark/delay"});
    EXPECT_FALSE(monitor->holdsSleepDelay());
    EXPECT_TRUE(QTest::qWaitFor([&] { return inhibitors().isEmpty(); }, signalTimeoutMs))
        << "the delay was not let go: " << inhibitors().join(", ").toStdString();
    EXPECT_EQ(wakes.size(), 0);

    prepareForSleep(false);
    ASSERT_TRUE(wakes.wait(signalTimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor->holdsSleepDelay(); }, signalTimeoutMs))
        << "not held again for the next sleep";
    EXPECT_EQ(inhibitors(), QStringList{"sleep/Quillmark/delay"});
    EXPECT_EQ(sleeps.size(), 1);
}

TEST_F(LogindSessionStateMonitorTest, FollowsTheLockedHintOfItsSession)
{
    // Another session locking is not ours to record.
    expectReply(m_logind.call(managerPath, mockInterface, "AddSession", {"c2", "seat0", quint32(1001), "other", false}));
    setLockedHint(true);
    auto monitor = makeMonitor();
    EXPECT_TRUE(monitor->isLocked()) << "a lock from before the start is seen";
    QSignalSpy changes(monitor.get(), &SessionStateMonitor::lockedChanged);

    setLockedHint(false);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_EQ(changes.last().at(0).toBool(), false);
    EXPECT_FALSE(monitor->isLocked());

    expectReply(m_logind.call("/org/freedesktop/login1/session/c2", "org.freedesktop.login1.Session",
                              "SetLockedHint", {true}));
    EXPECT_FALSE(changes.wait(quietMs));

    setLockedHint(true);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_EQ(changes.last().at(0).toBool(), true);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(LogindSessionStateMonitorTest, FindsItsSessionByProcessWithoutSessionId)
{
    m_environment.unset("XDG_SESSION_ID");
    expectReply(m_logind.call(managerPath, mockInterface, "AddMethod",
                              {managerInterface, "GetSessionByPID", "u", "o",
                               "ret = dbus.ObjectPath('/org/freedesktop/login1/session/c1')"}));
    setLockedHint(true);
    auto monitor = makeMonitor();
    EXPECT_EQ(monitor->sessionPath(), sessionPath);
    EXPECT_TRUE(monitor->isLocked());
}

// The start found the session's path already (DesktopSession): each more call to logind kept the
// island's first frame waiting, and its lock is still read.
TEST_F(LogindSessionStateMonitorTest, TakesTheSessionPathItIsGiven)
{
    setLockedHint(true);
    expectReply(m_logind.call(managerPath, mockInterface, "ClearCalls"));
    LogindSessionStateMonitor monitor(m_systemBus.connection("system"), m_sessionBus.connection("session"), {},
                                      sessionPath);
    EXPECT_EQ(monitor.sessionPath(), sessionPath);
    EXPECT_TRUE(monitor.isLocked());
    const QDBusMessage calls = m_logind.call(managerPath, mockInterface, "GetCalls");
    ASSERT_EQ(calls.type(), QDBusMessage::ReplyMessage) << calls.errorMessage().toStdString();
    QStringList methods;
    const QDBusArgument list = calls.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 stamp = 0;
        QString method;
        list.beginStructure();
        list >> stamp >> method;
        list.endStructure();
        methods << method;
    }
    list.endArray();
    EXPECT_FALSE(methods.contains(QStringLiteral("GetSession"))) << methods.join(u',').toStdString();
}

TEST_F(LogindSessionStateMonitorTest, ScreenSaverAndSessionLockCombine)
{
    DBusMock screenSaver;
    ASSERT_TRUE(screenSaver.start(m_sessionBus, "org.gnome.ScreenSaver",
                                  {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
                                  DBusMock::Bus::session))
        << screenSaver.errorString().toStdString();
    expectReply(screenSaver.call("/org/gnome/ScreenSaver", mockInterface, "AddMethod",
                                 {"org.gnome.ScreenSaver", "GetActive", "", "b", "ret = True"}));
    auto setActive = [&](bool active) {
        expectReply(screenSaver.call("/org/gnome/ScreenSaver", mockInterface, "EmitSignal",
                                     {"org.gnome.ScreenSaver", "ActiveChanged", "b", QVariantList{active}}));
    };

    auto monitor = makeMonitor();
    EXPECT_TRUE(monitor->isLocked()) << "the screen saver's state is read at the start";
    QSignalSpy changes(monitor.get(), &SessionStateMonitor::lockedChanged);

    setActive(false);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_FALSE(changes.last().at(0).toBool());

    setActive(true);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_TRUE(changes.last().at(0).toBool());

    // Locked by both; one letting go leaves the screen locked.
    setLockedHint(true);
    setActive(false);
    EXPECT_FALSE(changes.wait(quietMs));
    EXPECT_TRUE(monitor->isLocked());

    setLockedHint(false);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_FALSE(changes.last().at(0).toBool());
    EXPECT_EQ(changes.size(), 3);

    // A screen saver that quits while active takes its lock with it.
    setActive(true);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    screenSaver.stop();
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_FALSE(monitor->isLocked());
}

// A client may take any screen saver's name that no service owns, and say it is active: only the
// screen saver of the desktop that runs is heard.
TEST_F(LogindSessionStateMonitorTest, HearsOnlyTheScreenSaverOfTheRunningDesktop)
{
    const QString xfce = QStringLiteral("org.xfce.ScreenSaver");
    DBusMock client;
    ASSERT_TRUE(startScreenSaver(client, xfce)) << client.errorString().toStdString();
    struct Case {
        QStringList desktops;
        bool heard;
    };
    for (const Case &c : {Case{{"GNOME"}, false}, Case{{"KDE"}, false}, Case{{"Budgie", "xfce"}, true}}) {
        SCOPED_TRACE(c.desktops.join(u':').toStdString());
        auto monitor = makeMonitor(c.desktops);
        EXPECT_EQ(monitor->isLocked(), c.heard) << "as GetActive answers at the start";
        QSignalSpy changes(monitor.get(), &SessionStateMonitor::lockedChanged);
        // Heard, the screen saver unlocks; not heard, it says in vain that it locks.
        setActive(client, xfce, !c.heard);
        EXPECT_EQ(changes.wait(c.heard ? signalTimeoutMs : quietMs), c.heard);
        EXPECT_FALSE(monitor->isLocked());
    }
}

// Once the desktop's screen saver left the bus, another program that takes its name is not heard;
// the screen saver's own program coming back is.
TEST_F(LogindSessionStateMonitorTest, AScreenSaverNameTakenByAnotherProgramIsNotHeard)
{
    const QString gnome = QStringLiteral("org.gnome.ScreenSaver");
    auto screenSaver = std::make_unique<DBusMock>();
    ASSERT_TRUE(startScreenSaver(*screenSaver, gnome)) << screenSaver->errorString().toStdString();
    auto monitor = makeMonitor();
    ASSERT_TRUE(monitor->isLocked());
    QSignalSpy changes(monitor.get(), &SessionStateMonitor::lockedChanged);
    screenSaver.reset();
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    ASSERT_FALSE(monitor->isLocked());

    // This test program is not the screen saver's.
    QDBusConnection intruder = m_sessionBus.connection("intruder");
    ASSERT_TRUE(intruder.registerService(gnome));
    QDBusMessage active = QDBusMessage::createSignal("/org/gnome/ScreenSaver", gnome, "ActiveChanged");
    active << true;
    ASSERT_TRUE(intruder.send(active));
    EXPECT_FALSE(changes.wait(quietMs));
    EXPECT_FALSE(monitor->isLocked());
    ASSERT_TRUE(intruder.unregisterService(gnome));

    DBusMock restarted;
    ASSERT_TRUE(startScreenSaver(restarted, gnome)) << restarted.errorString().toStdString();
    setActive(restarted, gnome, true);
    ASSERT_TRUE(changes.wait(signalTimeoutMs));
    EXPECT_TRUE(monitor->isLocked());
}

TEST(LogindSessionStateMonitorWithoutLogindTest, WorksWithoutLogind)
{
    testApplication();
    TestBus systemBus, sessionBus;
    ASSERT_TRUE(systemBus.start() && sessionBus.start());
    LogindSessionStateMonitor monitor(systemBus.connection("system"), sessionBus.connection("session"), {"GNOME"});
    EXPECT_FALSE(monitor.holdsSleepDelay());
    EXPECT_TRUE(monitor.sessionPath().isEmpty());
    EXPECT_FALSE(monitor.isLocked());
    monitor.releaseSleepDelay();
}
