#include "App/Dashboard/Cards/InsightsActivityListModel.h"
#include "App/Dashboard/Cards/RecentListModel.h"
#include "App/Dashboard/Cards/ScoreCardModel.h"
#include "App/Dashboard/Cards/UnloggedListModel.h"
#include "App/Dashboard/Cards/WallDayListModel.h"
#include "FocusKit/Focus/Segment.h"
#include "tests/App/Dashboard/Cards/CardFixtures.h"
#include "tests/App/Dashboard/Cards/Quick/VisibleItems.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace quillmark {
namespace {

using cardfixtures::session;

class QuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testQuickApplication(); }
};
::testing::Environment *const quick = ::testing::AddGlobalTestEnvironment(new QuickEnvironment);

/** `count` websites, site0.example first, each used a second less than the one before. */
std::vector<focuskit::DashboardSnapshot::Activity> sites(int count)
{
    std::vector<focuskit::DashboardSnapshot::Activity> activities;
    for (int i = 0; i < count; ++i)
        activities.push_back({QStringLiteral("site:site%1.example").arg(i), std::nullopt,
                              QStringLiteral("site%1.example").arg(i), QStringLiteral("site%1.example").arg(i),
                              600 - i, 10, 1});
    return activities;
}

/** One card, given its model under `property`, alone in a window of `width`. */
class CardViewsTest : public ::testing::Test
{
protected:
    void show(const QString &card, const QString &property, QObject *model, int width = 880)
    {
        create(card, property, model, width);
        ASSERT_TRUE(window);
        testsupport::renderWindow(*window);
    }
    /** As show(), but not shown yet. */
    void create(const QString &card, const QString &property, QObject *model, int width = 880)
    {
        m_window = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                id: host
                required property var model
                width: %3; height: 640; color: "#0F1117"
                // the card is made once the model is there, as the dashboard makes it
                Loader {
                    x: 20; y: 20; width: host.width - 40
                    active: host.model !== undefined && host.model !== null
                    sourceComponent: %1 {
                        objectName: "card"
                        %2: host.model
                    }
                }
            })").arg(card, property).arg(width), {{QStringLiteral("model"), QVariant::fromValue(model)}});
        window = qobject_cast<QQuickWindow *>(m_window.get());
    }

    QList<QQuickItem *> items(const char *name) { return testsupport::visibleItems(*window, name); }
    QQuickItem *item(const char *name)
    {
        const QList<QQuickItem *> found = items(name);
        return found.isEmpty() ? window->findChild<QQuickItem *>(QString::fromLatin1(name)) : found.front();
    }
    QPoint pointIn(QQuickItem *item, QPointF at) { return item->mapToScene(at).toPoint(); }
    QPoint centreOf(QQuickItem *item) { return pointIn(item, {item->width() / 2, item->height() / 2}); }

    /** A model that outlives the window showing it, as in the app: a model going first would
        leave the card's bindings reading null. */
    template<class Model, class... Arguments>
    Model &keep(Arguments &&...arguments)
    {
        auto model = std::make_unique<Model>(std::forward<Arguments>(arguments)...);
        Model &kept = *model;
        m_models.push_back(std::move(model));
        return kept;
    }

    std::vector<std::unique_ptr<QObject>> m_models;
    std::unique_ptr<QObject> m_window;
    QQuickWindow *window = nullptr;
};

// A card laid out narrow before its row gives it its width (as when the dashboard makes its lower
// cards after the first frame) must not keep the height of its wrapped captions.
TEST_F(CardViewsTest, TheScoreTermsGiveBackTheHeightOfTheirWrappedCaptions)
{
    auto &model = keep<ScoreCardModel>();
    focuskit::DashboardSnapshot snapshot;
    snapshot.scores = {{QStringLiteral("2026-12-07"), 1, 10.0}, {QStringLiteral("2026-12-08"), 1, 10.5}};
    snapshot.todayBreakdown = focuskit::PerformanceScore::Breakdown{1, 1, 1, 1};
    model.setSnapshot(snapshot);
    model.setShowingCalculation(true);
    show(QStringLiteral("ScoreCard"), QStringLiteral("score"), &model);
    QQuickItem *card = item("card");
    ASSERT_TRUE(card);
    const qreal wide = card->height();

    window->setWidth(240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->height() > wide; })) << "the card follows its captions as they wrap";
    window->setWidth(880);
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->height() == wide; })) << card->height() << " against " << wide;
}

