// The live outcome the one-second tick computes, and the write that ends a session, over a
// database with a realistic amount of history.
//
//   LiveOutcome/<days>: a running 2-hour session with 1,000 activity changes, read from a database
//   holding <days> days of dense activity, then calculated. Target: under 2 ms at 90 days.
//   EndSession/<days>: ending a session (summary, runs, the start day's rollups and the whole score
//   table rebuilt from the first session's day) with <days> days of finished sessions behind it.
//   Target: under 50 ms at 730 days.

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/DatabaseQueue.h"
#include "FocusKit/Storage/Migrator.h"
#include "FocusKit/Storage/Schema.h"
#include "FocusKit/Storage/SessionMapping.h"
#include "FocusKit/Storage/Statement.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

using namespace focuskit;

namespace {
// Noon UTC on 1 June 2024: "now" for every benchmark.
constexpr double now = 1717243200.0;
constexpr double day = 86400.0;

struct App
{
    const char *bundleId;
    const char *host;
};
// The first three count as work; the rest is drift.
constexpr std::array<App, 8> apps{{{"org.gnome.TextEditor", nullptr},
                                   {"firefox-esr", "github.com"},
                                   {"org.gnome.Terminal", nullptr},
                                   {"firefox-esr", "news.example.org"},
                                   {"org.gnome.Nautilus", nullptr},
                                   {"chromium", "video.example.com"},
                                   {"org.gnome.Calculator", nullptr},
                                   {"thunderbird", nullptr}}};

QVariant textOrNull(const char *text)
{
    return text ? QVariant(QString::fromLatin1(text)) : QVariant();
}

/// A migrated database file with `days` days of history before `now`.
class History
{
public:
    explicit History(int days, bool sessions)
    {
        queue = std::make_unique<DatabaseQueue>(Connection::openFile(m_dir.filePath(QStringLiteral("bench.sqlite"))));
        Migrator migrator;
        Schema::registerMigrations(migrator);
        migrator.migrate(*queue);
        queue->write([&](Connection &db) {
            db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Write', '#4CD676', 0)"));
            for (size_t i = 0; i < 3; ++i)
                db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, host, added_at) "
                                          "VALUES (?, 'G', ?, ?, ?, ?)"),
                           {QStringLiteral("T%1").arg(i), QString::fromLatin1(apps[i].host ? "site" : "app"),
                            textOrNull(apps[i].bundleId), textOrNull(apps[i].host), double(i)});
            // Raw activity is kept for 90 days: older days have sessions but no intervals.
            const int activityDays = std::min(days, 90);
            for (int d = activityDays; d >= 1; --d)
                addActivity(db, now - d * day + 8 * 3600, 12 * 3600, 43.2); // 1,000 changes per day
            if (sessions) {
                for (int d = days; d >= 1; --d)
                    addFinishedSessions(db, now - d * day);
            }
        });
    }

    /// The running session's activity: two hours before `now` with 1,000 changes, the last interval
    /// still open.
    void addRunningActivity()
    {
        queue->write([&](Connection &db) {
            addActivity(db, now - 7200, 7200, 7.2);
            db.execute(QStringLiteral("UPDATE activity_interval SET ended_at = NULL WHERE id = (SELECT MAX(id) FROM activity_interval)"));
        });
    }

    /// Inserts a session of the goal, running since two hours before `now`, with the work targets.
    Session startSession(const QString &id)
    {
        Session session;
        session.id = id;
        session.goalId = QStringLiteral("G");
        session.startedAt = now - 7200;
        session.plannedSeconds = 7200;
        queue->write([&](Connection &db) {
            Records::insert(session, db);
            for (size_t i = 0; i < 3; ++i)
                db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id, host) VALUES (?, ?, ?, ?)"),
                           {id, QString::fromLatin1(apps[i].host ? "site" : "app"), textOrNull(apps[i].bundleId),
                            textOrNull(apps[i].host)});
        });
        return session;
    }

    std::unique_ptr<DatabaseQueue> queue;

private:
    void addActivity(Connection &db, double start, double length, double meanSeconds)
    {
        Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, app_name, host, is_browser) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        std::uniform_real_distribution<double> spread(0.2 * meanSeconds, 1.8 * meanSeconds);
        std::discrete_distribution<int> pick({30, 25, 20, 8, 6, 5, 3, 3});
        for (double t = start; t < start + length;) {
            const double end = std::min(t + spread(m_random), start + length);
            const bool idle = m_random() % 25 == 0;
            const App &app = apps[size_t(pick(m_random))];
            insert.bind({t, end, idle ? QStringLiteral("idle") : QStringLiteral("active"),
                         idle ? QVariant() : textOrNull(app.bundleId), idle ? QVariant() : textOrNull(app.bundleId),
                         idle ? QVariant() : textOrNull(app.host), qlonglong(!idle && app.host)});
            while (insert.step()) {
            }
            t = end;
        }
    }

    // Three finished sessions a day of about 20 runs each, and the day's rollup row.
    void addFinishedSessions(Connection &db, double dayStart)
    {
        Statement session = db.prepare(QStringLiteral(
            "INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds, hard_stop, end_reason, source, "
            "focused_seconds, drift_seconds, idle_seconds, interruptions, longest_focus_seconds) "
            "VALUES (?, 'G', ?, ?, 3600, 0, 'completed', 'manual', 2400, 900, 300, 10, 900)"));
        Statement run = db.prepare(QStringLiteral(
            "INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, "
            "bundle_id, app_name, ended_by) VALUES (?, 'G', ?, ?, ?, 180, ?, ?, 'org.gnome.TextEditor', 'Text Editor', 'drift')"));
        for (int s = 0; s < 3; ++s) {
            const QString id = QStringLiteral("S%1").arg(m_sessions++);
            const double start = dayStart + (9 + 3 * s) * 3600;
            session.bind({id, start, start + 3600});
            while (session.step()) {
            }
            for (int r = 0; r < 20; ++r) {
                run.bind({id, QString::fromLatin1(r % 2 ? "drift" : "focused"), start + 180 * r, start + 180 * (r + 1),
                          r, 180 * r});
                while (run.step()) {
                }
            }
        }
        const QString key = QDateTime::fromSecsSinceEpoch(qint64(dayStart), QTimeZone::utc()).date().toString(Qt::ISODate);
        db.execute(QStringLiteral("INSERT INTO day_rollup VALUES (?, NULL, 5400, 10800, 5400, 3, 30, 180)"), {key});
        db.execute(QStringLiteral("INSERT INTO day_rollup VALUES (?, 'G', 5400, 10800, 5400, 3, 30, 180)"), {key});
    }

    QTemporaryDir m_dir;
    std::mt19937 m_random{20240601};
    int m_sessions = 0;
};

void LiveOutcome(benchmark::State &state)
{
    History history(int(state.range(0)), false);
    history.addRunningActivity();
    const Session session = history.startSession(QStringLiteral("RUNNING"));
    for (auto _ : state) {
        const SessionOutcome outcome = history.queue->read(
            [&](Connection &db) { return SessionEnding::outcome(session, now + 0.5, 5, db); });
        benchmark::DoNotOptimize(outcome.focused);
    }
}
BENCHMARK(LiveOutcome)->Arg(2)->Arg(90)->Unit(benchmark::kMicrosecond);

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
        const auto outcome = history.queue->write([&](Connection &db) {
            return SessionEnding::end(session.id, now, SessionEndReason::completed, calendar, 5, now, db);
        });
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(EndSession)->Arg(30)->Arg(730)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
