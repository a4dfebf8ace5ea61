#include "FocusKit/Rollups/Maintenance.h"

#include "FocusKit/Rollups/CategoryRollupBuilder.h"

#include "RollupFixture.h"

using namespace focuskit;
using focuskit::testing::RollupFixture;

namespace {
struct MaintenanceTest : RollupFixture
{
    RetentionPruner::Report run(int retentionDays, double now)
    {
        return queue.write([&](Connection &db) { return Maintenance::run(retentionDays, now, calendar, db); });
    }

    std::vector<double> remainingStarts()
    {
        return queue.read([](Connection &db) {
            std::vector<double> starts;
            for (const Row &row : db.rows(QStringLiteral("SELECT started_at FROM activity_interval ORDER BY started_at")))
                starts.push_back(row.real(QStringLiteral("started_at")));
            return starts;
        });
    }
};

std::vector<QString> keys(std::initializer_list<const char *> texts)
{
    std::vector<QString> result;
    for (const char *text : texts)
        result.push_back(QString::fromLatin1(text));
    return result;
}
} // namespace

TEST_F(MaintenanceTest, BackfillsPastDaysThenPrunesDaysBeforeTheCutoffDay)
{
    // Retention 90 at 10:00 on 1 June: the cutoff is 10:00 on 3 March, so days up to 2 March go.
    const double open = addInterval(at(2024, 3, 4, 8), std::nullopt).startedAt;
    addInterval(at(2024, 3, 1, 9), at(2024, 3, 1, 10));
    addInterval(at(2024, 3, 1, 10), at(2024, 3, 1, 11), ActivityState::idle);
    addInterval(at(2024, 3, 2, 23), at(2024, 3, 3, 0, 30)); // ends on the cutoff day: stays
    const double kept = at(2024, 3, 3, 9);
    addInterval(kept, at(2024, 3, 3, 9, 30));

    const RetentionPruner::Report report = run(90, at(2024, 6, 1, 10));
    EXPECT_EQ(report, (RetentionPruner::Report{2, keys({"2024-03-01"}), std::nullopt}));
    EXPECT_EQ(remainingStarts(), (std::vector<double>{at(2024, 3, 2, 23), kept, open}));
    // The pruned day lives on in its category rollup; so do the days the kept interval crosses.
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-02")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-03")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
}