TEST_F(CardViewsTest, CubeClickOpensTheSessionDrawnOnTop)
{
    auto &wall = keep<WallDayListModel>();
    wall.setDays({{QStringLiteral("2026-12-07"), 0, true, {session(QStringLiteral("BOTTOM"), 60, 0), session(QStringLiteral("TOP"), 60, 0)}},
                  {QStringLiteral("2026-12-08"), 0, false, {}}});
    show(QStringLiteral("WallView"), QStringLiteral("wall"), &wall);
    const QList<QQuickItem *> cubes = items("cube");
    ASSERT_EQ(cubes.size(), 2);
    QQuickItem *bottom = cubes[0]->y() > cubes[1]->y() ? cubes[0] : cubes[1];
    QQuickItem *top = bottom == cubes[0] ? cubes[1] : cubes[0];
    EXPECT_NEAR(bottom->y() - top->y(), 0.58 * 26, 1e-9);

    QSignalSpy opened(&wall, &WallDayListModel::openRequested);
    // the bottom cube's top face lies under the upper cube's sides: the upper one takes the click
    QTest::mouseClick(window, Qt::LeftButton, {}, pointIn(bottom, {13, 6}));
    QTest::mouseClick(window, Qt::LeftButton, {}, pointIn(bottom, {13, bottom->height() - 4}));
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("TOP"));
    EXPECT_EQ(opened.at(1).at(0).toString(), QStringLiteral("BOTTOM"));
    EXPECT_EQ(item("wallSummary")->property("text").toString(), QStringLiteral("2 pieces · 2m focused · 100% avg"));
}

TEST_F(CardViewsTest, ALoggedAfterRowKeepsItsStartTimeAndTheColumnsAlign)
{
    focuskit::Session logged = session(QStringLiteral("LOGGED"), 1320, 60, QStringLiteral("Illustrations"));
    logged.source = focuskit::SessionSource::suggested;
    logged.startedAt = 1781690400; // Wed 17 Jun 2026 10:00 UTC
    focuskit::Goal goal;
    goal.name = QStringLiteral("Illustrations");
    goal.colorHex = QStringLiteral("#A855F7");
    auto &recents = keep<RecentListModel>(QTimeZone::utc());
    recents.setRecents({{logged, goal, {}}, {session(QStringLiteral("PLAIN"), 600, 0), std::nullopt, {}}});
    show(QStringLiteral("RecentsList"), QStringLiteral("recents"), &recents);
    const QList<QQuickItem *> titles = items("recentTitle");
    const QList<QQuickItem *> starts = items("recentStart");
    const QList<QQuickItem *> strips = items("recentApps");
    QQuickItem *tag = item("loggedAfterTag");
    ASSERT_EQ(titles.size(), 2);
    ASSERT_EQ(starts.size(), 2);
    ASSERT_EQ(strips.size(), 2);
    ASSERT_TRUE(tag && tag->isVisible());
    EXPECT_EQ(starts[0]->property("text").toString(), QStringLiteral("Wed 17 Jun · 10:00"));
    for (QQuickItem *start : starts)
        EXPECT_FALSE(start->property("truncated").toBool());
    // the tag stays inside the title block, which is at least 180 wide and the same in every row
    EXPECT_GE(titles[0]->width(), 180);
    EXPECT_LE(tag->mapToScene({tag->width(), 0}).x(), titles[0]->mapToScene({titles[0]->width(), 0}).x() + 0.5);
    EXPECT_LT(tag->mapToScene({tag->width(), 0}).x(), strips[0]->mapToScene({0, 0}).x());
    EXPECT_DOUBLE_EQ(strips[0]->mapToScene({0, 0}).x(), strips[1]->mapToScene({0, 0}).x());
}

