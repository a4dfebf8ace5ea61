#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiCalls.h"
#include "App/Platform/AtSpi/DirectBusConnection.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/LoggedInDesktop.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"

#include <QDBusVariant>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 15000;
// AtspiStateType and AtspiRole values
constexpr uint focusedState = 12;
constexpr uint frameRole = 23;
constexpr uint pushButtonRole = 43;
const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");

/** One element of an application's tree as a screen reader reads it over the bus. */
struct Element
{
    QString name;
    uint role = 0;
    bool focused = false;
    AtSpiObject object;
};

/**
 * The real quillmark program, already onboarded, on a private X display with the desktop's
 * accessibility bus (at-spi-bus-launcher on a private session bus), read from this process over
 * that bus as Orca reads it.
 */
class IslandAccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_desktop.start()) << m_desktop.error.toStdString();
        ASSERT_TRUE(m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                     {QStringLiteral("--launch-immediately")}, environment()))
            << m_launcher.errorString().toStdString();
        ASSERT_TRUE(m_desktop.sessionBus.waitForService(QStringLiteral("org.a11y.Bus")));
        m_accessibility = std::make_unique<AccessibilityBus>(m_desktop.sessionBus.connection(QStringLiteral("reader")));
        ASSERT_TRUE(m_accessibility->enable());

        QSettings settings(m_home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("didOnboardFocus"), true);
        settings.setValue(QStringLiteral("trackingEnabled"), false);
    }

    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // DISPLAY of the test display
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_desktop.systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_desktop.sessionBus.address());
        // the launcher keeps its switch in GSettings: in memory here, never in the user's dconf
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.remove(QStringLiteral("NO_AT_BRIDGE"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    bool launch(ChildProcess &process)
    {
        return process.start(QStringLiteral(QUILLMARK_PROGRAM), {}, environment(), ChildProcess::Output::forward);
    }

    /** Starts quillmark and waits until its tree is on the accessibility bus. */
    ::testing::AssertionResult launchOnTheBus(ChildProcess &quillmark)
    {
        if (!launch(quillmark))
            return ::testing::AssertionFailure() << quillmark.errorString().toStdString();
        if (!QTest::qWaitFor([&] { return !readTree(quillmark.pid()).empty(); }, waitMs))
            return ::testing::AssertionFailure() << "not on the accessibility bus";
        return ::testing::AssertionSuccess();
    }

    /** Launches quillmark again, as a keyboard user opens the island; true once that launch has
        handed over to the running one and something of the running one has the keyboard. */
    bool openIslandAgain(qint64 pid)
    {
        ChildProcess again;
        // A window of ours may have the keyboard already: stopped before it handed over, the
        // launch opened nothing.
        return launch(again) && QTest::qWaitFor([&] { return !again.isRunning(); }, waitMs)
               && QTest::qWaitFor([&] { return !focusedName(pid).isEmpty(); }, waitMs);
    }

    /** The tree of the application the process serves, in reading order; empty until it is on
        the bus. */
    std::vector<Element> readTree(qint64 pid)
    {
        const std::unique_ptr<DirectBusConnection> bus = m_accessibility->openDirectConnection();
        if (!bus)
            return {};
        AtSpiCalls calls(*bus, 2000, 10000);
        const AtSpiObject registry{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        std::vector<Element> elements;
        for (const AtSpiObject &application : calls.children(registry).value_or(QList<AtSpiObject>())) {
            if (calls.pid(application.service) != pid)
                continue;
            const std::function<void(const AtSpiObject &, int)> walk = [&](const AtSpiObject &at, int depth) {
                if (depth > 60 || elements.size() > 3000)
                    return;
                const std::optional<QVariant> name = calls.call(at, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                                QStringLiteral("Get"),
                                                                {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
                elements.push_back({name ? name->value<QDBusVariant>().variant().toString() : QString(),
                                    calls.role(at).value_or(0),
                                    (calls.states(at).value_or(0) & (1u << focusedState)) != 0, at});
                for (const AtSpiObject &child : calls.children(at).value_or(QList<AtSpiObject>()))
                    walk(child, depth + 1);
            };
            walk(application, 0);
        }
        return elements;
    }

    /** The name of the element with the keyboard focus; empty when none. */
    QString focusedName(qint64 pid)
    {
        for (const Element &element : readTree(pid)) {
            if (element.focused)
                return element.name;
        }
        return {};
    }

    /** Presses `key` until the element named `name` has the keyboard, at most `limit` times. */
    bool pressUntilFocused(qint64 pid, const char *key, const QString &name, int limit = 80)
    {
        for (int press = 0; press < limit; ++press) {
            if (focusedName(pid) == name)
                return true;
            const QString before = focusedName(pid);
            if (!m_desktop.display.xdotool({QStringLiteral("key"), QString::fromLatin1(key)}))
                return false;
            // a move between two elements of one name shows no change: press on either way
            std::ignore = QTest::qWaitFor([&] { return focusedName(pid) != before; }, waitMs);
        }
        return focusedName(pid) == name;
    }

    /** Whether the application has a window of that title. */
    bool hasWindow(qint64 pid, const QString &title)
    {
        const std::vector<Element> tree = readTree(pid);
        return std::any_of(tree.cbegin(), tree.cend(),
                           [&](const Element &element) { return element.role == frameRole && element.name == title; });
    }

    /** Calls the "Press" action of the control named `name` over the bus, as voice control or a
        screen reader's "activate" does; false when no element of that name offers it (or the
        tree could not be read), or the toolkit says the action failed. */
    bool pressOverBus(qint64 pid, const QString &name)
    {
        const std::vector<Element> tree = readTree(pid);
        const std::unique_ptr<DirectBusConnection> bus = m_accessibility->openDirectConnection();
        if (!bus)
            return false;
        AtSpiCalls calls(*bus, 2000, 10000);
        for (const Element &element : tree) {
            if (element.name != name || element.role == frameRole)
                continue;
            const std::optional<QVariant> count = calls.call(element.object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("Get"), {actionInterface, QStringLiteral("NActions")});
            const int actions = count ? count->value<QDBusVariant>().variant().toInt() : 0;
            for (int index = 0; index < actions; ++index) {
                const std::optional<QVariant> action =
                    calls.call(element.object, actionInterface, QStringLiteral("GetName"), {index});
                if (action && action->toString().compare(QStringLiteral("press"), Qt::CaseInsensitive) == 0)
                    return calls.call(element.object, actionInterface, QStringLiteral("DoAction"), {index})
                        .value_or(false).toBool();
            }
        }
        return false;
    }

    /** The program's database, opened here before the program starts. */
    std::unique_ptr<focuskit::AppDatabase> openDatabase()
    {
        ScopedEnvironment environment;
        environment.set("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        return std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::production());
    }

    /** The sessions in the data file, read beside the running program. */
    std::vector<focuskit::Session> storedSessions() const
    {
        try {
            focuskit::DatabaseQueue database = focuskit::DatabaseQueue::openFile(
                m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite")));
            return database.read([](focuskit::Connection &db) {
                return focuskit::Records::fetchAll<focuskit::Session>(db, QStringLiteral("SELECT * FROM session"));
            });
        } catch (const std::exception &) {
            return {};
        }
    }

    /** Ends the running session as a keyboard user does: Quillmark launched again opens the island,
        Tab reaches "End session" and Space presses it. Then the session is ended in the file and its
        report, titled `reportTitle`, is open with the keyboard. */
    void endRunningSessionByKeyboard(qint64 pid, const QString &reportTitle)
    {
        ASSERT_TRUE(openIslandAgain(pid)) << "the island did not open";
        ASSERT_TRUE(pressUntilFocused(pid, "Tab", QStringLiteral("End session"))) << focusedName(pid).toStdString();
        ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("space")}));

        EXPECT_TRUE(QTest::qWaitFor([&] { return hasWindow(pid, reportTitle); }, waitMs)) << "no report opened";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const std::vector<focuskit::Session> sessions = storedSessions();
            return sessions.size() == 1 && sessions.front().endReason == focuskit::SessionEndReason::endedEarly;
        }, waitMs)) << "the session still runs in the file";
        const auto activeTitle = [&] {
            return m_desktop.display.xdotool({QStringLiteral("getwindowname"), activeWindow()}).value_or(QString()).trimmed();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return activeTitle() == reportTitle; }, waitMs))
            << "the report did not take the keyboard; active: " << activeTitle().toStdString();
    }

    /** The id of the active window as xdotool gives it; empty when none is. */
    QString activeWindow() const
    {
        return m_desktop.display.xdotool({QStringLiteral("getactivewindow")}).value_or(QString()).trimmed();
    }

    QTemporaryDir m_home;
    LoggedInDesktop m_desktop;
    ChildProcess m_launcher;
    std::unique_ptr<AccessibilityBus> m_accessibility;
};

} // namespace

