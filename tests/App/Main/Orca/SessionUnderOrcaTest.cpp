#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Records/WorkTarget.h"
#include "tests/App/Main/Orca/QuillmarkUnderOrca.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark::testsupport;

namespace {

using SessionUnderOrcaTest = QuillmarkUnderOrca;

const QRegularExpression clockInMinutes(QStringLiteral(R"(^Time remaining, (\d+ minutes?|less than a minute)\b)"));

} // namespace

// A running session's clock is a Tab stop heard in whole minutes, and its end by itself is heard
// while the keyboard stays in the user's other program.
TEST_F(SessionUnderOrcaTest, TheClockIsHeardInMinutesAndTheEndWithoutTheKeyboard)
{
    storeSettings(true, false);
    ASSERT_TRUE(m_other.open(QStringLiteral("Editor")));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    // a hard stop with two minutes left
    storeRunningSession(150, openStoredDatabase()->now() - 30);
    launchHeard();

    qsizetype heard = m_orca.mark();
    launchHeard(); // the user's shortcut: the island opens with the keyboard on Pip
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard)) << heardSince(heard);
    heard = m_orca.mark();
    const QString clock = pressUntilSaid(QStringLiteral("Tab"), clockInMinutes);
    EXPECT_FALSE(clock.isEmpty()) << "Tab never reached the clock; heard:\n  " << heardSince(heard);
    for (const QString &said : m_orca.spokenSince(heard))
        EXPECT_FALSE(said.contains(QRegularExpression(QStringLiteral(R"(\d:\d\d)")))) << "seconds spoken: " << said.toStdString();

    ASSERT_TRUE(press(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activeWindow() == m_other.windowIdText(); }, waitMs))
        << "the keyboard did not go back to the editor";

    heard = m_orca.mark();
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("Time's up."), heard, 180000)) << heardSince(heard);
    EXPECT_EQ(activeWindow(), m_other.windowIdText()) << "the report took the keyboard";
}

// From the island's planner by keys: the chosen duration is heard as the selected one of its radio
// buttons, and "Start session" says what now runs, as the planner that had the keyboard goes away.
TEST_F(SessionUnderOrcaTest, AChosenDurationAndTheStartAreHeard)
{
    storeSettings(true, false);
    openStoredDatabase()->replaceDefaultWorkList({focuskit::WorkTarget{
        QStringLiteral("T"), {}, focuskit::TargetKind::site, std::nullopt, QStringLiteral("example.org"), std::nullopt, 0}});
    launchHeard();
    qsizetype heard = m_orca.mark();
    launchHeard();
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard)) << heardSince(heard);

    heard = m_orca.mark();
    const QString preset = pressUntilSaid(QStringLiteral("Tab"), QRegularExpression(QStringLiteral("^45m\\b.*radio button")));
    ASSERT_FALSE(preset.isEmpty()) << "Tab never reached 45m as a radio button; heard:\n  " << heardSince(heard);
    EXPECT_TRUE(preset.contains(QStringLiteral("not selected"))) << preset.toStdString();
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    EXPECT_TRUE(waitToSaySelected(heard)) << heardSince(heard);

    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("Tab"), QRegularExpression(QStringLiteral("^Start session"))).isEmpty())
        << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    EXPECT_TRUE(m_orca.waitToSay(QStringLiteral("Session started: "), heard)) << heardSince(heard);
    EXPECT_FALSE(m_orca.saidWith(QStringLiteral("Time remaining, 45 minutes"), heard).isEmpty()) << heardSince(heard);
}