// A title is the user's own text: a "%2" in it is read as typed, not filled with the start.
TEST_F(CardViewsTest, ARecentRowIsNamedByItsTitleAsTypedAndItsStart)
{
    focuskit::Session typed = session(QStringLiteral("TYPED"), 600, 0, QStringLiteral("Fix %2 and %1"));
    typed.startedAt = 1781690400; // Wed 17 Jun 2026 10:00 UTC
    auto &recents = keep<RecentListModel>(QTimeZone::utc());
    recents.setRecents({{typed, std::nullopt, {}}});
    show(QStringLiteral("RecentsList"), QStringLiteral("recents"), &recents);
    QQuickItem *row = item("recentButton");
    ASSERT_TRUE(row);
    EXPECT_EQ(testsupport::accessibleName(*row), QStringLiteral("Fix %2 and %1, Wed 17 Jun · 10:00"));

    // the compact dashboard's row of the same session
    const std::unique_ptr<QObject> compact = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import Quillmark
        Window {
            id: host
            required property var segments
            width: 400; height: 80
            CompactSessionRow {
                objectName: "compactRow"
                width: 360
                sessionId: "TYPED"; title: "Fix %2 and %1"; barColor: "#4CD676"
                startText: "Wed 17 Jun · 10:00"; focusedText: "10m"; segments: host.segments; showsRule: false
            }
        })"), {{QStringLiteral("segments"), QVariant::fromValue(QList<focuskit::Segment>{})}});
    ASSERT_TRUE(compact);
    auto *compactRow = compact->findChild<QQuickItem *>(QStringLiteral("compactRow"));
    ASSERT_TRUE(compactRow);
    EXPECT_EQ(testsupport::accessibleName(*compactRow), QStringLiteral("Fix %2 and %1, Wed 17 Jun · 10:00"));
}

TEST_F(CardViewsTest, TypingInTheSearchFiltersTheRows)
{
    using Activity = focuskit::DashboardSnapshot::Activity;
    std::vector<Activity> activities = sites(10);
    activities.push_back(Activity{QStringLiteral("app:org.example.Editor"), QStringLiteral("org.example.Editor"),
                                  std::nullopt, QStringLiteral("Editor"), 60, 0, 2});
    auto &model = keep<InsightsActivityListModel>(true);
    model.setActivities(activities, focuskit::DashboardSnapshot::Range::week);
    show(QStringLiteral("InsightsActivityCard"), QStringLiteral("activities"), &model, 640);

    // compact: a search field of 140 or, where the font needs it, as much as shows the whole
    // placeholder; at most 220 points of rows, scrolling
    QQuickItem *list = item("activityList");
    EXPECT_DOUBLE_EQ(list->height(), 220);
    EXPECT_GT(list->property("contentHeight").toDouble(), 220);
    EXPECT_GE(item("searchField")->parentItem()->width(), 140);
    QQuickItem *placeholder = item("searchPlaceholder");
    ASSERT_TRUE(placeholder);
    EXPECT_GE(placeholder->width(), placeholder->implicitWidth());

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item("searchField")));
    for (const char key : {'e', 'd', 'i'})
        QTest::keyClick(window, key);
    EXPECT_EQ(model.query(), QStringLiteral("edi"));
    EXPECT_EQ(model.visibleIds(), QStringList{QStringLiteral("app:org.example.Editor")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->height() == 55; }));
    EXPECT_EQ(item("shownCount")->property("text").toString(), QStringLiteral("1 shown · away time excluded"));

    QTest::keyClick(window, 'x');
    EXPECT_TRUE(item("activityEmpty")->isVisible());
    EXPECT_FALSE(list->isVisible());
}

