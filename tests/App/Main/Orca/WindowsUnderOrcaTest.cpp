#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "tests/App/Main/Orca/QuillmarkUnderOrca.h"
#include "tests/App/Support/Waits.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace quillmark::testsupport;

namespace {

using WindowsUnderOrcaTest = QuillmarkUnderOrca;

QRegularExpression startsWith(const QString &text)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(text));
}

} // namespace

// The first run by keys alone: the keyboard starts on a control, each step is said as it comes and
// the main button by the text it shows; "Set up later" gives the keyboard back to the program the
// user started Quillmark from, and Orca says where it landed.
TEST_F(WindowsUnderOrcaTest, OnboardingIsHeardStepByStepAndGivesTheKeyboardBack)
{
    const QString editor = openHeardEditor();
    ASSERT_FALSE(editor.isEmpty());
    qsizetype heard = m_orca.mark();
    launchHeard();
    ASSERT_FALSE(windowsTitled(welcomeTitle).isEmpty());
    ASSERT_TRUE(m_orca.waitToSay(saidAnyButton(), heard)) << heardSince(heard);
    EXPECT_TRUE(m_orca.saidWith(QStringLiteral("layered pane"), heard).isEmpty()) << heardSince(heard);

    struct Step {
        QString button;
        QString next;
    };
    for (const Step &step : {Step{QStringLiteral("Make it mine"), QStringLiteral("2 of 5 · Activity")},
                             Step{QStringLiteral("Enable & continue"), QStringLiteral("3 of 5 · Websites")},
                             Step{QStringLiteral("Continue"), QStringLiteral("4 of 5 · Preferences")},
                             Step{QStringLiteral("Continue"), QStringLiteral("5 of 5 · Your apps")}}) {
        SCOPED_TRACE(step.button.toStdString());
        heard = m_orca.mark();
        const QString button = pressUntilSaid(QStringLiteral("Tab"), saidAsButton(step.button));
        ASSERT_FALSE(button.isEmpty()) << heardSince(heard);
        heard = m_orca.mark();
        ASSERT_TRUE(press(QStringLiteral("space")));
        ASSERT_TRUE(m_orca.waitToSay(step.next, heard)) << heardSince(heard);
    }

    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("Set up later"))).isEmpty())
        << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    ASSERT_TRUE(noWindowTitled(welcomeTitle));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor; }, waitMs)) << "the keyboard went to " << activeWindow().toStdString();
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("Editor"), heard)) << heardSince(heard);
}

// Settings › Privacy: the retention combo box is heard by the label shown beside it, then its
// value, and a choice made with Down is said; closing Settings gives the keyboard back to the
// program the user came from.
TEST_F(WindowsUnderOrcaTest, TheRetentionChoiceIsHeardAndClosingSettingsGivesTheKeyboardBack)
{
    storeSettings(true, false);
    const QString editor = openHeardEditor();
    ASSERT_FALSE(editor.isEmpty());
    launchHeard();
    qsizetype heard = m_orca.mark();
    launchHeard(); // the island opens with the keyboard
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard)) << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("shift+Tab"), saidAsButton(QStringLiteral("Settings"))).isEmpty())
        << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    const QStringList settings = windowsTitled(QStringLiteral("Settings"));
    ASSERT_FALSE(settings.isEmpty());
    // heard out before the first Tab: what Orca says late of the opening would pass for that key's
    waitForBurst(heard);

    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("Tab"), startsWith(QStringLiteral("Privacy page tab"))).isEmpty())
        << heardSince(heard);
    ASSERT_TRUE(press(QStringLiteral("space")));
    heard = m_orca.mark();
    const QString combo = pressUntilSaid(QStringLiteral("Tab"), QRegularExpression(QStringLiteral("combo box")));
    ASSERT_FALSE(combo.isEmpty()) << heardSince(heard);
    EXPECT_TRUE(combo.contains(QRegularExpression(QStringLiteral(R"(^Raw activity (editable )?combo box\b.*\b90 days\b)"))))
        << combo.toStdString();

    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("Down")));
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("1 year"), heard)) << heardSince(heard);

    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("alt+F4")));
    ASSERT_TRUE(noWindowTitled(QStringLiteral("Settings")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor; }, waitMs)) << "the keyboard went to " << activeWindow().toStdString();
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("Editor"), heard)) << heardSince(heard);
}

