#include "App/Shell/Models/DailyShipModel.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;

namespace quillmark {
namespace {

using focuskit::SessionEndReason;

class QuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testQuickApplication(); }
};
::testing::Environment *const quick = ::testing::AddGlobalTestEnvironment(new QuickEnvironment);

/** The card over a real cargo model on an in-memory database at a fixed clock, in a window. */
class DailyShipViewTest : public test::ShellRig
{
protected:
    DailyShipViewTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~DailyShipViewTest() override { QLocale::setDefault(QLocale::system()); }

    focuskit::Session finishSession(double focused, double seconds, std::optional<QString> title = std::nullopt)
    {
        const focuskit::Session session = storeRunningSession(1500, false, test::editor, std::move(title));
        storeActivity(test::editor, clock, clock + focused);
        storeActivity(test::chat, clock + focused, clock + seconds);
        clock += seconds;
        database.endSession(session.id, clock, SessionEndReason::endedEarly, calendar, 0);
        return session;
    }

    void show(bool exploresDay, bool reduceMotion = true)
    {
        m_window = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                id: host
                required property DailyShipModel model
                required property bool exploresDay
                required property bool reduceMotion
                width: 640; height: 460; color: "#0F1117"
                DailyShipView {
                    objectName: "card"
                    x: 20; y: 20; width: 600
                    model: host.model
                    exploresDay: host.exploresDay
                    opensRunning: true
                    reduceMotion: host.reduceMotion
                }
            })"), {{QStringLiteral("model"), QVariant::fromValue(&cargo)}, {QStringLiteral("exploresDay"), exploresDay},
                   {QStringLiteral("reduceMotion"), reduceMotion}});
        window = qobject_cast<QQuickWindow *>(m_window.get());
        ASSERT_TRUE(window);
        image = testsupport::renderWindow(*window);
    }

    QQuickItem *item(const char *name) { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    QObject *object(const char *name) { return window->findChild<QObject *>(QString::fromLatin1(name)); }
    QPoint centreOf(const char *name)
    {
        QQuickItem *found = item(name);
        return found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint();
    }
    QString footer() { return object("footer")->property("text").toString(); }
    bool popupOpen(const char *name) { return object(name)->property("opened").toBool(); }
    /// The visible delegate of `parent` whose `role` property holds `value` (and `month`, if given).
    /// Delegates are items of their view, not QObject children, so this walks the item tree.
    QQuickItem *delegateWith(QQuickItem *parent, const char *role, const QVariant &value, int month = -1)
    {
        for (QQuickItem *candidate : parent->childItems()) {
            if (candidate->property(role) == value && candidate->isVisible()
                && (month < 0 || candidate->property("month") == month))
                return candidate;
            if (QQuickItem *found = delegateWith(candidate, role, value, month))
                return found;
        }
        return nullptr;
    }
    void click(QQuickItem *target)
    {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    DailyShipModel cargo{database, calendar};
    std::unique_ptr<QObject> m_window;
    QQuickWindow *window = nullptr;
    QImage image;
};

TEST_F(DailyShipViewTest, DayWithSessionsAndARunningOneHoversAndOpensTheCalendar)
{
    const focuskit::Session first = finishSession(1800, 1800);
    finishSession(600, 600);
    const focuskit::Session running = storeRunningSession(1500, true);
    cargo.reload(running);
    show(false);

    QQuickItem *scene = item("scene");
    ASSERT_TRUE(scene);
    const QRectF picture = scene->property("picture").toRectF();
    const double scale = picture.width() / 400;
    auto sceneToWindow = [&](QPointF design) {
        return scene->mapToScene(picture.topLeft() + design * scale).toPoint();
    };
    // the first cube's window is fully gold; the loading cube stands in slot 2 (148, 76)
    const double ratio = image.devicePixelRatio();
    const QColor gold = image.pixelColor(sceneToWindow({104 + 14, 76 + 16}) * ratio);
    EXPECT_GT(gold.red(), 200);
    EXPECT_GT(gold.green(), 160);
    EXPECT_LT(gold.blue(), 140);
    EXPECT_TRUE(item("runningIndicator")->isVisible());
    EXPECT_EQ(footer(), u"Gold windows show focus quality · select a cube"_s);

    QTest::mouseMove(window, sceneToWindow({104 + 11, 76 + 12}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return footer().startsWith(u"Focus session · 30 coins"_s); }));

    QSignalSpy opened(item("card"), SIGNAL(openSession(QString)));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneToWindow({104 + 11, 76 + 12}));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), first.id);

    EXPECT_FALSE(item("nextDay")->isEnabled());
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("dateButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return object("calendarPopup")->property("opened").toBool(); }));
}