// The rows that the list makes ahead below its fold, for scrolling, come in the turn after the
// window's first frame, which then waits only for the rows it shows.
TEST_F(CardViewsTest, TheActivityRowsBelowTheFoldComeAfterTheFirstFrame)
{
    auto &model = keep<InsightsActivityListModel>(false);
    model.setActivities(sites(20), focuskit::DashboardSnapshot::Range::week);
    create(QStringLiteral("InsightsActivityCard"), QStringLiteral("activities"), &model);
    ASSERT_TRUE(window);
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("activityList"));
    ASSERT_TRUE(list);
    const auto rows = [list] {
        const QList<QQuickItem *> made = list->property("contentItem").value<QQuickItem *>()->childItems();
        return std::count_if(made.cbegin(), made.cend(), [](const QQuickItem *item) {
            return QByteArray(item->metaObject()->className()).startsWith("InsightsActivityRow");
        });
    };
    std::ptrdiff_t atFirstFrame = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (atFirstFrame < 0)
            atFirstFrame = rows();
    }, Qt::DirectConnection);

    testsupport::renderWindow(*window);
    ASSERT_DOUBLE_EQ(list->height(), 330); // six rows of 55
    EXPECT_GE(atFirstFrame, 6);
    EXPECT_LE(atFirstFrame, 7); // and the one whose top touches its bottom
    // then as many again below, as Qt makes for scrolling
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() >= 11; })) << rows();
}

// Each row's parts stand under their column's title on whole pixels, the name cut before the
// figures (shown as typed, markup and all), and a screen reader hears each part by what it shows.
TEST_F(CardViewsTest, EachActivityRowStandsUnderItsTitlesWithItsNameCutBeforeTheFigures)
{
    std::vector<focuskit::DashboardSnapshot::Activity> activities = sites(2);
    activities[0].label = QStringLiteral("<b>Bold</b> %1").arg(QString(80, u'w'));
    auto &model = keep<InsightsActivityListModel>(false);
    model.setActivities(activities, focuskit::DashboardSnapshot::Range::week);
    show(QStringLiteral("InsightsActivityCard"), QStringLiteral("activities"), &model, 640);

    const QList<QQuickItem *> names = items("activityName");
    ASSERT_EQ(names.size(), 2);
    // the column titles, made by a repeater, are found down the item tree
    const auto titled = [this](const QString &text) -> QQuickItem * {
        QList<QQuickItem *> queue{window->contentItem()};
        while (!queue.isEmpty()) {
            QQuickItem *item = queue.takeFirst();
            if (item->property("text").toString() == text && item->objectName().isEmpty())
                return item;
            queue += item->childItems();
        }
        return nullptr;
    };
    const auto sceneX = [](const QQuickItem *item, double x) { return item->mapToScene({x, 0}).x(); };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QQuickItem *row = names[i];
        while (row && !QByteArray(row->metaObject()->className()).startsWith("InsightsActivityRow"))
            row = row->parentItem();
        ASSERT_TRUE(row);
        const auto part = [row](const char *name) { return row->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        QQuickItem *kind = part("activityKind");
        ASSERT_TRUE(kind);
        // the figures' right edges on their titles'
        for (const auto &[name, title] : {std::pair{"activityFocused", "FOCUSED"}, std::pair{"activityDrift", "DRIFT"},
                                          std::pair{"activityTotal", "TOTAL"}}) {
            QQuickItem *figure = part(name);
            QQuickItem *heading = titled(QString::fromLatin1(title));
            ASSERT_TRUE(figure && heading) << name;
            EXPECT_NEAR(sceneX(figure, figure->width()), sceneX(heading, heading->width()), 0.5) << name;
            EXPECT_FALSE(figure->property("truncated").toBool()) << name;
        }
        EXPECT_NEAR(sceneX(names[i], 0), sceneX(titled(QStringLiteral("NAME")), 0) + 30 + 11, 0.5);
        EXPECT_LE(sceneX(names[i], names[i]->width()) + 20, sceneX(part("activityFocused"), 0) + 0.5);
        EXPECT_NEAR(sceneX(kind, 0), sceneX(names[i], 0), 0.5);
        EXPECT_LE(names[i]->mapToItem(row, {0, names[i]->height()}).y(), kind->mapToItem(row, {0, 0}).y());
        // on whole pixels, inside the row
        for (const char *name : {"activityName", "activityKind", "activityFocused", "activityDrift", "activityTotal"}) {
            const QRectF box = part(name)->mapRectToItem(row, {0, 0, part(name)->width(), part(name)->height()});
            EXPECT_EQ(box.y(), std::round(box.y())) << name;
            EXPECT_GE(box.top(), 0) << name;
            EXPECT_LE(box.bottom(), row->height()) << name;
        }
        for (const char *name : {"activityName", "activityKind", "activityFocused", "activityDrift", "activityTotal"}) {
            QQuickItem *text = part(name);
            EXPECT_EQ(testsupport::accessibleName(*text), text->property("text").toString()) << name;
        }
    }
    EXPECT_EQ(names[0]->property("text").toString(), activities[0].label);
    EXPECT_TRUE(names[0]->property("truncated").toBool());
    EXPECT_EQ(names[0]->property("textFormat").toInt(), 0); // Text.PlainText
    EXPECT_FALSE(names[1]->property("truncated").toBool());
}