// Opening Quillmark again expands the island with the keyboard on its first control; a screen
// reader hears the island's controls and texts and follows Tab through them to Settings and Quit.
TEST_F(IslandAccessibilityTest, TheExpandedIslandIsReadAndWalkedByTabOverTheBus)
{
    ChildProcess quillmark;
    ASSERT_TRUE(launchOnTheBus(quillmark));
    const qint64 pid = quillmark.pid();

    ChildProcess again;
    ASSERT_TRUE(launch(again));
    const QString pip = QStringLiteral("Open or close session planner");
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName(pid) == pip; }, waitMs))
        << "focused: " << focusedName(pid).toStdString();

    QStringList names;
    uint pipRole = 0;
    for (const Element &element : readTree(pid)) {
        names += element.name;
        if (element.name == pip)
            pipRole = element.role;
    }
    EXPECT_EQ(pipRole, pushButtonRole);
    for (const char *expected : {"Close", "Focus session", "Choose apps", "Add websites", "Custom", "Insights",
                                 "Settings", "Quit"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected << " not in " << names.join(u'|').toStdString();

    // Tab from Pip: the close button next, then on through the planner to the utility bar
    QStringList reached{pip};
    for (int press = 0; press < 30 && !reached.contains(QStringLiteral("Quit")); ++press) {
        ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        QString now;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            now = focusedName(pid);
            return !now.isEmpty() && now != reached.last();
        }, waitMs)) << "Tab moved nowhere from " << reached.last().toStdString();
        reached += now;
    }
    EXPECT_EQ(reached.value(1), QStringLiteral("Close")) << reached.join(u'|').toStdString();
    for (const char *expected : {"Choose apps", "Insights", "Settings", "Quit"})
        EXPECT_TRUE(reached.contains(QString::fromUtf8(expected))) << reached.join(u'|').toStdString();
    EXPECT_LT(reached.indexOf(QStringLiteral("Insights")), reached.indexOf(QStringLiteral("Settings")));
}