TEST_F(DailyShipViewTest, FailedLoadShowsTheErrorBoxUntilTryAgain)
{
    finishSession(600, 600);
    breakTable(u"session"_s);
    cargo.reload(std::nullopt);
    show(false);
    EXPECT_TRUE(item("errorBox")->isVisible());
    EXPECT_FALSE(item("scene")->isVisible());

    restoreTable(u"session"_s);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("tryAgain"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("scene")->isVisible(); }));
    EXPECT_FALSE(item("errorBox")->isVisible());
}

TEST_F(DailyShipViewTest, NarrowLayoutExploresTheDayWithoutAPopup)
{
    finishSession(600, 600);
    cargo.reload(std::nullopt);
    show(true);
    EXPECT_FALSE(item("dateButton")->isVisible());
    ASSERT_TRUE(item("coinsCaption"));
    EXPECT_EQ(item("coinsCaption")->property("lineCount").toInt(), 1); // "1 coin = 1 focused minute"

    QSignalSpy explored(item("card"), SIGNAL(exploreDay(double)));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("shipped"));
    ASSERT_EQ(explored.count(), 1);
    EXPECT_EQ(explored.at(0).at(0).toDouble(), clock);
    EXPECT_FALSE(object("dayListPopup")->property("opened").toBool());
}

TEST_F(DailyShipViewTest, HeaderMovesBetweenDaysAndBackToToday)
{
    finishSession(600, 600);
    cargo.reload(std::nullopt);
    show(false);
    EXPECT_FALSE(item("showToday")->isVisible());
    EXPECT_FALSE(item("nextDay")->isEnabled());

    click(item("previousDay"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("showToday")->isVisible(); }));
    EXPECT_TRUE(item("nextDay")->isEnabled());
    EXPECT_EQ(cargo.shipSessions().size(), 0u) << "the day before holds nothing";
    EXPECT_EQ(footer(), u"No sessions shipped on this day."_s);

    click(item("showToday"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item("showToday")->isVisible(); }));
    EXPECT_FALSE(item("nextDay")->isEnabled());
    EXPECT_EQ(cargo.shipSessions().size(), 1u);
}

// A month's days and the day's list are many items: the card does not make them with its
// window, only while their popup shows.
TEST_F(DailyShipViewTest, ThePopupsMakeTheirContentOnlyWhileTheyShow)
{
    finishSession(600, 600);
    cargo.reload(std::nullopt);
    show(false);
    for (const auto &[opener, popup, content] : {std::tuple{"dateButton", "calendarPopup", "monthGrid"},
                                                 std::tuple{"shipped", "dayListPopup", "dayList"}}) {
        SCOPED_TRACE(popup);
        EXPECT_FALSE(item(content)) << "made with the card";
        click(item(opener));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen(popup); }));
        ASSERT_TRUE(item(content));
        EXPECT_TRUE(item(content)->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpen(popup) && !item(content); }));
    }
}

