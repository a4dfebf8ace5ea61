#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/DatabaseQueue.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/LoggedInDesktop.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 15000;
const QString welcomeTitle = QStringLiteral("Welcome to Quillmark");

// The real quillmark program on a private X display (openbox), private session and system buses
// (python3-dbusmock plays logind) and temporary data and config folders.
class QuillmarkLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_desktop.start()) << m_desktop.error.toStdString();
    }

    void TearDown() override
    {
        for (QProcess *process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
            delete process;
        }
    }

    /** Settings as a previous run left them. */
    void storeSettings(bool onboarded, bool tracking)
    {
        QSettings settings(m_home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("didOnboardFocus"), onboarded);
        settings.setValue(QStringLiteral("trackingEnabled"), tracking);
    }

    QProcess &launch(const QStringList &arguments = {})
    {
        auto *process = new QProcess;
        m_processes.push_back(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // DISPLAY of the test display
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_desktop.systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_desktop.sessionBus.address());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(QUILLMARK_PROGRAM), arguments);
        EXPECT_TRUE(process->waitForStarted());
        return *process;
    }

    /** The ids of the shown windows whose title is exactly `title`, waiting up to timeoutMs for one. */
    QStringList windowsTitled(const QString &title, int timeoutMs = waitMs)
    {
        QStringList ids;
        QTest::qWaitFor([&] {
            const std::optional<QString> found = m_desktop.display.xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
            ids = found ? found->split(u'\n', Qt::SkipEmptyParts) : QStringList();
            return !ids.isEmpty();
        }, timeoutMs);
        return ids;
    }

    /** Whether no shown window is titled exactly `title` within timeoutMs. */
    bool noWindowTitled(const QString &title, int timeoutMs = waitMs)
    {
        return QTest::qWaitFor([&] { return windowsTitled(title, 0).isEmpty(); }, timeoutMs);
    }

    void closeWindow(const QString &id)
    {
        // openbox closes the active window on Alt+F4, as a user would
        ASSERT_TRUE(m_desktop.display.activate(id));
        ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    }

    /** A hard-stop session titled "Chapter three" whose time is up `secondsLeft` from now, stored
        where the program looks. */
    void storeRunningSession(double secondsLeft)
    {
        ScopedEnvironment environment;
        environment.set("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        AppDatabase database(DatabaseLocation::production());
        Goal goal;
        goal.id = QStringLiteral("G-1");
        goal.name = QStringLiteral("Book");
        goal.colorHex = QStringLiteral("#4CD676");
        goal.createdAt = database.now();
        const WorkTarget target{QStringLiteral("T-1"), goal.id, TargetKind::app, QStringLiteral("org.example.Editor"),
                                std::nullopt, std::nullopt, database.now()};
        Session session;
        session.id = QStringLiteral("S-1");
        session.goalId = goal.id;
        session.title = QStringLiteral("Chapter three");
        session.plannedSeconds = 60;
        session.startedAt = database.now() - 60 + secondsLeft;
        session.hardStop = true;
        database.startSession(session, goal, {target});
    }

    QString databasePath() const { return m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite")); }

    std::vector<ActivityInterval> intervals() const
    {
        if (!QFile::exists(databasePath()))
            return {};
        try {
            DatabaseQueue database = DatabaseQueue::openFile(databasePath());
            return database.read([](Connection &db) {
                return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
            });
        } catch (const std::exception &) {
            return {}; // the program is still creating the file
        }
    }

    static bool exitsWith(QProcess &process, int status, int timeoutMs = waitMs)
    {
        return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == status;
    }

    QTemporaryDir m_home;
    LoggedInDesktop m_desktop;
    TestWindow m_other;
    std::vector<QProcess *> m_processes;
};

} // namespace

TEST_F(QuillmarkLaunchTest, FirstLaunchWelcomesAndRecordsNothing)
{
    QProcess &quillmark = launch();
    const QStringList welcome = windowsTitled(welcomeTitle);
    ASSERT_EQ(welcome.size(), 1) << quillmark.readAllStandardError().toStdString();
    // the desktop entry's StartupWMClass names the class part
    const std::optional<QString> wmClass = runProgram(QStringLiteral("xprop"),
                                                      {QStringLiteral("-id"), welcome.front(), QStringLiteral("WM_CLASS")});
    ASSERT_TRUE(wmClass);
    EXPECT_TRUE(wmClass->trimmed().endsWith(QStringLiteral(", \"Quillmark\""))) << wmClass->toStdString();
    QTest::qWait(1500);
    EXPECT_TRUE(intervals().empty());

    // closing the last window leaves Quillmark running in the background
    closeWindow(welcome.front());
    EXPECT_TRUE(noWindowTitled(welcomeTitle));
    EXPECT_FALSE(quillmark.waitForFinished(1500));
}

TEST_F(QuillmarkLaunchTest, OnboardedLaunchShowsNoWindowAndRecords)
{
    storeSettings(true, true);
    ASSERT_TRUE(m_other.open(QStringLiteral("OtherEditor")));
    QProcess &quillmark = launch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !intervals().empty(); }, waitMs))
        << quillmark.readAllStandardError().toStdString();
    // no window but the island
    EXPECT_TRUE(windowsTitled(welcomeTitle, 1000).isEmpty());
    EXPECT_TRUE(windowsTitled(QStringLiteral("Settings"), 1000).isEmpty());

    // SIGTERM: exit 0, the open interval closed
    ::kill(pid_t(quillmark.processId()), SIGTERM);
    ASSERT_TRUE(exitsWith(quillmark, 0)) << quillmark.readAllStandardError().toStdString();
    const std::vector<ActivityInterval> recorded = intervals();
    ASSERT_FALSE(recorded.empty());
    for (const ActivityInterval &interval : recorded)
        EXPECT_TRUE(interval.endedAt.has_value());
}

