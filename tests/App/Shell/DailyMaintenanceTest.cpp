#include "App/Shell/DailyMaintenance.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/DatabaseLocation.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

const focuskit::Calendar utc{QTimeZone::utc(), Qt::Monday};
constexpr double day = 86400;
constexpr double now = 1'717'243'200; // noon, 1 June 2024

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
    database.write([&](focuskit::Connection &db) {
        for (int d = days + 5; d >= 1; --d)
            for (int i = 0; i < 200; ++i) {
                const double start = now - d * day + i * 60;
                db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                          "VALUES (?, ?, 'active', 'org.example.Editor')"),
                           {start, start + 60});
            }
    });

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
