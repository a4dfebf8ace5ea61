#pragma once

// Dense history for the dashboard benchmarks: every day about 8 sessions with their focus runs and
// stored timelines, rollups and score, and for the newest 90 days (what retention keeps) about 400
// activity changes with their days' stored values, in a WAL database file of its own. `historyDays`
// sets how many days (default 365).

#include "FocusKit/Analytics/DashboardSnapshot.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Storage/Sqlite/Statement.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace focuskit::benchmarks::dense {

inline int historyDays = 365;
inline int retainedDays = 90; // days of raw activity kept; a bench of a history kept for ever sets it
inline constexpr int sessionsPerDay = 8;
inline constexpr int intervalsPerDay = 400;

inline const Calendar calendar{QTimeZone("Europe/Berlin"), Qt::Monday};
inline const double benchNow = double(QDateTime(QDate(2025, 6, 18), QTime(17, 30), QTimeZone("Europe/Berlin")).toSecsSinceEpoch());

inline const QStringList goalIds{"GOAL-THESIS", "GOAL-CODE", "GOAL-READING", "GOAL-DESIGN"};
inline const QStringList workApps{"org.gnome.TextEditor", "code", "org.inkscape.Inkscape", "libreoffice-writer"};
inline const QStringList workHosts{"docs.example.org", "github.com", "scholar.example.edu", "figma.com"};
inline const QStringList driftHosts{"news.example.com", "video.example.com", "social.example.net", "shop.example.com",
                             "forum.example.org", "mail.example.com"};
inline const QStringList driftApps{"org.chat.Client", "org.music.Player", "org.gnome.Nautilus", "org.game.Launcher"};

inline double dayStart(QDate date)
{
    return CalendarDay::window(date, calendar)->start;
}