// A report that opened by itself, gone to by the user: the keyboard is on Done; its activity log
// opens and closes from the keyboard, heard as it does, with the keyboard staying on it; Done gives
// the keyboard back to the program the user came from.
TEST_F(WindowsUnderOrcaTest, TheReportIsHeardOnDoneItsLogOpensAndDoneGivesTheKeyboardBack)
{
    storeSettings(true, false);
    {
        // a hard stop with seconds left, after ten minutes of switching between two apps: a log of
        // many entries
        const std::unique_ptr<focuskit::AppDatabase> database = openStoredDatabase();
        const double startedAt = storeRunningSession(600, database->now() - 595);
        database->write([&](focuskit::Connection &db) {
            for (int index = 0; index < 29; ++index) {
                focuskit::ActivityInterval interval;
                interval.startedAt = startedAt + index * 20;
                interval.endedAt = interval.startedAt + 20;
                interval.bundleId = index % 2 == 0 ? QStringLiteral("org.example.Writer") : QStringLiteral("org.example.Other");
                interval.appName = index % 2 == 0 ? QStringLiteral("Writer") : QStringLiteral("Other");
                focuskit::IntervalStore::insert(interval, db);
            }
        });
    }
    const QString editor = openHeardEditor();
    ASSERT_FALSE(editor.isEmpty());
    launchHeard();
    QStringList report;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        report = m_desktop.display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                            QStringLiteral("Session report$")})
                     .value_or(QString())
                     .split(u'\n', Qt::SkipEmptyParts);
        return !report.isEmpty();
    }, programStartMs));

    qsizetype heard = m_orca.mark();
    ASSERT_TRUE(m_desktop.display.activate(report.constFirst())); // the user goes to it
    EXPECT_TRUE(m_orca.waitToSay(saidAsButton(QStringLiteral("Done")), heard)) << heardSince(heard);

    heard = m_orca.mark();
    const QString log = pressUntilSaid(QStringLiteral("shift+Tab"), startsWith(QStringLiteral("Activity log")));
    ASSERT_FALSE(log.isEmpty()) << heardSince(heard);
    EXPECT_TRUE(log.contains(QStringLiteral("collapsed"))) << log.toStdString();
    // opened, closed, and opened again to be left by Tab
    for (const QString &state : {QStringLiteral("expanded"), QStringLiteral("collapsed"), QStringLiteral("expanded")}) {
        SCOPED_TRACE(state.toStdString());
        heard = m_orca.mark();
        ASSERT_TRUE(press(QStringLiteral("space")));
        ASSERT_TRUE(m_orca.waitToSay(state, heard)) << heardSince(heard);
    }
    heard = m_orca.mark();
    EXPECT_FALSE(pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("Done")), 1).isEmpty())
        << heardSince(heard);

    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("Return")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor; }, waitMs)) << "the keyboard went to " << activeWindow().toStdString();
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("Editor"), heard)) << heardSince(heard);
}