// "0 cubes shipped" (none yet, or the day still loading) is a Tab stop heard as unavailable that
// opens nothing; once sessions are in, it opens their list, which a screen reader counts as one:
// each session an item of it, and nothing else among them.
TEST_F(DailyShipViewTest, TheShippedButtonIsAlwaysReachedAndItsDayListIsAList)
{
    show(false);
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    QQuickItem *shipped = item("shipped");
    EXPECT_TRUE(testsupport::tabStops(*window).contains(shipped));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(shipped);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(QAccessible::Name), u"0 cubes shipped"_s);
    EXPECT_TRUE(button->state().disabled);
    EXPECT_TRUE(button->state().focusable);
    shipped->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(testsupport::holdsFor([&] { return !popupOpen("dayListPopup"); }, 50));

    finishSession(600, 600);
    finishSession(900, 1200);
    finishSession(300, 300);
    cargo.reload(std::nullopt);
    EXPECT_FALSE(button->state().disabled);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("dayListPopup"); }));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(item("dayList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), u"Tuesday, Mar 5, 2024"_s);
    ASSERT_EQ(list->childCount(), 3);
    for (int index = 0; index < list->childCount(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list->child(index)->role(), QAccessible::ListItem);
        const QString name = list->child(index)->text(QAccessible::Name);
        EXPECT_TRUE(name.contains(QRegularExpression(uR"(, 1[01]:\d\d\W[AP]M$)"_s))) << name.toStdString();
    }
}

TEST_F(DailyShipViewTest, PickingADayInTheCalendarClosesItAndShowsThatDay)
{
    clock += 3 * 86400; // Friday 8 March
    cargo.reload(std::nullopt);
    show(false);
    click(item("dateButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("calendarPopup"); }));

    QQuickItem *grid = item("monthGrid");
    ASSERT_TRUE(grid);
    testsupport::CapturedLog log; // a press on the grid once warned for each of its 42 days
    // a day after today cannot be picked; the popup stays
    QQuickItem *later = delegateWith(grid, "day", 9, 2); // months count from 0
    ASSERT_TRUE(later);
    EXPECT_LT(later->opacity(), 0.5);
    click(later);
    EXPECT_TRUE(popupOpen("calendarPopup"));
    EXPECT_FALSE(cargo.selectedShipDay());

    QQuickItem *eighth = delegateWith(grid, "day", 8, 2); // today can be picked
    ASSERT_TRUE(eighth);
    EXPECT_EQ(eighth->opacity(), 1.0);
    QQuickItem *fifth = delegateWith(grid, "day", 5, 2);
    ASSERT_TRUE(fifth);
    click(fifth);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpen("calendarPopup"); }));
    ASSERT_TRUE(cargo.selectedShipDay());
    EXPECT_EQ(focuskit::CalendarDay::dateOf(*cargo.selectedShipDay(), calendar), QDate(2024, 3, 5));
    EXPECT_EQ(log.messages(), QStringList());
}

TEST_F(DailyShipViewTest, ADayListRowClosesTheListThenOpensItsSession)
{
    finishSession(600, 600);
    const focuskit::Session second = finishSession(900, 1200);
    cargo.reload(std::nullopt);
    show(false);
    QSignalSpy opened(item("card"), SIGNAL(openSession(QString)));
    QSignalSpy hiding(object("dayListPopup"), SIGNAL(aboutToHide()));
    click(item("shipped"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("dayListPopup"); }));

    QQuickItem *row = delegateWith(item("dayList"), "sessionId", second.id);
    ASSERT_TRUE(row);
    click(row);
    EXPECT_EQ(hiding.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), second.id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpen("dayListPopup"); }));
}

