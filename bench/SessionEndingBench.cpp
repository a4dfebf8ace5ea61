// The live outcome the one-second tick computes, and the write that ends a session, over a
// database with a realistic amount of history.
//
//   LiveOutcome/<days>/<keepAll>: the facade's live outcome of a running 2-hour session with 1,000
//   activity changes, on a fresh AppDatabase over a file holding <days> days of sessions and dense
//   activity (the last 90 days of it, as retention keeps, or with keepAll 1 all of it). Each
//   iteration is a tick one second after the one before, and every seventh the tracker writes a
//   switch of app first (untimed), as one every 7 s does. Target: under 0.5 ms, flat in <days>.
//   EndSession/<days>: ending a session (summary, runs, the start day's rollups and the whole score
//   table rebuilt from the first session's day) with <days> days of finished sessions behind it.
//   Target: under 30 ms at 730 days.
//   OpenDatabase/<days>: AppDatabase opening such a file whose migrations are applied. Target:
//   under 50 ms at 730 days.

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Tracking/IntervalWriter.h"
#include "bench/ActivityHistory.h"
#include "tests/Support/MigratedDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

using namespace focuskit;
using namespace focuskit::benchmarks;

namespace {

/** A migrated database file with `days` days of history before `now`. */
class History
{
public:
    explicit History(int days, bool sessions, bool keepAll = false)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Quillmark"));
        queue = std::make_unique<DatabaseQueue>(Connection::openFile(path()));
        focuskit::testing::migrate(*queue);
        queue->write([&](Connection &db) { m_history.addDays(db, days, sessions, keepAll); });
    }

    /** Laid out as XDG_DATA_HOME is: the file is "Quillmark/quillmark.sqlite" below it. */
    QString dataHome() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("Quillmark/quillmark.sqlite")); }

    void addRunningActivity()
    {
        queue->write([&](Connection &db) { m_history.addRunningActivity(db); });
    }

    Session startSession(const QString &id)
    {
        return queue->write([&](Connection &db) { return ActivityHistory::insertRunningSession(db, id); });
    }

    std::unique_ptr<DatabaseQueue> queue;

private:
    QTemporaryDir m_dir;
    ActivityHistory m_history;
};

void LiveOutcome(benchmark::State &state)
{
    History history(int(state.range(0)), true, state.range(1) != 0);
    history.addRunningActivity();
    const Session session = history.startSession(QStringLiteral("RUNNING"));
    history.queue.reset(); // closed, as at a launch
    qputenv("XDG_DATA_HOME", history.dataHome().toLocal8Bit());
    double tick = now;
    AppDatabase database(DatabaseLocation::production(), [&] { return tick; });
    IntervalWriter writer(database.writer());
    int switches = 0;
    for (auto _ : state) {
        tick += 1;
        if (++switches % 7 == 0) {
            state.PauseTiming();
            const ActivityHistory::App &app = ActivityHistory::apps[std::size_t(switches / 7) % 3];
            writer.apply(ActivitySnapshot(tick, ActivityState::active, QString::fromLatin1(app.bundleId),
                                          QString::fromLatin1(app.bundleId),
                                          app.host ? std::optional(Site{QString::fromLatin1(app.host), std::nullopt})
                                                   : std::nullopt,
                                          app.host != nullptr));
            state.ResumeTiming();
        }
        SessionOutcome outcome = database.outcome(session, tick, 5);
        benchmark::DoNotOptimize(outcome.focused);
    }
}
BENCHMARK(LiveOutcome)->ArgsProduct({{2, 30, 90, 365, 730}, {0, 1}})->Unit(benchmark::kMicrosecond);

void EndSession(benchmark::State &state)
{
    History history(int(state.range(0)), true);
    history.addRunningActivity();
    const Calendar calendar(QTimeZone::utc(), Qt::Monday);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration's session goes (its runs with it), so every end meets the same day.
        history.queue->write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM session WHERE id = 'END'")); });
        const Session session = history.startSession(QStringLiteral("END"));
        state.ResumeTiming();
        auto outcome = history.queue->write([&](Connection &db) {
            return SessionEnding::end(session.id, now, SessionEndReason::completed, calendar, 5, now, db);
        });
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(EndSession)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);

void OpenDatabase(benchmark::State &state)
{
    History history(int(state.range(0)), true);
    history.queue.reset(); // closed, as at a launch
    qputenv("XDG_DATA_HOME", history.dataHome().toLocal8Bit());
    for (auto _ : state) {
        AppDatabase database(DatabaseLocation::production());
        benchmark::DoNotOptimize(&database);
    }
}
BENCHMARK(OpenDatabase)->Arg(2)->Arg(730)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