/** Inserts the history leading up to `now` with prepared statements in one write. */
inline void fill(AppDatabase &database, double now = benchNow)
{
    std::mt19937 random(42);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QDate today = CalendarDay::dateOf(now, calendar);

    database.write([&](Connection &db) {
        for (int g = 0; g < goalIds.size(); ++g) {
            db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, target_amount, target_unit, target_period, "
                                      "state, sort_order, created_at) VALUES (?, ?, '#4CD676', 36000, ?, ?, 'active', ?, 0)"),
                       {goalIds[g], QStringLiteral("Goal %1").arg(g), g == 2 ? QStringLiteral("count") : QStringLiteral("seconds"),
                        g % 2 ? QStringLiteral("weekly") : QStringLiteral("daily"), g});
            db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, added_at) VALUES (?, ?, 'app', ?, 0)"),
                       {goalIds[g] + QStringLiteral("-app"), goalIds[g], workApps[g]});
            db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, host, added_at) VALUES (?, ?, 'site', ?, 0)"),
                       {goalIds[g] + QStringLiteral("-site"), goalIds[g], workHosts[g]});
        }

        Statement session = db.prepare(QStringLiteral(
            "INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds, hard_stop, end_reason, source, "
            "focused_seconds, drift_seconds, idle_seconds, interruptions, longest_focus_seconds) "
            "VALUES (?, ?, ?, ?, ?, 1, 'completed', 'manual', ?, ?, ?, ?, ?)"));
        Statement run = db.prepare(QStringLiteral(
            "INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, "
            "bundle_id, app_name, host, ended_by) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        Statement rollup = db.prepare(QStringLiteral(
            "INSERT INTO day_rollup (day, goal_id, focused_seconds, logged_seconds, drift_seconds, session_count, "
            "interruptions, longest_focus_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        Statement category = db.prepare(QStringLiteral(
            "INSERT INTO category_day_rollup (day, bucket, seconds) VALUES (?, ?, ?)"));
        Statement score = db.prepare(QStringLiteral("INSERT INTO score_day (day, points, score) VALUES (?, ?, ?)"));
        Statement interval = db.prepare(QStringLiteral(
            "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, app_name, host, is_browser) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        Statement logEntry = db.prepare(QStringLiteral(
            "INSERT INTO log_entry (id, goal_id, at, amount, unit) VALUES (?, ?, ?, ?, 'count')"));
        const auto exec = [](Statement &statement, const QVariantList &arguments) {
            statement.bind(arguments);
            statement.step();
            statement.reset();
        };

        double scoreValue = 60;
        for (int back = historyDays - 1; back >= 0; --back) {
            const QDate date = today.addDays(-back);
            const QString day = CalendarDay::key(date);
            const double midnight = dayStart(date);
            struct Totals { qint64 focused = 0, drift = 0, sessions = 0, interruptions = 0, longest = 0; };
            std::map<QString, Totals> byGoal;
            Totals all;
            for (int s = 0; s < sessionsPerDay; ++s) {
                const double start = midnight + 8 * 3600 + s * 5400 + uniform(0, 600);
                if (back == 0 && start > now - 3600)
                    break;
                const QString goalId = goalIds[(s + back) % goalIds.size()];
                const QString id = QStringLiteral("S-%1-%2").arg(back).arg(s);
                double cursor = start;
                qint64 focused = 0, drift = 0, idle = 0, interruptions = 0, longest = 0;
                const int pieces = uniform(6, 14);
                std::vector<QVariantList> runs;
                for (int p = 0; p < pieces; ++p) {
                    const bool last = p == pieces - 1;
                    QString kind = p % 2 == 0 ? QStringLiteral("focused") : QStringLiteral("drift");
                    if (p % 2 == 1 && uniform(0, 9) == 0)
                        kind = QStringLiteral("idle");
                    const qint64 seconds = kind == QLatin1String("focused") ? uniform(120, 1500) : uniform(15, 240);
                    QVariant bundle, host, appName, endedBy = last ? QVariant(QStringLiteral("sessionEnd")) : QVariant(kind == QLatin1String("focused") ? QStringLiteral("drift") : QStringLiteral("idle"));
                    if (kind == QLatin1String("focused")) {
                        const int g = goalIds.indexOf(goalId);
                        bundle = workApps[g];
                        focused += seconds;
                        longest = std::max(longest, seconds);
                    } else if (kind == QLatin1String("drift")) {
                        ++interruptions;
                        drift += seconds;
                        if (uniform(0, 2) == 0) {
                            bundle = driftApps[uniform(0, int(driftApps.size()) - 1)];
                            appName = bundle.toString().section(QLatin1Char('.'), -1);
                        } else {
                            bundle = QStringLiteral("firefox-esr");
                            host = driftHosts[uniform(0, int(driftHosts.size()) - 1)];
                        }
                    } else {
                        idle += seconds;
                    }
                    runs.push_back({id, goalId, kind, cursor, cursor + double(seconds), seconds, p,
                                    qint64(cursor - start), bundle, appName, host, endedBy});
                    cursor += double(seconds);
                }
                exec(session, {id, goalId, start, cursor, uniform(0, 1) ? 3600 : 2700, focused, drift, idle,
                               interruptions, longest});
                for (const QVariantList &arguments : runs)
                    exec(run, arguments);
                // as the session's end stores it
                FocusRunStore::storeTimeline(FocusRunStore::runsOfSession(id, db), db);
                for (Totals *t : {&all, &byGoal[goalId]}) {
                    t->focused += focused;
                    t->drift += drift;
                    t->sessions += 1;
                    t->interruptions += interruptions;
                    t->longest = std::max(t->longest, longest);
                }
            }
            byGoal[QString()] = all;
            for (const auto &[goalId, t] : byGoal)
                exec(rollup, {day, goalId.isEmpty() ? QVariant() : QVariant(goalId), t.focused, t.focused + t.drift,
                              t.drift, t.sessions, t.interruptions, t.longest});
            for (const QString &bucket : {QStringLiteral("dev"), QStringLiteral("writing"), QStringLiteral("browsing"),
                                          QStringLiteral("communication"), QStringLiteral("media"),
                                          QStringLiteral("other"), QStringLiteral("goal:GOAL-THESIS"),
                                          QStringLiteral("goal:GOAL-CODE")})
                exec(category, {day, bucket, uniform(60, 7200)});
            const double points = double(all.focused) / 3600.0;
            scoreValue += (points * 18 - scoreValue) * 2.0 / 31.0;
            exec(score, {day, points, scoreValue});
            exec(logEntry, {QStringLiteral("L-%1").arg(back), goalIds[2], midnight + 20 * 3600, uniform(1, 20)});

            if (back >= retainedDays)
                continue;
            // activity over the day, in and out of sessions, with some stretches of unlogged work
            double cursor = midnight + 7 * 3600;
            for (int i = 0; i < intervalsPerDay && cursor < now; ++i) {
                const double seconds = uniform(20, 250);
                const int pick = uniform(0, 9);
                QVariant state = QStringLiteral("active"), bundle, appName, host;
                bool browser = false;
                if (pick < 4) {
                    bundle = workApps[uniform(0, int(workApps.size()) - 1)];
                } else if (pick < 6) {
                    bundle = QStringLiteral("firefox-esr");
                    host = workHosts[uniform(0, int(workHosts.size()) - 1)];
                    browser = true;
                } else if (pick < 8) {
                    bundle = QStringLiteral("firefox-esr");
                    host = driftHosts[uniform(0, int(driftHosts.size()) - 1)];
                    browser = true;
                } else if (pick < 9) {
                    bundle = driftApps[uniform(0, int(driftApps.size()) - 1)];
                } else {
                    state = QStringLiteral("idle");
                }
                if (bundle.isValid())
                    appName = bundle.toString().section(QLatin1Char('.'), -1);
                exec(interval, {cursor, std::min(cursor + seconds, now), state, bundle, appName, host, browser});
                cursor += seconds;
            }
        }
        // as the daily maintenance stores them
        IntervalStore::storeMissingDays(now, db);
    });
}

struct Fixture
{
    QString path;
    std::unique_ptr<AppDatabase> database;

    static DatabaseLocation location()
    {
        return DatabaseLocation::temporary(QStringLiteral("dashboard-bench-%1").arg(QCoreApplication::applicationPid()));
    }

    Fixture()
    {
        path = *location().path();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        database = std::make_unique<AppDatabase>(location(), [] { return benchNow; });
        fill(*database);
    }
    ~Fixture()
    {
        database.reset();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    }
};

inline Fixture &fixture()
{
    static Fixture shared;
    return shared;
}

/** The benchmark program's main: takes "--history-days=N" into historyDays and runs the
    registered benchmarks with the other arguments. */
inline int runBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--history-days=", 15) == 0)
            historyDays = std::max(1, std::atoi(argv[i] + 15));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace focuskit::benchmarks::dense
