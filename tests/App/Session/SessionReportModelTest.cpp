#include "App/Session/SessionReportModel.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using focuskit::RunKind;
using focuskit::Segment;

// 14:05:00 UTC on Tuesday 3 March 2026.
constexpr double start = 1772546700.0;

class SessionReportModelTest : public ::testing::Test
{
protected:
    SessionReportModelTest()
    {
        testsupport::testApplication();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        session.id = "S-1";
        session.startedAt = start;
        session.endedAt = start + 600;
        session.endReason = focuskit::SessionEndReason::completed;
    }
    ~SessionReportModelTest() override { QLocale::setDefault(QLocale::system()); }

    std::unique_ptr<SessionReportModel> report(std::optional<focuskit::Goal> goal = std::nullopt) const
    {
        return std::make_unique<SessionReportModel>(session, goal, outcome, start + 3600, QTimeZone::utc());
    }

    focuskit::Session session;
    focuskit::SessionOutcome outcome;
};

TEST_F(SessionReportModelTest, TitleFallsBackFromTitleToGoalToSession)
{
    focuskit::Goal goal;
    goal.name = "Write the book";
    struct Case {
        std::optional<QString> title;
        bool withGoal;
        QString expected;
        QString window;
    };
    for (const Case &c : {Case{QStringLiteral("Chapter 3"), true, "Chapter 3", "Chapter 3 · Session report"},
                          Case{QString(), true, "", "Session report"},
                          Case{std::nullopt, true, "Write the book", "Write the book · Session report"},
                          Case{std::nullopt, false, "Session", "Session report"}}) {
        SCOPED_TRACE(c.expected.toStdString());
        session.title = c.title;
        const auto model = report(c.withGoal ? std::optional(goal) : std::nullopt);
        EXPECT_EQ(model->title(), c.expected);
        EXPECT_EQ(model->windowTitle(), c.window);
    }
}

TEST_F(SessionReportModelTest, SubtitleSaysHowItEnded)
{
    using focuskit::SessionEndReason;
    for (const auto &[reason, expected] :
         {std::pair{std::optional(SessionEndReason::endedEarly), "Tue 3 Mar · 14:05 · Ended early"},
          std::pair{std::optional(SessionEndReason::completed), "Tue 3 Mar · 14:05 · Finished"},
          std::pair{std::optional(SessionEndReason::abandoned), "Tue 3 Mar · 14:05 · Finished"},
          std::pair{std::optional<SessionEndReason>(), "Tue 3 Mar · 14:05 · Finished"}}) {
        SCOPED_TRACE(expected);
        session.endReason = reason;
        EXPECT_EQ(report()->subtitle(), QString::fromUtf8(expected));
    }
}

TEST_F(SessionReportModelTest, QualityIsFocusedOverLoggedTime)
{
    struct Case {
        double focused, drift, idle;
        double fraction;
        const char *text;
        const char *accessible;
    };
    for (const Case &c : {Case{90, 30, 0, 0.75, "75%", "75 percent focused"},
                          Case{1, 7, 0, 0.125, "13%", "13 percent focused"},
                          Case{1, 2, 500, 1.0 / 3, "33%", "33 percent focused"},
                          Case{0, 0, 300, 0, "—", "No activity recorded"}}) {
        SCOPED_TRACE(c.text);
        outcome.focused = c.focused;
        outcome.drift = c.drift;
        outcome.idle = c.idle;
        const auto model = report();
        EXPECT_DOUBLE_EQ(model->qualityFraction(), c.fraction);
        EXPECT_EQ(model->qualityText(), QString::fromUtf8(c.text));
        EXPECT_EQ(model->qualityAccessibleName(), QString::fromUtf8(c.accessible));
    }
}

TEST_F(SessionReportModelTest, TilesAndTotal)
{
    outcome.focused = 2700;
    outcome.drift = 45;
    outcome.idle = 300;
    outcome.interruptions = 4;
    outcome.longestFocus = 1500;
    const auto model = report();
    EXPECT_EQ(model->focusedText(), "45m");
    EXPECT_EQ(model->driftText(), "45s");
    EXPECT_EQ(model->interruptionsText(), "4");
    EXPECT_EQ(model->bestStretchText(), "25m");
    // the card's total counts away time too
    EXPECT_EQ(model->totalText(), "50m");
}

TEST_F(SessionReportModelTest, AxisOfARunningSessionEndsNow)
{
    session.endedAt.reset();
    EXPECT_EQ(report()->tickLabels(), QStringList({"14:05", "14:20", "14:35", "14:50", "15:05"}));
    session.endedAt = start;
    EXPECT_TRUE(report()->tickLabels().isEmpty());
}

