#include "App/Platform/KWin/KWinScriptFrontmostAppMonitor.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** KWin's scripting interface, served on this test's own thread; it answers a load after
    `loadAnswerMs`, as a busy KWin does. As KWin, `start` runs the scripts loaded and not yet
    running: the loaded script then reports the window in front, here no window at all. */
class FakeKWinScripting : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")

public:
    explicit FakeKWinScripting(QDBusConnection bus, int loadAnswerMs = 0)
        : m_bus(std::move(bus))
        , m_loadAnswerMs(loadAnswerMs)
    {
    }

    int runs = 0;

public Q_SLOTS:
    Q_SCRIPTABLE int loadScript(const QString &path, const QString &)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_loaded = QString::fromUtf8(file.readAll());
        constexpr int id = 7;
        if (m_loadAnswerMs > 0) {
            setDelayedReply(true);
            QTimer::singleShot(m_loadAnswerMs, this, [bus = m_bus, reply = message().createReply(id)] { bus.send(reply); });
        }
        return id;
    }
    Q_SCRIPTABLE bool unloadScript(const QString &) { return true; }
    Q_SCRIPTABLE void start()
    {
        if (m_loaded.isEmpty())
            return;
        ++runs;
        // where the script's header says Quillmark listens
        const auto constant = [this](const QString &name) {
            const QRegularExpression pattern(QStringLiteral("const %1 = \"([^\"]*)\";").arg(name));
            return pattern.match(m_loaded).captured(1);
        };
        QDBusMessage report = QDBusMessage::createMethodCall(constant(QStringLiteral("quillmarkService")),
                                                             constant(QStringLiteral("quillmarkPath")),
                                                             constant(QStringLiteral("quillmarkInterface")),
                                                             QStringLiteral("WindowActivated"));
        report << QString() << QString() << QString() << QString() << QString();
        m_bus.send(report);
        m_loaded.clear();
    }

private:
    QDBusConnection m_bus;
    int m_loadAnswerMs;
    QString m_loaded; // the script loaded and not yet running
};

// The KWin here answers only while the monitor leaves this thread free: loading the script into a
// KWin that starts later must not wait on KWin (the real KWin restarting is covered in the wayland
// label).
TEST(KWinScriptFrontmostAppMonitorBusTest, LoadsIntoALaterKWinWithoutBlockingTheThread)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    KWinScriptFrontmostAppMonitor monitor(bus.connection(QStringLiteral("quillmark")), {});
    EXPECT_FALSE(monitor.isAvailable());

    QDBusConnection kwin = bus.connection(QStringLiteral("kwin"));
    FakeKWinScripting scripting(kwin);
    ASSERT_TRUE(kwin.registerObject(QStringLiteral("/Scripting"), &scripting, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(kwin.registerService(QStringLiteral("org.kde.KWin")));

    ASSERT_TRUE(waitFor([&] { return monitor.isAvailable(); }));
    EXPECT_EQ(scripting.runs, 1);
}

// A KWin busy for longer than the monitor's first wait (at login, on a loaded machine) still gets
// the script when it answers, and the front window is known from then on.
TEST(KWinScriptFrontmostAppMonitorBusTest, AKWinThatAnswersLateStillRunsTheScript)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QDBusConnection kwin = bus.connection(QStringLiteral("kwin"));
    FakeKWinScripting scripting(kwin, 4500);
    ASSERT_TRUE(kwin.registerObject(QStringLiteral("/Scripting"), &scripting, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(kwin.registerService(QStringLiteral("org.kde.KWin")));

    KWinScriptFrontmostAppMonitor monitor(bus.connection(QStringLiteral("quillmark")), {});
    EXPECT_FALSE(monitor.isAvailable());
    ASSERT_TRUE(waitFor([&] { return monitor.isAvailable(); }));
    EXPECT_EQ(scripting.runs, 1);
}

} // namespace

#include "KWinScriptFrontmostAppMonitorBusTest.moc"