// A window of ours and the expanded island give the keyboard back where it was when they close:
// to the control of ours that had it, or to the other program's window, with nothing of ours
// holding it then.
TEST_F(IslandAccessibilityTest, WindowsAndTheIslandGiveTheKeyboardBackWhereItWas)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open(QStringLiteral("Editor")));
    ASSERT_TRUE(m_desktop.display.activate(editor.windowIdText()));

    ChildProcess quillmark;
    ASSERT_TRUE(launchOnTheBus(quillmark));
    const qint64 pid = quillmark.pid();
    ASSERT_EQ(activeWindow(), editor.windowIdText()) << "the program took the keyboard as it started";

    // from the other program into the island, and on by Insights to the full dashboard
    ASSERT_TRUE(openIslandAgain(pid));
    ASSERT_TRUE(pressUntilFocused(pid, "Tab", QStringLiteral("Insights"))) << focusedName(pid).toStdString();
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    const QString fullDashboard = QStringLiteral("Full dashboard");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !focusedName(pid).isEmpty() && focusedName(pid) != QStringLiteral("Insights"); },
                                waitMs))
        << "the dashboard did not take the keyboard";
    ASSERT_TRUE(pressUntilFocused(pid, "Tab", fullDashboard)) << focusedName(pid).toStdString();
    const QString compact = activeWindow();
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !activeWindow().isEmpty() && activeWindow() != compact; }, waitMs))
        << "the full dashboard did not open";

    // its window closes: back on the control that opened it
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == compact && focusedName(pid) == fullDashboard; }, waitMs))
        << "focused: \"" << focusedName(pid).toStdString() << '"';

    // the island opened over it and closed by Escape: back on that control again
    ChildProcess third;
    ASSERT_TRUE(launch(third));
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName(pid) == QStringLiteral("Open or close session planner"); }, waitMs))
        << "focused: \"" << focusedName(pid).toStdString() << '"';
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == compact && focusedName(pid) == fullDashboard; }, waitMs))
        << "focused: \"" << focusedName(pid).toStdString() << '"';

    // the last window of ours closes: the other program has the keyboard, nothing of ours has it
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor.windowIdText(); }, waitMs))
        << "active: " << activeWindow().toStdString();
    EXPECT_TRUE(focusedName(pid).isEmpty()) << focusedName(pid).toStdString();
}

