#pragma once

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/LoggedInDesktop.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace quillmark::testsupport {

inline constexpr int waitMs = 15000;
inline const QString welcomeTitle = QStringLiteral("Welcome to Quillmark");

// The real quillmark program on a private X display (openbox), private session and system buses
// (python3-dbusmock plays logind) and temporary data and config folders.
class QuillmarkProgram : public ::testing::Test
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
        // after the programs: they hold files there
        for (auto folder = m_mounts.rbegin(); folder != m_mounts.rend(); ++folder)
            (void)runProgram(QStringLiteral("umount"), {*folder});
    }

    /** Mounts a tmpfs of its own at `folder` (made first) with mount's `options`; false where the
        test may not mount (it needs root). Unmounted at teardown. */
    bool mountTmpfs(const QString &folder, const QString &options)
    {
        if (!QDir().mkpath(folder)
            || !runProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                     options, QStringLiteral("tmpfs"), folder}))
            return false;
        m_mounts.push_back(folder);
        return true;
    }

    /** Settings as a previous run left them. */
    void storeSettings(bool onboarded, bool tracking)
    {
        QSettings settings(m_home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("didOnboardFocus"), onboarded);
        settings.setValue(QStringLiteral("trackingEnabled"), tracking);
    }

    /** Starts quillmark with `arguments`, and `extra` added to the environment; through `wrapper`
        (a program and its arguments, quillmark's path and arguments following) when given. */
    QProcess &launch(const QStringList &arguments = {}, const QProcessEnvironment &extra = {},
                     const QStringList &wrapper = {})
    {
        auto *process = new QProcess;
        m_processes.push_back(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // DISPLAY of the test display
        environment.insert(extra);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_desktop.systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_desktop.sessionBus.address());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        if (wrapper.isEmpty())
            process->start(QStringLiteral(QUILLMARK_PROGRAM), arguments);
        else
            process->start(wrapper.front(), wrapper.mid(1) + QStringList{QStringLiteral(QUILLMARK_PROGRAM)} + arguments);
        EXPECT_TRUE(process->waitForStarted());
        return *process;
    }

    /** The ids of the shown windows whose title is exactly `title`, waiting up to timeoutMs for one. */
    QStringList windowsTitled(const QString &title, int timeoutMs = waitMs)
    {
        QStringList ids;
        const bool shown = QTest::qWaitFor([&] {
            const std::optional<QString> found = m_desktop.display.xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
            ids = found ? found->split(u'\n', Qt::SkipEmptyParts) : QStringList();
            return !ids.isEmpty();
        }, timeoutMs);
        return shown ? ids : QStringList();
    }

    /** Whether no shown window is titled exactly `title` within timeoutMs. */
    bool noWindowTitled(const QString &title, int timeoutMs = waitMs)
    {
        return QTest::qWaitFor([&] { return windowsTitled(title, 0).isEmpty(); }, timeoutMs);
    }

    /** Closes the window as a user would: openbox closes the active window on Alt+F4. A failure
        is returned, so that the caller stops there rather than waiting on a window still open. */
    ::testing::AssertionResult closeWindow(const QString &id)
    {
        if (!m_desktop.display.activate(id))
            return ::testing::AssertionFailure() << "window " << id.toStdString() << " could not be activated";
        if (!m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}))
            return ::testing::AssertionFailure() << "Alt+F4 could not be sent";
        return ::testing::AssertionSuccess();
    }

    /** The other test window and `second`, each of an app of its own ("other-editor",
        "second-editor"), the other one in front. */
    ::testing::AssertionResult openTwoEditors(TestWindow &second)
    {
        if (!m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor")))
            || !second.open(TestWindow::Options().withInstance(QStringLiteral("second-editor")).withClass(QStringLiteral("SecondEditor")))
            || !m_desktop.display.activate(m_other.windowIdText()))
            return ::testing::AssertionFailure() << "the two test windows did not open in front";
        return ::testing::AssertionSuccess();
    }

    /** A notification server (python3-dbusmock) on the session bus, for notificationsPosted(). */
    void startNotificationServer()
    {
        ASSERT_TRUE(m_notificationServer.start(m_desktop.sessionBus, QStringLiteral("org.freedesktop.Notifications"),
                                               {"--template", "notification_daemon"}, DBusMock::Bus::session))
            << m_notificationServer.errorString().toStdString();
    }

    /** "<title>: <body>" of each notification posted so far, in order. */
    QStringList notificationsPosted()
    {
        QStringList posted;
        for (const QVariantList &call : m_notificationServer.methodCalls(QStringLiteral("/org/freedesktop/Notifications"),
                                                                         QStringLiteral("Notify")))
            posted.append(call.value(3).toString() + QStringLiteral(": ") + call.value(4).toString());
        return posted;
    }

    QString databasePath() const { return m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite")); }

    /** The program's database as a previous run left it, opened here (the program not running). */
    std::unique_ptr<focuskit::AppDatabase> openStoredDatabase()
    {
        ScopedEnvironment environment;
        environment.set("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        return std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::production());
    }

    /** A hard-stop session "S" of goal "G" that starts now (or at `startedAt`), as a previous run
        left it running; returns its start. */
    double storeRunningSession(qint64 plannedSeconds, std::optional<double> startedAt = std::nullopt)
    {
        focuskit::Goal goal;
        goal.id = QStringLiteral("G");
        goal.name = QStringLiteral("Write");
        goal.colorHex = QStringLiteral("#4CD676");
        const std::unique_ptr<focuskit::AppDatabase> database = openStoredDatabase();
        focuskit::Session session;
        session.id = QStringLiteral("S");
        session.goalId = goal.id;
        session.startedAt = startedAt.value_or(database->now());
        session.plannedSeconds = plannedSeconds;
        session.hardStop = true;
        database->startSession(session, goal,
                               {focuskit::WorkTarget{QStringLiteral("T"), goal.id, focuskit::TargetKind::app,
                                                     QStringLiteral("org.example.Writer"), std::nullopt, std::nullopt,
                                                     session.startedAt}});
        return session.startedAt;
    }

    std::vector<focuskit::ActivityInterval> intervals() const
    {
        if (!QFile::exists(databasePath()))
            return {};
        try {
            focuskit::DatabaseQueue database = focuskit::DatabaseQueue::openFile(databasePath());
            return database.read([](focuskit::Connection &db) {
                return focuskit::Records::fetchAll<focuskit::ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
            });
        } catch (const std::exception &) {
            return {}; // the program is still creating the file
        }
    }

    /** Whether the program ends within timeoutMs with `status`; if not, what it did instead, with
        its standard error. It may have ended already while the test processed events, when
        QProcess::waitForFinished would say false. */
    static ::testing::AssertionResult exitsWith(QProcess &process, int status, int timeoutMs = generousWaitMs)
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
            return ::testing::AssertionFailure() << "still running after " << timeoutMs << " ms; "
                                                 << process.readAllStandardError().toStdString();
        if (process.exitStatus() != QProcess::NormalExit)
            return ::testing::AssertionFailure() << "ended by signal " << process.exitCode() << "; "
                                                 << process.readAllStandardError().toStdString();
        if (process.exitCode() != status)
            return ::testing::AssertionFailure() << "exit status " << process.exitCode() << "; "
                                                 << process.readAllStandardError().toStdString();
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir m_home;
    LoggedInDesktop m_desktop;
    DBusMock m_notificationServer;
    TestWindow m_other;
    std::vector<QProcess *> m_processes;
    std::vector<QString> m_mounts;
};

} // namespace quillmark::testsupport