TEST_F(MaintenanceTest, BackfillRollsUpEveryPastDayAnIntervalCrossesButNeverToday)
{
    // Nothing else ended on 29 February: its hour is rolled up all the same.
    addInterval(at(2024, 2, 29, 23), at(2024, 3, 1, 1));
    addInterval(at(2024, 3, 5, 9), at(2024, 3, 5, 10)); // today
    const RetentionPruner::Report report = run(0, at(2024, 3, 5, 12));
    EXPECT_EQ(report, RetentionPruner::Report::empty);
    EXPECT_EQ(buckets(QStringLiteral("2024-02-29")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
    EXPECT_TRUE(buckets(QStringLiteral("2024-03-05")).empty());
    EXPECT_EQ(count("activity_interval"), 2);

    // A day before the previous run is left as it is.
    queue.write([](Connection &db) { db.execute(QStringLiteral("UPDATE category_day_rollup SET seconds = 7")); });
    EXPECT_EQ(run(-3, at(2024, 3, 6, 12)), RetentionPruner::Report::empty);
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 7}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-05")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));
}

TEST_F(MaintenanceTest, ADayWhoseActiveTimeRoundsToNothingDoesNotBlockPruning)
{
    addInterval(at(2024, 3, 1, 9), at(2024, 3, 1, 9, 0, 0.4));
    addInterval(at(2024, 3, 1, 9, 0, 0.4), at(2024, 3, 1, 12), ActivityState::locked);
    // 0.6 s in all, but 0.3 s on each day: neither day has anything to roll up.
    addInterval(at(2024, 3, 1, 23, 59, 59.7), at(2024, 3, 2, 0, 0, 0.3));
    addInterval(at(2024, 3, 3, 9), at(2024, 3, 3, 10));

    const RetentionPruner::Report report = run(1, at(2024, 3, 5, 10));
    EXPECT_EQ(report, (RetentionPruner::Report{4, keys({"2024-03-01", "2024-03-02", "2024-03-03"}), std::nullopt}));
    EXPECT_EQ(count("activity_interval"), 0);
    EXPECT_TRUE(buckets(QStringLiteral("2024-03-01")).empty());
}

TEST_F(MaintenanceTest, PrunerStopsAtTheFirstDayWithActiveTimeThatIsNotRolledUp)
{
    addInterval(at(2024, 2, 29, 9), at(2024, 2, 29, 10), ActivityState::idle); // nothing to lose
    addInterval(at(2024, 3, 1, 9), at(2024, 3, 1, 10));
    addInterval(at(2024, 3, 2, 9), at(2024, 3, 2, 10)); // no rollup yet
    addInterval(at(2024, 3, 3, 9), at(2024, 3, 3, 10));
    queue.write([&](Connection &db) {
        CategoryRollupBuilder::rebuild(QStringLiteral("2024-03-01"), calendar, at(2024, 3, 5), db);
        CategoryRollupBuilder::rebuild(QStringLiteral("2024-03-03"), calendar, at(2024, 3, 5), db);
    });

    const RetentionPruner::Report report = queue.write(
        [&](Connection &db) { return RetentionPruner::prune(at(2024, 3, 5), calendar, db); });
    EXPECT_EQ(report, (RetentionPruner::Report{2, keys({"2024-02-29", "2024-03-01"}), QStringLiteral("2024-03-02")}));
    EXPECT_EQ(remainingStarts(), (std::vector<double>{at(2024, 3, 2, 9), at(2024, 3, 3, 9)}));
}

// Cut into writes of a few days each, pruning does what one prune does, oldest day first, and the
// last slice says there is no more.
TEST_F(MaintenanceTest, PruningInSlicesDoesWhatOnePruneDoes)
{
    for (int d = 1; d <= 5; ++d)
        addInterval(at(2024, 3, d, 9), at(2024, 3, d, 10), d == 4 ? ActivityState::active : ActivityState::idle);
    addInterval(at(2024, 3, 6, 9), at(2024, 3, 6, 10)); // the cutoff day: stays

    RetentionPruner::Report report;
    std::vector<bool> more;
    for (int slice = 0; slice < 4 && (more.empty() || more.back()); ++slice)
        more.push_back(queue.write(
            [&](Connection &db) { return RetentionPruner::pruneOldestDays(at(2024, 3, 6, 12), calendar, 2, report, db); }));
    // 4 March has active time without a rollup: the pruning stops there, as one prune would.
    EXPECT_EQ(more, (std::vector<bool>{true, false}));
    EXPECT_EQ(report, (RetentionPruner::Report{3, keys({"2024-03-01", "2024-03-02", "2024-03-03"}),
                                               QStringLiteral("2024-03-04")}));

    queue.write([&](Connection &db) { CategoryRollupBuilder::rebuild(QStringLiteral("2024-03-04"), calendar, at(2024, 3, 7), db); });
    RetentionPruner::Report rest;
    EXPECT_FALSE(queue.write(
        [&](Connection &db) { return RetentionPruner::pruneOldestDays(at(2024, 3, 6, 12), calendar, 3, rest, db); }));
    EXPECT_EQ(rest, (RetentionPruner::Report{2, keys({"2024-03-04", "2024-03-05"}), std::nullopt}));
    EXPECT_EQ(remainingStarts(), (std::vector<double>{at(2024, 3, 6, 9)}));
}

TEST_F(MaintenanceTest, ADayRolledUpBeforeItEndedIsCompletedBeforeItsActivityIsPruned)
{
    // A session from 9 to 10 writes the day's rows when it ends; seven hours in the editor follow.
    addInterval(at(2024, 3, 1, 9), at(2024, 3, 1, 10));
    queue.write([&](Connection &db) { CategoryRollupBuilder::rebuild(QStringLiteral("2024-03-01"), calendar, at(2024, 3, 1, 10), db); });
    addInterval(at(2024, 3, 1, 10), at(2024, 3, 1, 17));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 3600}}));

    // The next maintenance counts the whole day, then retention may drop the raw activity.
    const RetentionPruner::Report report = run(1, at(2024, 3, 3, 8));
    EXPECT_EQ(report.daysPruned, keys({"2024-03-01"}));
    EXPECT_EQ(count("activity_interval"), 0);
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 8 * 3600}}));
}

TEST_F(MaintenanceTest, LaterRunsRebuildEveryDaySinceThePreviousRunAndNoEarlierOne)
{
    addInterval(at(2024, 3, 1, 9), at(2024, 3, 1, 10));
    run(0, at(2024, 3, 2, 8)); // rolls up 1 March
    // Rows of 1 March that differ from its activity show whether it was rebuilt again.
    queue.write([](Connection &db) { db.execute(QStringLiteral("UPDATE category_day_rollup SET seconds = 7")); });
    // 2 March had rows written at 12:00, before the work that followed.
    addInterval(at(2024, 3, 2, 11), at(2024, 3, 2, 12));
    queue.write([&](Connection &db) { CategoryRollupBuilder::rebuild(QStringLiteral("2024-03-02"), calendar, at(2024, 3, 2, 12), db); });
    addInterval(at(2024, 3, 2, 12), at(2024, 3, 2, 14));
    addInterval(at(2024, 3, 4, 9), at(2024, 3, 4, 9, 30)); // today at the next run

    run(0, at(2024, 3, 4, 12));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-01")), (std::map<QString, qint64>{{QStringLiteral("other"), 7}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-02")), (std::map<QString, qint64>{{QStringLiteral("other"), 3 * 3600}}));
    EXPECT_TRUE(buckets(QStringLiteral("2024-03-04")).empty());
}