// The full dashboard by keys from the island: each range is a radio button heard as the chosen one
// or not, and choosing another with Space is said as it happens.
TEST_F(WindowsUnderOrcaTest, TheDashboardRangeIsHeardAsTheSelectedRadioButton)
{
    storeSettings(true, false);
    launchHeard();
    qsizetype heard = m_orca.mark();
    launchHeard(); // the island opens with the keyboard
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard)) << heardSince(heard);

    // Insights in the island opens the compact dashboard, and its Full dashboard the full one, each
    // near the end of its window's Tab order; a window is heard, then the control with the keyboard
    struct Opening {
        QString button;
        QString window;
    };
    QString opened;
    for (const Opening &opening : {Opening{QStringLiteral("Insights"), QStringLiteral("Insights at a glance frame")},
                                   Opening{QStringLiteral("Full dashboard"), QStringLiteral("Insights frame")}}) {
        heard = m_orca.mark();
        ASSERT_FALSE(pressUntilSaid(QStringLiteral("shift+Tab"), saidAsButton(opening.button)).isEmpty()) << heardSince(heard);
        heard = m_orca.mark();
        ASSERT_TRUE(press(QStringLiteral("Return")));
        const QRegularExpression windowThenControl(QRegularExpression::escape(opening.window) + QStringLiteral(R"(\b.*\bbutton\.?$)"));
        ASSERT_TRUE(m_orca.waitUntil([&] {
            opened = m_orca.spokenSince(heard).join(u' ');
            return windowThenControl.match(opened).hasMatch();
        }, waitMs)) << heardSince(heard);
    }

    // the keyboard starts on the first range, the next is the chosen one
    EXPECT_TRUE(opened.contains(QRegularExpression(QStringLiteral(R"(\bLast 7 days\.? not selected radio button\b)"))))
        << opened.toStdString();
    heard = m_orca.mark();
    const QString chosen = pressUntilSaid(QStringLiteral("Tab"), startsWith(QStringLiteral("Last 30 days")), 1);
    EXPECT_TRUE(chosen.contains(QRegularExpression(QStringLiteral(R"(^Last 30 days\.? selected radio button\b)"))))
        << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("shift+Tab"), startsWith(QStringLiteral("Last 7 days")), 1).isEmpty())
        << heardSince(heard);

    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    EXPECT_TRUE(waitToSaySelected(heard)) << heardSince(heard);
}

// A goal made by keys alone in the goals window (from the island: Insights, then its goals):
// Return in the editor stores it, and the new goal takes the keyboard, heard with what its row
// shows.
TEST_F(WindowsUnderOrcaTest, ANewGoalIsHeardWithWhatItsRowShows)
{
    storeSettings(true, false);
    {
        focuskit::Goal goal;
        goal.id = QStringLiteral("G");
        goal.name = QStringLiteral("Write");
        goal.colorHex = QStringLiteral("#4CD676");
        const std::unique_ptr<focuskit::AppDatabase> database = openStoredDatabase();
        goal.createdAt = database->now();
        database->saveGoal(goal);
    }
    ASSERT_TRUE(openIslandBesideEditor());
    qsizetype heard = m_orca.mark();

    // Insights, its goals opened, "Manage all goals", "New goal": each by Tab and Space
    struct Step {
        QString key;
        QRegularExpression control;
    };
    for (const Step &step : {Step{QStringLiteral("shift+Tab"), saidAsButton(QStringLiteral("Insights"))},
                             Step{QStringLiteral("Tab"), startsWith(QStringLiteral("Your goals"))},
                             Step{QStringLiteral("Tab"), startsWith(QStringLiteral("Manage all goals"))},
                             Step{QStringLiteral("Tab"), saidAsButton(QStringLiteral("New goal"))}}) {
        SCOPED_TRACE(step.control.pattern().toStdString());
        heard = m_orca.mark();
        ASSERT_FALSE(pressUntilSaid(step.key, step.control, 40).isEmpty()) << heardSince(heard);
        heard = m_orca.mark();
        ASSERT_TRUE(press(QStringLiteral("space")));
        // each opens something that is heard (a window or the goals' content), heard out before
        // the next Tab: the goals window's own opening names its first button
        ASSERT_FALSE(waitForBurst(heard).isEmpty()) << heardSince(heard);
    }
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Goal name"), heard)) << heardSince(heard);
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("Read papers")}));

    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("Return")));
    const QRegularExpression row(QStringLiteral(
        R"(\bEdit Read papers\.? (push )?button\b.*\bNo apps or websites yet, so nothing counts as focus\b)"));
    EXPECT_TRUE(m_orca.waitUntil([&] { return row.match(m_orca.spokenSince(heard).join(u' ')).hasMatch(); }, waitMs))
        << heardSince(heard);
}