TEST_F(SessionReportModelTest, ReceiptHasNoRowsUntilExpanded)
{
    outcome.timeline = {
        {RunKind::focused, start, start + 187, "org.example.Editor", "Editor", std::nullopt, std::nullopt},
        {RunKind::idle, start + 187, start + 247, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // under a second, or backwards: no entry
        {RunKind::focused, start + 247, start + 247.4, "xterm", "XTerm", std::nullopt, std::nullopt},
        {RunKind::drift, start + 300, start + 290, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {RunKind::drift, start + 300, start + 310, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    const auto model = report();
    SessionReceiptListModel &receipt = *model->receipt();
    QAbstractItemModelTester tester(&receipt, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy expandedChanged(&receipt, &SessionReceiptListModel::expandedChanged);
    EXPECT_EQ(receipt.countText(), "3 entries");
    EXPECT_EQ(receipt.rowCount(), 0);

    receipt.setExpanded(true);
    receipt.setExpanded(true);
    EXPECT_EQ(expandedChanged.count(), 1);
    ASSERT_EQ(receipt.rowCount(), 3);
    const auto text = [&](int row, int role) { return receipt.data(receipt.index(row), role).toString(); };
    using Role = SessionReceiptListModel::Role;
    EXPECT_EQ(text(0, Role::NameRole), "Editor");
    EXPECT_EQ(text(0, Role::TimesTextRole), "14:05:00 – 14:08:07");
    EXPECT_EQ(text(0, Role::LengthTextRole), "3m");
    EXPECT_EQ(text(0, Role::LengthHelpRole), "3m 07s");
    EXPECT_EQ(text(0, Role::BadgeTextRole), "Focused");
    EXPECT_FALSE(receipt.data(receipt.index(0), Role::ShowsSeparatorRole).toBool());
    EXPECT_EQ(text(1, Role::NameRole), "Away from the keyboard");
    EXPECT_EQ(text(1, Role::BadgeTextRole), "Away");
    EXPECT_EQ(receipt.data(receipt.index(1), Role::LengthColorRole).value<QColor>(), QColor(156, 163, 175));
    EXPECT_TRUE(receipt.data(receipt.index(1), Role::ShowsSeparatorRole).toBool());
    EXPECT_EQ(text(2, Role::NameRole), "Unknown app");
    EXPECT_EQ(text(2, Role::LengthTextRole), "10s");

    receipt.setExpanded(false);
    EXPECT_EQ(receipt.rowCount(), 0);

    outcome.timeline.resize(1);
    EXPECT_EQ(report()->receipt()->countText(), "1 entry");
}

TEST_F(SessionReportModelTest, AppListShowsFiveUntilAskedForAll)
{
    for (int app = 0; app < 6; ++app) {
        const double from = start + app * 100;
        outcome.timeline.push_back({RunKind::focused, from, from + 100 - app, QStringLiteral("org.example.App%1").arg(app),
                                    std::nullopt, std::nullopt, std::nullopt});
    }
    const auto model = report();
    EXPECT_EQ(model->apps()->countText(), "6 used");
    ListFold &shown = *model->apps()->shown();
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(shown.rowCount(), 5);
    EXPECT_EQ(shown.toggleText(), "Show all 6 apps & websites");
    shown.setShowingAll(true);
    EXPECT_EQ(shown.rowCount(), 6);
    EXPECT_EQ(shown.toggleText(), "Show less");
    EXPECT_EQ(shown.data(shown.index(5), SessionAppListModel::LabelRole).toString(), "org.example.App5");

    outcome.timeline.resize(5);
    EXPECT_EQ(report()->apps()->shown()->toggleText(), "");
}

TEST_F(SessionReportModelTest, BarsArePlacedAtTheTrackWidth)
{
    outcome.timeline = {
        {RunKind::focused, start, start + 93, "org.example.Editor", "Editor", std::nullopt, std::nullopt},
        {RunKind::drift, start + 93, start + 121, std::nullopt, std::nullopt, "news.example.com", std::nullopt},
        {RunKind::idle, start + 121, start + 148, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {RunKind::drift, start + 148, start + 148.5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    const auto model = report();
    SessionBarListModel &bars = *model->bars();
    QAbstractItemModelTester tester(&bars, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(bars.rowCount(), 0);
    bars.setTrackWidth(148.5);
    ASSERT_EQ(bars.rowCount(), 3); // the half-point bar is painted only
    const auto value = [&](int row, int role) { return bars.data(bars.index(row), role); };
    using Role = SessionBarListModel::Role;
    EXPECT_EQ(value(0, Role::BarWidthRole).toDouble(), 93);
    EXPECT_TRUE(value(0, Role::ShowsLabelRole).toBool());
    EXPECT_EQ(value(0, Role::LabelColorRole).value<QColor>(), QColor(11, 31, 18));
    EXPECT_EQ(value(1, Role::BarXRole).toDouble(), 93);
    EXPECT_TRUE(value(1, Role::ShowsIconRole).toBool());
    EXPECT_FALSE(value(1, Role::ShowsLabelRole).toBool());
    EXPECT_EQ(value(1, Role::HoverTextRole).toString(), "news.example.com · 0m 28s");
    EXPECT_FALSE(value(2, Role::ShowsIconRole).toBool());
    EXPECT_TRUE(value(2, Role::IsIdleRole).toBool());
}

TEST_F(SessionReportModelTest, DoneAsksToClose)
{
    const auto model = report();
    QSignalSpy closeRequested(model.get(), &SessionReportModel::closeRequested);
    model->done();
    EXPECT_EQ(closeRequested.count(), 1);
}

} // namespace
} // namespace quillmark
