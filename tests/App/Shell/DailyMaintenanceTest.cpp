#include "App/Shell/Maintenance/DailyMaintenance.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace quillmark;

namespace {

const focuskit::Calendar utc{QTimeZone::utc(), Qt::Monday};
constexpr double day = 86400;
constexpr double now = 1'717'243'200; // noon, 1 June 2024

/** `perDay` minutes of editor use on each of the `days` days before today's. */
void fillDays(focuskit::AppDatabase &database, int days, int perDay)
{
    database.write([&](focuskit::Connection &db) {
        for (int d = days; d >= 1; --d)
            for (int i = 0; i < perDay; ++i) {
                const double start = now - d * day + i * 60;
                db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                          "VALUES (?, ?, 'active', 'org.example.Editor')"),
                           {start, start + 60});
            }
    });
}

/** Each day's rollup rows as "day bucket seconds". */
QStringList categoryRows(focuskit::AppDatabase &database)
{
    return database.read([](focuskit::Connection &db) {
        QStringList rows;
        for (const focuskit::Row &row : db.rows(QStringLiteral(
                 "SELECT day || ' ' || bucket || ' ' || seconds AS line FROM category_day_rollup ORDER BY day, bucket")))
            rows.append(row.text(QStringLiteral("line")));
        return rows;
    });
}

} // namespace

// A prune of several slices' worth of days runs to its end, and the write-ahead log is emptied
// after it, however large the deletion made it.
TEST(DailyMaintenanceTest, OldActivityGoesInSlicesAndTheLogIsEmptiedAfter)
{
    testsupport::testApplication();
    QTemporaryDir dir;
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const auto restoreTmp = qScopeGuard([&] { qputenv("TMPDIR", savedTmp); });
    qputenv("TMPDIR", dir.path().toUtf8());
    const focuskit::DatabaseLocation location = focuskit::DatabaseLocation::temporary(QStringLiteral("maintenance"));
    focuskit::AppDatabase database(location, [] { return now; });
    const int days = 3 * DailyMaintenance::daysPerSlice;
    fillDays(database, days + 5, 200);

    DailyMaintenance maintenance(database, utc);
    std::optional<focuskit::RetentionPruner::Report> report;
    maintenance.onDone = [&](const focuskit::RetentionPruner::Report &done) { report = done; };
    maintenance.onFailed = [](const std::exception &error) { ADD_FAILURE() << error.what(); };
    QSignalSpy finished(&maintenance, &DailyMaintenance::finished);
    maintenance.start(now, 5);
    EXPECT_TRUE(maintenance.isRunning());
    ASSERT_TRUE(finished.wait(30000));

    ASSERT_TRUE(report);
    EXPECT_EQ(report->daysPruned.size(), size_t(days)); // the 5 days before now stay
    EXPECT_EQ(report->intervalsDeleted, qint64(days) * 200);
    EXPECT_EQ(QFileInfo(*location.path() + QStringLiteral("-wal")).size(), 0);
}

// Five years pruned to a month kept the main thread busy for seconds at the first start after an
// absence: every write of a run, the rollups and each slice of the prune, is made on another
// thread, so the main thread only waits (its event loop asleep) while they run.
TEST(DailyMaintenanceTest, EveryWriteOfARunIsMadeOffTheMainThread)
{
    testsupport::testApplication();
    focuskit::AppDatabase database(focuskit::DatabaseLocation::inMemory(), [] { return now; });
    const int days = 3 * DailyMaintenance::daysPerSlice;
    fillDays(database, days + 5, 20);
    struct Commits
    {
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    } commits;
    database.write([&](focuskit::Connection &db) {
        sqlite3_commit_hook(db.handle(), [](void *data) {
            auto *seen = static_cast<Commits *>(data);
            const std::lock_guard lock(seen->mutex);
            seen->threads.push_back(std::this_thread::get_id());
            return 0;
        }, &commits);
    });
    const auto unhook = qScopeGuard([&] {
        database.write([](focuskit::Connection &db) { sqlite3_commit_hook(db.handle(), nullptr, nullptr); });
    });
    commits.threads.clear();

    DailyMaintenance maintenance(database, utc);
    maintenance.onFailed = [](const std::exception &error) { ADD_FAILURE() << error.what(); };
    QSignalSpy finished(&maintenance, &DailyMaintenance::finished);
    maintenance.start(now, 5);
    ASSERT_TRUE(finished.wait(30000));

    const std::lock_guard lock(commits.mutex);
    // the rollups, the run's record and the three slices of the prune at least
    EXPECT_GE(commits.threads.size(), 5u);
    for (const std::thread::id thread : commits.threads)
        EXPECT_NE(thread, std::this_thread::get_id());
}

// A file never maintained has every past day to roll up: they go a month of days per write, with
// the event loop turning in between, and end as the same rows as the maintenance in one write.
TEST(DailyMaintenanceTest, TheFirstRunRollsUpEveryPastDayInSlices)
{
    testsupport::testApplication();
    const int days = 2 * DailyMaintenance::rollupDaysPerSlice + 5;
    focuskit::AppDatabase oneWrite(focuskit::DatabaseLocation::inMemory(), [] { return now; });
    fillDays(oneWrite, days, 30);
    oneWrite.runMaintenance(now, 0, utc);
    focuskit::AppDatabase sliced(focuskit::DatabaseLocation::inMemory(), [] { return now; });
    fillDays(sliced, days, 30);

    DailyMaintenance maintenance(sliced, utc);
    maintenance.onFailed = [](const std::exception &error) { ADD_FAILURE() << error.what(); };
    QSignalSpy finished(&maintenance, &DailyMaintenance::finished);
    std::set<qint64> daysSeen; // rolled-up days as the event loop saw them between writes
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        daysSeen.insert(sliced.read([](focuskit::Connection &db) {
            return db.scalar(QStringLiteral("SELECT count(DISTINCT day) FROM category_day_rollup")).toLongLong();
        }));
    });
    probe.start(0);
    maintenance.start(now, 0);
    ASSERT_TRUE(finished.wait(30000));

    EXPECT_TRUE(daysSeen.contains(DailyMaintenance::rollupDaysPerSlice)) << "the first slice alone";
    EXPECT_EQ(categoryRows(sliced).size(), days);
    EXPECT_EQ(categoryRows(sliced), categoryRows(oneWrite));
    EXPECT_EQ(sliced.maintenanceDays(now, utc), QStringList()) << "the run was recorded";
}
