#include "App/Main/AppDelegate.h"
#include "App/Platform/X11/XcbConnection.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {
/** The startup notification messages sent to the root window of the test display, as a
    launcher hears them. */
class StartupMessages
{
public:
    StartupMessages()
        : m_begin(m_x.atom("_NET_STARTUP_INFO_BEGIN"))
        , m_more(m_x.atom("_NET_STARTUP_INFO"))
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_x.get(), m_x.rootWindow(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x.get());
    }

    /** The messages complete so far, each without its terminating zero byte. */
    QStringList received()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_x.get())) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                take(*reinterpret_cast<xcb_client_message_event_t *>(event));
            std::free(event);
        }
        return m_complete;
    }

private:
    void take(const xcb_client_message_event_t &message)
    {
        if (message.type != m_begin && message.type != m_more)
            return;
        QByteArray &pending = m_pending[message.window];
        if (message.type == m_begin)
            pending.clear();
        const QByteArray piece(reinterpret_cast<const char *>(message.data.data8), 20);
        const qsizetype end = piece.indexOf('\0');
        pending += end < 0 ? piece : piece.first(end);
        if (end >= 0)
            m_complete.append(QString::fromUtf8(m_pending.take(message.window)));
    }

    quillmark::XcbConnection m_x;
    xcb_atom_t m_begin;
    xcb_atom_t m_more;
    QHash<xcb_window_t, QByteArray> m_pending;
    QStringList m_complete;
};

class QuillmarkLaunchTest : public QuillmarkProgram
{
protected:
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
    EXPECT_TRUE(holdsFor([&] { return intervals().empty(); }, 1500));

    // closing the last window leaves Quillmark running in the background
    ASSERT_TRUE(closeWindow(welcome.front()));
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

// What a user finds in the data and settings folders while Quillmark records is named where they
// look it up: the manual page's FILES and the README's "Where data lives". A file beside the
// database counts as named when both the database's name and its suffix are ("-wal").
TEST_F(QuillmarkLaunchTest, EveryFileItKeepsIsNamedInTheManualAndTheReadme)
{
    const auto sourceText = [](const char *path) {
        QFile file(QStringLiteral(QUILLMARK_SOURCE_DIR "/") + QLatin1String(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString manual = sourceText("App/Main/quillmark.1.in").replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QString readme = sourceText("README.md");
    const qsizetype dataSection = readme.indexOf(QStringLiteral("\n## Where data lives"));
    ASSERT_FALSE(manual.isEmpty());
    ASSERT_GE(dataSection, 0);
    const QString whereDataLives = readme.mid(dataSection, readme.indexOf(QStringLiteral("\n## "), dataSection + 1) - dataSection);

    storeSettings(true, true);
    ASSERT_TRUE(m_other.open(QStringLiteral("OtherEditor")));
    QProcess &quillmark = launch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !intervals().empty(); }, waitMs))
        << quillmark.readAllStandardError().toStdString();

    const auto named = [](const QString &name, const QString &text) {
        const qsizetype dash = name.indexOf(u'-');
        return text.contains(name) || (dash > 0 && text.contains(name.left(dash)) && text.contains(name.mid(dash)));
    };
    QStringList kept;
    for (const char *folder : {"data/Quillmark", "config/Quillmark"}) {
        const QDir dir(m_home.filePath(QLatin1String(folder)));
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        kept += names;
        for (const QString &name : names) {
            if (named(name, manual) && named(name, whereDataLives))
                continue;
            // a file gone within moments was caught while being written (QSettings' own lock)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dir.exists(name); }, 2000))
                << name.toStdString() << " is not named in both the manual page and the README's \"Where data lives\"";
        }
    }
    EXPECT_TRUE(kept.contains(QStringLiteral("quillmark.sqlite"))) << kept.join(u' ').toStdString();
}

// A launcher that starts quillmark again (a menu entry, a key) gives it a startup id: the running
// copy puts it on the window it brings forward and ends the launch's feedback with it.
TEST_F(QuillmarkLaunchTest, SecondLaunchHandsOverItsStartupIdAndEnds)
{
    QProcess &first = launch();
    const QStringList welcome = windowsTitled(welcomeTitle);
    ASSERT_EQ(welcome.size(), 1);
    StartupMessages messages;
    const QString startupId = QStringLiteral("launcher/quillmark/4242-0-test_TIME1234");
    QProcessEnvironment launcher;
    launcher.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    QProcess &second = launch({}, launcher);
    EXPECT_TRUE(exitsWith(second, 0)) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(windowsTitled(welcomeTitle), welcome); // raised, not opened again

    EXPECT_TRUE(waitFor([&] { return messages.received().contains(QStringLiteral("remove: ID=\"") + startupId + u'"'); }))
        << messages.received().join(u'\n').toStdString();
    const std::optional<QString> tagged =
        runProgram(QStringLiteral("xprop"), {QStringLiteral("-id"), welcome.front(), QStringLiteral("_NET_STARTUP_ID")});
    ASSERT_TRUE(tagged);
    EXPECT_TRUE(tagged->contains(startupId)) << tagged->toStdString();
}

// `quillmark --dev` while Quillmark runs with the user's own data file says so and ends, rather
// than bringing forward a copy that shows the user's own data.
TEST_F(QuillmarkLaunchTest, ALaunchForTheOtherDataFileSaysWhichOneRunsAndEnds)
{
    QProcess &first = launch();
    ASSERT_EQ(windowsTitled(welcomeTitle).size(), 1);
    QProcess &development = launch({QStringLiteral("--dev")});
    ASSERT_TRUE(exitsWith(development, 3));
    const QString said = QString::fromLocal8Bit(development.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("already runs with the data file ") + databasePath())) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("quillmark-dev.sqlite"))) << said.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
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
    ASSERT_TRUE(closeWindow(error.front()));
    // Once in 20 runs under load the program still ran 20 s after Alt+F4: tell a close that never
    // reached the window from an exit that did not follow it.
    ASSERT_TRUE(noWindowTitled(QStringLiteral("Quillmark"))) << "the window is still open after Alt+F4";
    ASSERT_TRUE(exitsWith(quillmark, 1));
    EXPECT_TRUE(QString::fromUtf8(quillmark.readAllStandardError()).contains(QStringLiteral("[Quillmark] focus UI unavailable: ")));
}

