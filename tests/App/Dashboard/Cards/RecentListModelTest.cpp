#include "App/Dashboard/Cards/CardList.h"
#include "App/Dashboard/Cards/RecentListModel.h"

#include "tests/App/Dashboard/Cards/CardFixtures.h"
#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using cardfixtures::session;
using Recent = focuskit::DashboardSnapshot::Recent;

std::vector<Recent> recents(int count)
{
    std::vector<Recent> result;
    for (int i = 0; i < count; ++i)
        result.push_back(Recent{session(QStringLiteral("S%1").arg(i), 60, 0), std::nullopt, {}});
    return result;
}

std::vector<bool> dividers(const QAbstractItemModel &model)
{
    std::vector<bool> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.push_back(model.data(model.index(row, 0), RecentListModel::ShowsDividerRole).toBool());
    return result;
}

TEST(CardListTest, FocusedPercent)
{
    struct Case { std::optional<qint64> focused, drift; const char *text; };
    for (const Case &c : {Case{1, 7, "13% focused"}, Case{2, 1, "67% focused"}, Case{0, 0, ""},
                          Case{std::nullopt, std::nullopt, ""}, Case{60, std::nullopt, ""}, Case{0, 5, "0% focused"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CardList::focusedPercentText(session(QStringLiteral("s"), c.focused, c.drift)), QString::fromUtf8(c.text));
    }
}

TEST(RecentListModelTest, TitlesGoalDotsAndTags)
{
    focuskit::Goal goal;
    goal.name = QStringLiteral("Thesis");
    goal.colorHex = QStringLiteral("#3B9EF5");
    Recent titled{session(QStringLiteral("a"), 1, 7, QStringLiteral("Chapter 2")), goal, {}};
    Recent untitledWithGoal{session(QStringLiteral("b"), std::nullopt, std::nullopt), goal, {}};
    Recent bare{session(QStringLiteral("c"), 2, 1), std::nullopt, {}};
    bare.session.source = focuskit::SessionSource::suggested;
    bare.session.startedAt = 1772546709.75; // 14:05 UTC on Tuesday 3 March 2026

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    RecentListModel model(QTimeZone::utc());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRecents({titled, untitledWithGoal, bare});
    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };

    EXPECT_EQ(at(0, RecentListModel::TitleRole), QStringLiteral("Chapter 2"));
    EXPECT_EQ(at(0, RecentListModel::PercentTextRole), QStringLiteral("13% focused"));
    EXPECT_EQ(at(1, RecentListModel::TitleRole), QStringLiteral("Thesis"));
    EXPECT_TRUE(at(1, RecentListModel::HasGoalRole).toBool());
    EXPECT_EQ(at(1, RecentListModel::GoalColorRole).value<QColor>(), QColor(59, 158, 245));
    EXPECT_EQ(at(1, RecentListModel::FocusedTextRole), QStringLiteral("0s"));
    EXPECT_EQ(at(1, RecentListModel::PercentTextRole), QString());
    EXPECT_FALSE(at(1, RecentListModel::LoggedAfterRole).toBool());
    EXPECT_EQ(at(2, RecentListModel::TitleRole), QStringLiteral("Session"));
    EXPECT_FALSE(at(2, RecentListModel::HasGoalRole).toBool());
    EXPECT_TRUE(at(2, RecentListModel::LoggedAfterRole).toBool());
    EXPECT_EQ(at(2, RecentListModel::StartTextRole), QStringLiteral("Tue 3 Mar · 14:05"));
    EXPECT_EQ(at(2, RecentListModel::PercentTextRole), QStringLiteral("67% focused"));
    QLocale::setDefault(QLocale::system());
}

TEST(RecentListModelTest, CollapsedRowsAndDividers)
{
    RecentListModel model;
    ListFold &shown = *model.shown();
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRecents(recents(4));
    EXPECT_EQ(dividers(shown), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(shown.toggleText(), QString());

    model.setRecents(recents(5));
    // collapsed, the fourth row keeps its divider above the link
    EXPECT_EQ(dividers(shown), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(shown.toggleText(), QStringLiteral("Show all 5 recent sessions"));
    shown.setShowingAll(true);
    EXPECT_EQ(dividers(shown), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(shown.toggleText(), QStringLiteral("Show less"));
}

TEST(RecentListModelTest, EqualRecentsLeaveTheRowsAlone)
{
    RecentListModel model;
    model.setRecents(recents(2));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRecents(recents(2));
    EXPECT_EQ(resets.count(), 0);
    QSignalSpy opened(&model, &RecentListModel::openRequested);
    model.open(QStringLiteral("S1"));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front(), QStringLiteral("S1"));
}

} // namespace
} // namespace quillmark