TEST_F(QuillmarkLaunchTest, SecondLaunchHandsOverAndEnds)
{
    QProcess &first = launch();
    ASSERT_EQ(windowsTitled(welcomeTitle).size(), 1);
    QProcess &second = launch();
    EXPECT_TRUE(exitsWith(second, 0)) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(windowsTitled(welcomeTitle).size(), 1); // raised, not opened again
}

TEST_F(QuillmarkLaunchTest, DamagedDatabaseShowsWhyThenExitsWithOne)
{
    QDir().mkpath(QFileInfo(databasePath()).absolutePath());
    QFile damaged(databasePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    storeSettings(true, true);

    QProcess &quillmark = launch();
    const QStringList error = windowsTitled(QStringLiteral("Quillmark"));
    ASSERT_EQ(error.size(), 1) << quillmark.readAllStandardError().toStdString();
    closeWindow(error.front());
    ASSERT_TRUE(exitsWith(quillmark, 1));
    EXPECT_TRUE(QString::fromUtf8(quillmark.readAllStandardError()).contains(QStringLiteral("[Quillmark] focus UI unavailable: ")));
}

TEST_F(QuillmarkLaunchTest, ADataFileLockedForAMomentAtStartIsWaitedForVisibly)
{
    storeSettings(true, true);
    ASSERT_TRUE(m_other.open(QStringLiteral("OtherEditor")));
    // another program holds the data file's write lock when Quillmark starts
    QDir().mkpath(QFileInfo(databasePath()).absolutePath());
    Connection other = Connection::openFile(databasePath());
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));

    QProcess &quillmark = launch();
    const QStringList waiting = windowsTitled(QStringLiteral("Quillmark"));
    ASSERT_EQ(waiting.size(), 1) << quillmark.readAllStandardError().toStdString();
    QTest::qWait(1000);
    EXPECT_TRUE(intervals().empty());
    other.execute(QStringLiteral("COMMIT"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !intervals().empty(); }, waitMs))
        << quillmark.readAllStandardError().toStdString();
    EXPECT_FALSE(windowsTitled(QStringLiteral("Quillmark"), 0).contains(waiting.front())) << "the waiting window closed";
    EXPECT_EQ(quillmark.state(), QProcess::Running);
    EXPECT_FALSE(QString::fromUtf8(quillmark.readAllStandardError()).contains(QStringLiteral("focus UI unavailable")));
}

TEST_F(QuillmarkLaunchTest, TypingGoesOnInAnotherWindowAcrossAnAutomaticEnd)
{
    storeSettings(true, false);
    storeRunningSession(4);
    ASSERT_TRUE(m_other.open(QStringLiteral("OtherEditor")));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    QProcess &quillmark = launch();

    // The user types on while the session's time runs out and its report opens.
    const QString report = QStringLiteral("Chapter three · Session report");
    int typed = 0;
    const auto type = [&] {
        if (m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("a")}))
            ++typed;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        type();
        return !windowsTitled(report, 0).isEmpty();
    }, 20000)) << quillmark.readAllStandardError().toStdString();
    QTest::qWait(500); // what the window manager does with a new window takes a moment
    type();
    type();
    EXPECT_TRUE(m_other.waitForKeys(typed)) << "every key reached the window the user typed in";
    const std::optional<QString> active = m_desktop.display.xdotool({QStringLiteral("getactivewindow")});
    EXPECT_EQ(active.value_or(QString()).trimmed(), m_other.windowIdText());
}

TEST_F(QuillmarkLaunchTest, OwnWindowInFrontIsNotActivity)
{
    storeSettings(false, true); // tracking on, onboarding shown
    // An instance name without "quillmark", as the other app's ID is made from it.
    ASSERT_TRUE(m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor"))));
    QProcess &quillmark = launch();
    const QStringList welcome = windowsTitled(welcomeTitle);
    ASSERT_EQ(welcome.size(), 1) << quillmark.readAllStandardError().toStdString();
    ASSERT_TRUE(m_desktop.display.activate(welcome.front()));
    QTest::qWait(2000);
    for (const ActivityInterval &interval : intervals()) {
        EXPECT_FALSE(interval.appName.value_or(QString()).contains(QStringLiteral("Quillmark"), Qt::CaseInsensitive));
        EXPECT_FALSE(interval.bundleId.value_or(QString()).contains(QStringLiteral("quillmark"), Qt::CaseInsensitive));
    }
}

TEST_F(QuillmarkLaunchTest, BadArgumentsAndNoDisplayFailWithOneLine)
{
    QProcess &bad = launch({QStringLiteral("--bogus")});
    EXPECT_TRUE(exitsWith(bad, 2));
    EXPECT_TRUE(bad.readAllStandardError().startsWith("quillmark: unknown option: --bogus\nUsage:"));

    qunsetenv("DISPLAY");
    QProcess &headless = launch();
    EXPECT_TRUE(exitsWith(headless, 1));
    EXPECT_EQ(headless.readAllStandardError().count('\n'), 1);
}