// Voice control, switch access and a screen reader's "activate" press a control through its
// action on the bus, not the keyboard: the island's Insights and Settings, the compact dashboard's
// Full dashboard and the planner's Choose apps each open what a click opens.
TEST_F(IslandAccessibilityTest, PressActionsOverTheBusOpenWhatAClickOpens)
{
    ChildProcess quillmark;
    ASSERT_TRUE(launchOnTheBus(quillmark));
    const qint64 pid = quillmark.pid();

    ASSERT_TRUE(openIslandAgain(pid));
    const QString compact = QStringLiteral("Insights at a glance");
    ASSERT_FALSE(hasWindow(pid, compact));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressOverBus(pid, QStringLiteral("Insights")); }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasWindow(pid, compact); }, waitMs)) << "Insights opened nothing";

    ASSERT_TRUE(QTest::qWaitFor([&] { return pressOverBus(pid, QStringLiteral("Full dashboard")); }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasWindow(pid, QStringLiteral("Insights")); }, waitMs))
        << "Full dashboard opened nothing";

    ASSERT_TRUE(openIslandAgain(pid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressOverBus(pid, QStringLiteral("Settings")); }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasWindow(pid, QStringLiteral("Settings")); }, waitMs))
        << "Settings opened nothing";

    ASSERT_TRUE(openIslandAgain(pid));
    const auto pickerShows = [&] {
        const std::vector<Element> tree = readTree(pid);
        return std::any_of(tree.cbegin(), tree.cend(), [](const Element &element) {
            return element.name == QStringLiteral("Only your selections count as focused work.");
        });
    };
    ASSERT_FALSE(pickerShows());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressOverBus(pid, QStringLiteral("Choose apps")); }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor(pickerShows, waitMs)) << "Choose apps opened no picker";
}

// A session started from the island by keyboard and ended from it by keyboard: the report opens
// and takes the keyboard, and the file holds the session as ended early.
TEST_F(IslandAccessibilityTest, ASessionStartedAndEndedByKeyboardOpensItsReport)
{
    openDatabase()->replaceDefaultWorkList({focuskit::WorkTarget{QStringLiteral("T"), QStringLiteral("default-work-list"),
                                                                 focuskit::TargetKind::app, QStringLiteral("org.example.Writer"),
                                                                 std::nullopt, std::nullopt, focuskit::systemNow()}});
    ChildProcess quillmark;
    ASSERT_TRUE(launchOnTheBus(quillmark));
    const qint64 pid = quillmark.pid();

    ASSERT_TRUE(openIslandAgain(pid)) << "the island did not open";
    ASSERT_TRUE(pressUntilFocused(pid, "Tab", QStringLiteral("Start session"))) << focusedName(pid).toStdString();
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("key"), QStringLiteral("space")}));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::vector<focuskit::Session> sessions = storedSessions();
        return sessions.size() == 1 && sessions.front().isRunning();
    }, waitMs)) << "no session started";

    // the session is named after its work list, the one app without a desktop entry
    endRunningSessionByKeyboard(pid, QStringLiteral("org.example.Writer \u00b7 Session report"));
}

// A session the program did not start itself, left running by an earlier run that ended (a
// restart, a logout): the island shows it, and ending it by keyboard ends it and opens its report.
TEST_F(IslandAccessibilityTest, ASessionLeftRunningByAnEarlierRunEndsByKeyboard)
{
    {
        const std::unique_ptr<focuskit::AppDatabase> database = openDatabase();
        focuskit::Goal goal;
        goal.id = QStringLiteral("G");
        goal.name = QStringLiteral("Book");
        goal.colorHex = QStringLiteral("#4CD676");
        goal.createdAt = database->now();
        focuskit::Session session;
        session.id = QStringLiteral("S");
        session.goalId = goal.id;
        session.title = QStringLiteral("Chapter three");
        session.plannedSeconds = 3600;
        session.startedAt = database->now() - 600;
        database->startSession(session, goal,
                               {focuskit::WorkTarget{QStringLiteral("T"), goal.id, focuskit::TargetKind::app,
                                                     QStringLiteral("org.example.Writer"), std::nullopt, std::nullopt,
                                                     session.startedAt}});
    }
    ChildProcess quillmark;
    ASSERT_TRUE(launchOnTheBus(quillmark));
    const qint64 pid = quillmark.pid();

    endRunningSessionByKeyboard(pid, QStringLiteral("Chapter three \u00b7 Session report"));
}
