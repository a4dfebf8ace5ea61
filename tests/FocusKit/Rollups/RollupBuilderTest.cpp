#include "FocusKit/Rollups/RollupBuilder.h"
#include "FocusKit/Rollups/RollupVerifier.h"

#include "RollupFixture.h"

using namespace focuskit;
using focuskit::testing::RollupFixture;

namespace {
using enum RunKind;

DayRollup row(const char *day, std::optional<QString> goal, qint64 focused, qint64 drift, qint64 sessions,
              qint64 interruptions, qint64 longest)
{
    return {QString::fromLatin1(day), std::move(goal), focused, focused + drift, drift, sessions, interruptions, longest};
}

struct RollupBuilderTest : RollupFixture
{
    void rebuild(const QString &day)
    {
        queue.write([&](Connection &db) { RollupBuilder::rebuild(day, calendar, db); });
    }
};
} // namespace

TEST_F(RollupBuilderTest, CountsEachFinishedSessionWhollyOnItsStartDay)
{
    const QString writing = QStringLiteral("writing");
    // 23:30 to 00:45: everything counts on the 4th.
    addRuns(addSession(QStringLiteral("late"), writing, at(2024, 3, 4, 23, 30), at(2024, 3, 5, 0, 45)),
            {{focused, 1200}, {focused, 1260}, {drift, 300}, {idle, 1740}});
    // Two sessions of one goal: the longest focus is the larger chunk, never a sum across sessions.
    addRuns(addSession(QStringLiteral("a"), writing, at(2024, 3, 4, 9), at(2024, 3, 4, 10)),
            {{focused, 1500}, {drift, 300}, {idle, 600}});
    // Drift, idle, drift: two chunks; a session without a goal counts only in the all-goals row.
    addRuns(addSession(QStringLiteral("b"), std::nullopt, at(2024, 3, 4, 11), at(2024, 3, 4, 12)),
            {{drift, 10}, {idle, 20}, {drift, 10}});
    // Still running: counts nowhere.
    addSession(QStringLiteral("running"), writing, at(2024, 3, 4, 13), std::nullopt);

    rebuild(QStringLiteral("2024-03-04"));
    rebuild(QStringLiteral("2024-03-05"));

    EXPECT_EQ(dayRollups(), (std::vector<DayRollup>{
                                row("2024-03-04", std::nullopt, 3960, 620, 3, 4, 2460),
                                row("2024-03-04", writing, 3960, 600, 2, 2, 2460),
                            }));
}

TEST_F(RollupBuilderTest, ADayWithoutSessionsLosesItsRowsAndABadKeyTouchesNothing)
{
    const Session session = addSession(QStringLiteral("s"), std::nullopt, at(2024, 3, 4, 9), at(2024, 3, 4, 10));
    addRuns(session, {{focused, 3600}});
    rebuild(QStringLiteral("2024-03-04"));
    ASSERT_EQ(dayRollups().size(), 1u);

    queue.write([&](Connection &db) { db.execute(QStringLiteral("DELETE FROM session")); });
    for (const char *key : {"2024-03", "", "x-y-z", "2024-03-04-05"}) {
        SCOPED_TRACE(key);
        rebuild(QString::fromLatin1(key));
        EXPECT_EQ(dayRollups().size(), 1u);
    }
    // The same day written without leading zeros: its rows are still the ones replaced.
    rebuild(QStringLiteral("2024-3-4"));
    EXPECT_TRUE(dayRollups().empty());
}

TEST_F(RollupBuilderTest, DayWindowsFollowTheClocksAcrossDaylightSavingChanges)
{
    // 31 March 2024 has 23 hours in Berlin, 27 October 25: a session at 23:30 local time belongs to
    // that day, one at 00:00 the next morning to the next.
    addRuns(addSession(QStringLiteral("spring"), std::nullopt, at(2024, 3, 31, 23, 30), at(2024, 3, 31, 23, 59)),
            {{focused, 600}});
    addRuns(addSession(QStringLiteral("april"), std::nullopt, at(2024, 4, 1), at(2024, 4, 1, 0, 30)), {{focused, 900}});
    addRuns(addSession(QStringLiteral("autumn"), std::nullopt, at(2024, 10, 27, 23, 30), at(2024, 10, 27, 23, 59)),
            {{focused, 600}});
    addRuns(addSession(QStringLiteral("monday"), std::nullopt, at(2024, 10, 28), at(2024, 10, 28, 0, 30)),
            {{focused, 900}});

    std::vector<QString> days;
    queue.write([&](Connection &db) { days = RollupBuilder::rebuildAll(calendar, db); });
    EXPECT_EQ(days, (std::vector<QString>{QStringLiteral("2024-03-31"), QStringLiteral("2024-04-01"),
                                          QStringLiteral("2024-10-27"), QStringLiteral("2024-10-28")}));
    EXPECT_EQ(dayRollups(), (std::vector<DayRollup>{
                                row("2024-03-31", std::nullopt, 600, 0, 1, 0, 600),
                                row("2024-04-01", std::nullopt, 900, 0, 1, 0, 900),
                                row("2024-10-27", std::nullopt, 600, 0, 1, 0, 600),
                                row("2024-10-28", std::nullopt, 900, 0, 1, 0, 900),
                            }));
}

TEST_F(RollupBuilderTest, VerifierReportsWhatTheRebuildChanged)
{
    const QString goal = QStringLiteral("g");
    addRuns(addSession(QStringLiteral("a"), goal, at(2024, 3, 4, 9), at(2024, 3, 4, 10)), {{focused, 600}, {drift, 60}});
    addRuns(addSession(QStringLiteral("b"), goal, at(2024, 3, 5, 9), at(2024, 3, 5, 10)), {{focused, 900}});
    RollupVerifier::Report report;
    queue.write([&](Connection &db) {
        RollupBuilder::rebuildAll(calendar, db);
        report = RollupVerifier::verify(calendar, db);
    });
    EXPECT_TRUE(report.isClean());
    EXPECT_EQ(report.daysChecked, 2);

    queue.write([&](Connection &db) {
        db.execute(QStringLiteral("UPDATE day_rollup SET drift_seconds = drift_seconds + 100 WHERE day = '2024-03-04' AND goal_id IS NULL"));
        db.execute(QStringLiteral("DELETE FROM day_rollup WHERE day = '2024-03-05' AND goal_id = 'g'"));
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('2024-03-06', 'gone')"));
        report = RollupVerifier::verify(calendar, db);
    });
    EXPECT_EQ(report.daysChecked, 3);
    EXPECT_EQ(report.mismatches, (std::vector<RollupVerifier::Mismatch>{
                                     {QStringLiteral("2024-03-04"), std::nullopt, QStringLiteral("driftSeconds"), 160, 60},
                                     {QStringLiteral("2024-03-05"), goal, QStringLiteral("row"), 0, 1},
                                     {QStringLiteral("2024-03-06"), QStringLiteral("gone"), QStringLiteral("staleRow"), 1, 0},
                                 }));
    EXPECT_EQ(dayRollups().size(), 4u); // left rebuilt
}