// The order's menu is made the first time it opens, by keyboard as by pointer, and it still sorts.
TEST_F(CardViewsTest, TheSortMenuIsMadeWhenFirstOpenedAndSortsFromTheKeyboard)
{
    auto &model = keep<InsightsActivityListModel>(false);
    model.setActivities(sites(3), focuskit::DashboardSnapshot::Range::week);
    show(QStringLiteral("InsightsActivityCard"), QStringLiteral("activities"), &model);
    EXPECT_FALSE(window->findChild<QObject *>(QStringLiteral("sortMenuPopup")));
    QQuickItem *button = item("sortMenu");
    ASSERT_TRUE(button);
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    auto *menu = window->findChild<QObject *>(QStringLiteral("sortMenuPopup"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
    const QPointF below = button->mapToScene({0, button->height()});
    const auto *popupItem = menu->property("background").value<QQuickItem *>();
    ASSERT_TRUE(popupItem);
    EXPECT_NEAR(popupItem->mapToScene({0, 0}).y(), below.y(), 1); // under its button, as before
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) // to "Most drift"
        QTest::keyClick(window, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.sortByDrift(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(button->hasActiveFocus()); // the keyboard back on the button
}

TEST_F(CardViewsTest, TheEmptyActivityListSitsInTheMiddleOfTheCard)
{
    auto &model = keep<InsightsActivityListModel>(false);
    model.setActivities({}, focuskit::DashboardSnapshot::Range::week);
    show(QStringLiteral("InsightsActivityCard"), QStringLiteral("activities"), &model);
    QQuickItem *card = item("card");
    QQuickItem *empty = item("activityEmpty");
    ASSERT_TRUE(card && empty && empty->isVisible());
    const double middle = card->mapToScene({card->width() / 2, 0}).x();
    ASSERT_FALSE(empty->childItems().isEmpty());
    // Qt 6.8's layout rounds the column's place and width to whole pixels, and each part's
    // centring rounds again: up to a pixel and a half off, where a part set aside is dozens off
    for (QQuickItem *part : empty->childItems()) // the symbol, the title and the hint
        EXPECT_NEAR(part->mapToScene({part->width() / 2, 0}).x(), middle, 1.5);
}

TEST_F(CardViewsTest, LogItAsksOnceAndDisablesItsRow)
{
    focuskit::SuggestedSessions::Candidate candidate;
    candidate.goalId = QStringLiteral("G");
    candidate.startedAt = 1780390920;
    candidate.endedAt = candidate.startedAt + 1680;
    candidate.matchedSeconds = 1520;
    candidate.labels = {QStringLiteral("Editor")};
    candidate.destinations = {{QStringLiteral("org.example.Editor"), std::nullopt, QStringLiteral("Editor")}};
    auto &model = keep<UnloggedListModel>();
    model.setCandidates({candidate});
    show(QStringLiteral("UnloggedCard"), QStringLiteral("unlogged"), &model);

    QSignalSpy asked(&model, &UnloggedListModel::acceptRequested);
    QQuickItem *button = item("logItButton");
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), candidate.id());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(items("unloggedDivider").isEmpty());
}

} // namespace
} // namespace quillmark