// Held past the launch's first eight seconds of quick retries: the wait goes on by itself.
TEST_F(QuillmarkLaunchTest, ADataFileLockedAtStartIsWaitedForVisiblyUntilItIsFree)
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
    EXPECT_TRUE(holdsFor([&] { return intervals().empty(); }, quillmark::AppDelegate::openWaitMs + 1000));
    other.execute(QStringLiteral("COMMIT"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !intervals().empty(); }, waitMs))
        << quillmark.readAllStandardError().toStdString();
    EXPECT_FALSE(windowsTitled(QStringLiteral("Quillmark"), 0).contains(waiting.front())) << "the waiting window closed";
    EXPECT_EQ(quillmark.state(), QProcess::Running);
    EXPECT_FALSE(QString::fromUtf8(quillmark.readAllStandardError()).contains(QStringLiteral("focus UI unavailable")));
}

TEST_F(QuillmarkLaunchTest, OwnWindowInFrontIsNotActivity)
{
    storeSettings(false, true); // tracking on, onboarding shown
    // An instance name without "quillmark", as the other app's ID is made from it.
    ASSERT_TRUE(m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor"))));
    QProcess &quillmark = launch();
    const QStringList welcome = windowsTitled(welcomeTitle);
    ASSERT_EQ(welcome.size(), 1) << quillmark.readAllStandardError().toStdString();
    // the other editor's interval first, so the loop below has something to check
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << quillmark.readAllStandardError().toStdString();
    ASSERT_TRUE(m_desktop.display.activate(welcome.front()));
    const auto isOurs = [](const ActivityInterval &interval) {
        return interval.appName.value_or(QString()).contains(QStringLiteral("Quillmark"), Qt::CaseInsensitive)
            || interval.bundleId.value_or(QString()).contains(QStringLiteral("quillmark"), Qt::CaseInsensitive);
    };
    EXPECT_TRUE(holdsFor([&] { return std::ranges::none_of(intervals(), isOurs); }, 2000));
    for (const ActivityInterval &interval : intervals())
        EXPECT_FALSE(isOurs(interval)) << interval.appName.value_or(QString()).toStdString();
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
    // What the window manager does with a new window takes a moment: the report must not take the
    // front at any point of it, while the user types on.
    const auto otherInFront = [&] {
        const std::optional<QString> active = m_desktop.display.xdotool({QStringLiteral("getactivewindow")});
        return active.value_or(QString()).trimmed() == m_other.windowIdText();
    };
    EXPECT_TRUE(holdsFor([&] {
        type();
        return otherInFront();
    }, 500));
    EXPECT_TRUE(m_other.waitForKeys(typed)) << "every key reached the window the user typed in";
    EXPECT_TRUE(otherInFront());
}