// The day's finished sessions by keys from the island: its "2 cubes shipped" explores the day in
// the compact dashboard, whose own opens the day's list, heard as a list of two; where-am-I on a
// session gives its place in it.
TEST_F(WindowsUnderOrcaTest, TheDaysSessionsAreHeardAsAList)
{
    storeSettings(true, false);
    {
        const std::unique_ptr<focuskit::AppDatabase> database = openStoredDatabase();
        const double now = database->now();
        focuskit::Goal goal;
        goal.id = QStringLiteral("G");
        goal.name = QStringLiteral("Write");
        goal.colorHex = QStringLiteral("#4CD676");
        goal.createdAt = now - 600;
        database->saveGoal(goal);
        for (const auto &[id, startedAt] : {std::pair{QStringLiteral("S1"), now - 500}, std::pair{QStringLiteral("S2"), now - 250}}) {
            focuskit::Session session;
            session.id = id;
            session.goalId = goal.id;
            session.startedAt = startedAt;
            session.plannedSeconds = 1500;
            database->startSession(session, std::nullopt,
                                   {focuskit::WorkTarget{id + QStringLiteral("-T"), goal.id, focuskit::TargetKind::app,
                                                         QStringLiteral("org.example.Writer"), std::nullopt, std::nullopt,
                                                         startedAt}});
            database->endSession(id, startedAt + 200, focuskit::SessionEndReason::endedEarly,
                                 focuskit::Calendar::current(), 0);
        }
    }
    ASSERT_TRUE(openIslandBesideEditor());

    // Qt hands a key to the program when Orca has not answered within 100 ms, as a loaded machine
    // can keep it from doing however quiet it was: where-am-I's KP_Enter then opens the focused
    // row's session, which closes the list under Orca's walk of it. Such a try heard nothing of the
    // row's place: its report is closed and the list opened again from the island.
    const auto reportOpened = [&] {
        return !m_desktop.display
                    .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("Session report$")})
                    .value_or(QString())
                    .trimmed()
                    .isEmpty();
    };
    constexpr int tries = 3;
    for (int tried = 1;; ++tried) {
        qsizetype heard = 0;
        for (const QString &window : {QStringLiteral("Insights at a glance frame"), QStringLiteral("List with 2 items")}) {
            SCOPED_TRACE(window.toStdString());
            heard = m_orca.mark();
            ASSERT_FALSE(pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("2 cubes shipped")), 40).isEmpty())
                << heardSince(heard);
            heard = m_orca.mark();
            ASSERT_TRUE(press(QStringLiteral("space")));
            ASSERT_TRUE(m_orca.waitToSay(window, heard)) << heardSince(heard);
            waitForBurst(heard);
        }
        // where-am-I gives each row's place. It is asked only of a quiet Orca: a busy one answers
        // Qt too late.
        bool reachedTheProgram = false;
        for (const QString &place : {QStringLiteral("1 of 2"), QStringLiteral("2 of 2")}) {
            SCOPED_TRACE(place.toStdString());
            heard = m_orca.mark();
            const QString said =
                pressUntilSaid(QStringLiteral("KP_Enter"), QRegularExpression(QStringLiteral("\\b") + place + QStringLiteral("\\b")), 1);
            if (said.isEmpty() && tried < tries && reportOpened()) {
                reachedTheProgram = true;
                break;
            }
            EXPECT_FALSE(said.isEmpty()) << heardSince(heard);
            // on to the next row, heard out before it is asked about
            heard = m_orca.mark();
            ASSERT_TRUE(press(QStringLiteral("Tab")));
            ASSERT_FALSE(waitForBurst(heard).isEmpty());
        }
        if (!reachedTheProgram)
            return;
        // the report has the keyboard on Done, which closes it; the island opens again as the
        // user's shortcut opens it
        m_orca.waitUntilQuiet();
        ASSERT_TRUE(press(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reportOpened(); }, waitMs));
        heard = m_orca.mark();
        launchHeard();
        ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard)) << heardSince(heard);
    }
}
