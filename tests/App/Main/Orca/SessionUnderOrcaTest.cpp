#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Records/WorkTarget.h"
#include "tests/App/Main/Orca/QuillmarkUnderOrca.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quillmark::testsupport;

namespace {

using SessionUnderOrcaTest = QuillmarkUnderOrca;

QRegularExpression startsWith(const QString &text)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(text));
}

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

// From an empty work list by keys alone: "Start session" is reached and heard as unavailable with
// the reason, as is the day's "0 cubes shipped" on the way; "Add websites" puts the keyboard in
// the address field; once a site is in, Space on Start leaves the keyboard in the island on the
// running session, and where-am-I on a button there says the time left.
TEST_F(SessionUnderOrcaTest, AnEmptyPlanSaysWhyItCannotStartAndAKeyStartKeepsTheKeyboard)
{
    storeSettings(true, false);
    ASSERT_TRUE(openIslandBesideEditor());
    qsizetype heard = m_orca.mark();

    const QRegularExpression unavailable(QStringLiteral(R"(\b(grayed|unavailable)\b)"));
    heard = m_orca.mark();
    const QString blocked = pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("Start session")));
    ASSERT_FALSE(blocked.isEmpty()) << "Tab never reached Start session; heard:\n  " << heardSince(heard);
    EXPECT_TRUE(blocked.contains(unavailable)) << blocked.toStdString();
    EXPECT_TRUE(blocked.contains(QStringLiteral("Choose at least one app or website, and a valid duration.")))
        << blocked.toStdString();
    const QString shipped = m_orca.saidWith(QStringLiteral("0 cubes shipped"), heard);
    EXPECT_FALSE(shipped.isEmpty()) << "Tab passed over the day's cubes; heard:\n  " << heardSince(heard);

    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("shift+Tab"), saidAsButton(QStringLiteral("Add websites"))).isEmpty())
        << heardSince(heard);
    ASSERT_TRUE(press(QStringLiteral("space")));
    // Orca 43 takes a field made with the picker for the keyboard's place from the field's cursor,
    // placed as it is made, and then leaves its taking the keyboard unsaid: where-am-I tells it
    heard = m_orca.mark();
    const QString field = pressUntilSaid(QStringLiteral("KP_Enter"), startsWith(QStringLiteral("Website address")), 5);
    ASSERT_FALSE(field.isEmpty()) << heardSince(heard);
    heard = m_orca.mark();
    // typed at a person's pace: a burst of keys floods Orca's queue, which then drops events
    ASSERT_TRUE(m_desktop.display.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("example.org")}));
    ASSERT_TRUE(press(QStringLiteral("Return")));
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("example.org added"), heard)) << heardSince(heard);
    heard = m_orca.mark();
    ASSERT_FALSE(pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("Done"))).isEmpty())
        << heardSince(heard);
    ASSERT_TRUE(press(QStringLiteral("space")));

    heard = m_orca.mark();
    const QString ready = pressUntilSaid(QStringLiteral("Tab"), saidAsButton(QStringLiteral("Start session")));
    ASSERT_FALSE(ready.isEmpty()) << heardSince(heard);
    EXPECT_FALSE(ready.contains(unavailable)) << ready.toStdString();
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("space")));
    ASSERT_TRUE(m_orca.waitToSay(QStringLiteral("Session started: "), heard)) << heardSince(heard);
    // the keyboard is on the running session's clock, and Tab goes on to End session
    EXPECT_TRUE(m_orca.waitUntil([&] {
        const QStringList said = m_orca.spokenSince(heard);
        return std::any_of(said.begin(), said.end(), [](const QString &text) { return text.startsWith(u"Time remaining, "); });
    }, waitMs)) << heardSince(heard);
    // Orca 48 says the focused clock's change of minute (60 to 59 a second after the start), which a
    // loaded machine can put before what a key makes it say
    const QString clockChanged = QStringLiteral(R"(^(?:Time remaining, [\w ]+\.? )*)");
    heard = m_orca.mark();
    EXPECT_FALSE(pressUntilSaid(QStringLiteral("Tab"),
                                QRegularExpression(clockChanged + QStringLiteral(R"(End session\.? (push )?button\b)")), 1)
                     .isEmpty())
        << heardSince(heard);

    // asked of a quiet Orca: a busy one answers Qt too late, and Qt then hands KP_Enter to the
    // button, which ends the session
    waitForBurst(heard);
    heard = m_orca.mark();
    ASSERT_TRUE(press(QStringLiteral("KP_Enter")));
    const QRegularExpression whereAmI(clockChanged + QStringLiteral(R"(End session\.? (push )?button\b.*\bTime remaining, \d)"));
    EXPECT_TRUE(m_orca.waitUntil([&] { return whereAmI.match(m_orca.spokenSince(heard).join(u' ')).hasMatch(); }, waitMs))
        << heardSince(heard);
}
