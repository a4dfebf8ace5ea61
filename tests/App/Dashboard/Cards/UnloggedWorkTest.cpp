#include "App/Dashboard/Cards/UnloggedListModel.h"
#include "App/Dashboard/Cards/UnloggedWork.h"

#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Candidate = focuskit::SuggestedSessions::Candidate;
using Destination = focuskit::SuggestedSessions::Destination;

Candidate candidate(double startedAt, std::vector<QString> labels, qint64 matchedSeconds = 1520)
{
    Candidate c;
    c.goalId = QStringLiteral("G");
    c.startedAt = startedAt;
    c.endedAt = startedAt + 1680;
    c.matchedSeconds = matchedSeconds;
    for (const QString &label : labels)
        c.destinations.push_back(Destination{QStringLiteral("org.example.") + label, std::nullopt, label});
    c.labels = std::move(labels);
    return c;
}

// 09:02 UTC on Tuesday 2 June 2026
constexpr double tuesdayMorning = 1780390920;

TEST(UnloggedWorkTest, Titles)
{
    struct Case { std::vector<QString> labels; const char *title; };
    for (const Case &c : {Case{{QStringLiteral("Editor"), QStringLiteral("Terminal"), QStringLiteral("Docs")}, "25m in Editor and Terminal"},
                          Case{{QStringLiteral("Editor")}, "25m in Editor"},
                          Case{{}, "25m in "}}) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(UnloggedWork::title(candidate(tuesdayMorning, c.labels)), QString::fromUtf8(c.title));
    }
}

TEST(UnloggedWorkTest, TimesAndOverflow)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Candidate morning = candidate(tuesdayMorning, {});
    EXPECT_EQ(UnloggedWork::timesText(morning, QTimeZone::utc()), QStringLiteral("Tue 2 Jun · 09:02 to 09:30"));
    // past midnight: the end shows only its hour and minute
    Candidate late = candidate(tuesdayMorning + 14.5 * 3600, {});
    EXPECT_EQ(UnloggedWork::timesText(late, QTimeZone::utc()), QStringLiteral("Tue 2 Jun · 23:32 to 00:00"));
    // two rows of one title are told apart by their times
    const Candidate editor = candidate(tuesdayMorning, {QStringLiteral("Editor")});
    const Candidate laterEditor = candidate(tuesdayMorning + 7200, {QStringLiteral("Editor")});
    EXPECT_EQ(UnloggedWork::logItName(editor, QTimeZone::utc()), QStringLiteral("Log it, 25m in Editor, Tue 2 Jun · 09:02 to 09:30"));
    EXPECT_NE(UnloggedWork::logItName(laterEditor, QTimeZone::utc()), UnloggedWork::logItName(editor, QTimeZone::utc()));
    QLocale::setDefault(QLocale::system());

    EXPECT_EQ(UnloggedWork::overflowText(3), QString());
    EXPECT_EQ(UnloggedWork::overflowText(4), QStringLiteral("+1"));
    EXPECT_EQ(UnloggedWork::overflowText(5), QStringLiteral("+2"));
}

TEST(UnloggedListModelTest, RowsDividersAndDestinations)
{
    UnloggedListModel model(QTimeZone::utc());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::vector<QString> four{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    model.setCandidates({candidate(tuesdayMorning, four), candidate(tuesdayMorning + 7200, {QStringLiteral("A")}),
                         candidate(tuesdayMorning + 14400, {})});
    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    EXPECT_TRUE(at(0, UnloggedListModel::ShowsDividerRole).toBool());
    EXPECT_TRUE(at(1, UnloggedListModel::ShowsDividerRole).toBool());
    EXPECT_FALSE(at(2, UnloggedListModel::ShowsDividerRole).toBool());
    EXPECT_EQ(at(0, UnloggedListModel::DestinationsRole).toList().size(), 3);
    EXPECT_EQ(at(0, UnloggedListModel::OverflowTextRole), QStringLiteral("+1"));
    EXPECT_EQ(at(0, UnloggedListModel::CandidateIdRole), QStringLiteral("G|1780390920.0"));

    model.setCandidates({candidate(tuesdayMorning, four)});
    EXPECT_FALSE(at(0, UnloggedListModel::ShowsDividerRole).toBool());
}

TEST(UnloggedListModelTest, EveryRowsIconsTakeTheWidthOfTheMostShown)
{
    UnloggedListModel model(QTimeZone::utc());
    QSignalSpy changed(&model, &UnloggedListModel::iconColumnWidthChanged);
    const auto labels = [](int count) {
        std::vector<QString> result;
        for (int i = 0; i < count; ++i)
            result.push_back(QString::number(i));
        return result;
    };
    struct Case { std::vector<int> destinations; double width; };
    for (const Case &c : {Case{{1, 2}, 60}, Case{{1}, 28}, Case{{5, 1}, 92}, Case{{0}, 0}, Case{{}, 0}}) {
        std::vector<Candidate> candidates;
        for (size_t i = 0; i < c.destinations.size(); ++i)
            candidates.push_back(candidate(tuesdayMorning + 3600 * double(i), labels(c.destinations[i])));
        model.setCandidates(candidates);
        EXPECT_EQ(model.iconColumnWidth(), c.width);
    }
    EXPECT_EQ(changed.count(), 4); // the last case changes nothing
}

TEST(UnloggedListModelTest, LogItAsksOnceUntilTheNextSnapshot)
{
    UnloggedListModel model(QTimeZone::utc());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::vector<Candidate> candidates{candidate(tuesdayMorning, {QStringLiteral("Editor")})};
    model.setCandidates(candidates);
    const QString id = candidates.front().id();
    QSignalSpy asked(&model, &UnloggedListModel::acceptRequested);

    model.accept(id);
    model.accept(id); // the double press
    model.accept(QStringLiteral("G|1.0")); // gone, or never there
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.front().front(), id);
    EXPECT_TRUE(model.data(model.index(0), UnloggedListModel::PressedRole).toBool());

    // the next snapshot enables the row again, even when it still lists the candidate
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setCandidates(candidates);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(model.data(model.index(0), UnloggedListModel::PressedRole).toBool());
    model.accept(id);
    EXPECT_EQ(asked.count(), 2);
}

} // namespace
} // namespace quillmark
