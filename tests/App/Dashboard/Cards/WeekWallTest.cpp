#include "App/Dashboard/Cards/WallDayListModel.h"
#include "App/Dashboard/Cards/WeekWall.h"

#include "tests/App/Dashboard/Cards/CardFixtures.h"
#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using cardfixtures::session;
using WallDay = focuskit::DashboardSnapshot::WallDay;

WallDay day(const QString &key, std::vector<focuskit::Session> sessions, bool isToday = false)
{
    return WallDay{key, 0, isToday, std::move(sessions)};
}

TEST(WeekWallTest, CubeHelpText)
{
    struct Case { focuskit::Session session; const char *text; };
    for (const Case &c : {
             Case{session("a", 30, 10, QStringLiteral("Draft")), "Draft · 30s · 75% focused"},
             Case{session("b", 1, 2), "Session · 1s · 33% focused"},
             Case{session("c", 1, 1), "Session · 1s · 50% focused"},
             Case{session("d", std::nullopt, std::nullopt), "Session · 0s · "}, // third part empty, separator kept
             Case{session("e", 0, 0), "Session · 0s · "},
             Case{session("f", 1500, std::nullopt), "Session · 25m · "},
             Case{session("g", 1, 7, QString()), " · 1s · 13% focused"}, // a stored empty title stays as stored
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WeekWall::cubeHelpText(c.session), QString::fromUtf8(c.text));
    }
}

TEST(WeekWallTest, SummaryCountsEverySessionAndAveragesPerSession)
{
    struct Case { std::vector<WallDay> days; const char *text; };
    const std::vector<focuskit::Session> twelve = [] {
        std::vector<focuskit::Session> sessions;
        for (int i = 0; i < 12; ++i)
            sessions.push_back(session(QString::number(i), 60, std::nullopt));
        return sessions;
    }();
    for (const Case &c : {
             Case{{}, "0 pieces · 0s focused"},
             Case{{day("2026-12-07", {}), day("2026-12-08", {})}, "0 pieces · 0s focused"},
             Case{{day("2026-12-07", {session("a", 600, 0)})}, "1 piece · 10m focused · 100% avg"},
             // a short perfect session and a long half-drifted one weigh the same
             Case{{day("2026-12-07", {session("a", 300, 0)}), day("2026-12-08", {session("b", 3600, 3600)})},
                  "2 pieces · 1h 05m focused · 75% avg"},
             // no session with both figures and a positive sum: no average
             Case{{day("2026-12-07", {session("a", 0, 0), session("b", std::nullopt, 20), session("c", 90, std::nullopt)})},
                  "3 pieces · 1m focused"},
             // every one of 12 sessions counts, though the wall shows 8
             Case{{day("2026-12-07", twelve)}, "12 pieces · 12m focused"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WeekWall::summaryText(c.days), QString::fromUtf8(c.text));
    }
}

TEST(WeekWallTest, Geometry)
{
    EXPECT_NEAR(WeekWall::cubeAreaHeight(26, 8), 133.64, 1e-9);
    EXPECT_NEAR(WeekWall::cubeAreaHeight(26, 1), 28.08, 1e-9);
    EXPECT_DOUBLE_EQ(WeekWall::cubeLift(26, 0), 0);
    EXPECT_NEAR(WeekWall::cubeLift(26, 7), 105.56, 1e-9);
}

TEST(WeekWallTest, DayTexts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const WallDay empty = day("2026-12-07", {});
    EXPECT_EQ(WeekWall::dayFocusedText(empty), QStringLiteral("–"));
    EXPECT_EQ(WeekWall::dayLabelText(empty), QStringLiteral("MON"));
    const WallDay today = day("2026-12-08", {session("a", 0, 0), session("b", std::nullopt, std::nullopt)}, true);
    EXPECT_EQ(WeekWall::dayFocusedText(today), QStringLiteral("0s")); // sessions without focus still show a time
    EXPECT_EQ(WeekWall::dayLabelText(today), QStringLiteral("TUE · TODAY"));
    QLocale::setDefault(QLocale::system());
}

TEST(WallDayListModelTest, ColumnsStackAtMostEightCubes)
{
    WallDayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<focuskit::Session> sessions;
    for (int i = 0; i < 12; ++i)
        sessions.push_back(session(QStringLiteral("S%1").arg(i), 60, 0));
    model.setDays({day("2026-12-07", sessions), day("2026-12-08", {}, true)});

    ASSERT_EQ(model.rowCount(), 2);
    const QVariantList cubes = model.data(model.index(0), WallDayListModel::CubesRole).toList();
    ASSERT_EQ(cubes.size(), 8);
    EXPECT_EQ(cubes.front().toMap().value(QStringLiteral("sessionId")), QStringLiteral("S0")); // the first at the bottom
    EXPECT_EQ(cubes.back().toMap().value(QStringLiteral("sessionId")), QStringLiteral("S7"));
    EXPECT_EQ(model.data(model.index(0), WallDayListModel::FocusedTextRole), QStringLiteral("12m"));
    EXPECT_FALSE(model.data(model.index(1), WallDayListModel::HasSessionsRole).toBool());
    EXPECT_TRUE(model.data(model.index(1), WallDayListModel::CubesRole).toList().isEmpty());
    EXPECT_EQ(model.summaryText(), QStringLiteral("12 pieces · 12m focused · 100% avg"));
}

TEST(WallDayListModelTest, EqualWeekLeavesTheColumnsAlone)
{
    WallDayListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDays({day("2026-12-07", {session("a", 60, 0)})});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &WallDayListModel::daysChanged);
    model.setDays({day("2026-12-07", {session("a", 60, 0)})});
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    model.setDays({day("2026-12-07", {session("a", 60, 5)})});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
} // namespace quillmark