// A title is the user's own text: a "%2" in it is read as typed, not filled with the start.
TEST_F(DailyShipViewTest, ACubeAndItsDayListRowAreNamedByTheTitleAsTyped)
{
    const focuskit::Session typed = finishSession(600, 600, u"Fix %2 and %1"_s);
    cargo.reload(std::nullopt);
    show(false);
    QAccessible::setActive(true); // offscreen turns it off again
    QQuickItem *cube = delegateWith(item("scene"), "sessionId", typed.id);
    ASSERT_TRUE(cube);
    const QString startTime = cube->property("startTime").toString();
    ASSERT_FALSE(startTime.isEmpty());
    const QString named = u"Fix %2 and %1 · 10 coins · 10m focused of 10m, "_s + startTime;
    EXPECT_EQ(testsupport::accessibleName(*cube), named);

    // by keyboard: a click would leave the pointer on the button, where the next test hovers
    item("shipped")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("dayListPopup"); }));
    QQuickItem *row = delegateWith(item("dayList"), "sessionId", typed.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(testsupport::accessibleName(*row), named);
}

TEST_F(DailyShipViewTest, TheShippedTooltipGivesWayToTheListItOpens)
{
    finishSession(600, 600);
    cargo.reload(std::nullopt);
    show(false);
    QObject *tip = object("shippedToolTip");
    ASSERT_TRUE(tip);
    item("shipped")->setProperty("hoverEnabled", true); // as on a desktop with a pointer; offscreen has none
    QTest::mouseMove(window, centreOf("shipped"));
    const auto opened = [&] {
        const auto *built = tip->property("toolTip").value<QObject *>(); // built only while hovered
        return built && built->property("opened").toBool();
    };
    ASSERT_TRUE(QTest::qWaitFor(opened));

    click(item("shipped")); // the pointer stays on the button
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("dayListPopup"); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("visible").toBool(); }));
}

TEST_F(DailyShipViewTest, TheDayListAndTheCalendarTakeTheKeyboardOneAtATimeAndGiveItBack)
{
    finishSession(600, 600);
    cargo.reload(std::nullopt);
    show(false);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto focused = [&] { return window->activeFocusItem(); };

    item("shipped")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("dayListPopup"); }));
    ASSERT_TRUE(focused());
    EXPECT_TRUE(item("dayList")->isAncestorOf(focused())) << "the first session's row has the keyboard";

    // the calendar opens over it: the list closes, one popup at a time
    click(item("dateButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("calendarPopup") && !popupOpen("dayListPopup"); }));
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->property("day").toInt(), 5) << "the shown day has the keyboard";
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpen("calendarPopup"); }));
    EXPECT_EQ(focused(), item("dateButton"));

    // arrows move a day or a week, into the month before; Return picks
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpen("calendarPopup"); }));
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(focused()->property("day").toInt(), 4);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(focused()->property("day").toInt(), 5) << "no day after today";
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused()->property("day").toInt() == 27; })) << "February 27";
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpen("calendarPopup"); }));
    ASSERT_TRUE(cargo.selectedShipDay());
    EXPECT_EQ(focuskit::CalendarDay::dateOf(*cargo.selectedShipDay(), calendar), QDate(2024, 2, 27));
    EXPECT_EQ(focused(), item("dateButton"));
}

TEST_F(DailyShipViewTest, ReduceMotionLiftsAHoveredCubeAtOnce)
{
    const focuskit::Session first = finishSession(600, 600);
    cargo.reload(std::nullopt);
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "reduced" : "animated");
        show(false, reduce);
        QQuickItem *cube = delegateWith(item("scene"), "sessionId", first.id);
        ASSERT_TRUE(cube);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cube->opacity() == 1.0; }));
        const double resting = cube->y();
        const double lifted = resting - 2 * item("scene")->property("picture").toRectF().width() / 400;
        QTest::mouseMove(window, cube->mapToScene(QPointF(cube->width() / 2, cube->height() / 2)).toPoint());
        if (reduce)
            EXPECT_DOUBLE_EQ(cube->y(), lifted);
        else
            EXPECT_GT(cube->y(), lifted) << "still rising";
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(cube->y() - lifted) < 1e-6; }));
        QTest::mouseMove(window, QPoint(2, 2));
    }
}

} // namespace
} // namespace quillmark
