#pragma once

// Dense, realistic history for the benchmarks: one goal working on three of eight apps and sites,
// activity that changes every few seconds, and finished sessions with their runs and day rollups.

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Sqlite/Statement.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <random>

namespace focuskit::benchmarks {

// Noon UTC on 1 June 2024: "now" for every benchmark.
inline constexpr double now = 1717243200.0;
inline constexpr double day = 86400.0;

class ActivityHistory
{
public:
    struct App
    {
        const char *bundleId;
        const char *host;
    };
    // The first three count as work; the rest is drift.
    static constexpr std::array<App, 8> apps{{{"org.gnome.TextEditor", nullptr},
                                              {"firefox-esr", "github.com"},
                                              {"org.gnome.Terminal", nullptr},
                                              {"firefox-esr", "news.example.org"},
                                              {"org.gnome.Nautilus", nullptr},
                                              {"chromium", "video.example.com"},
                                              {"org.gnome.Calculator", nullptr},
                                              {"thunderbird", nullptr}}};

    /** The goal "G" with the first three apps as its work list; `days` days of activity before
        `now` (1,000 changes over twelve hours a day; with `keepAll` false at most 90 days, what
        retention keeps) and, with `sessions`, three finished sessions a day over all `days`. */
    void addDays(Connection &db, int days, bool sessions, bool keepAll = false)
    {
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Write', '#4CD676', 0)"));
        for (size_t i = 0; i < 3; ++i)
            db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, host, added_at) "
                                      "VALUES (?, 'G', ?, ?, ?, ?)"),
                       {QStringLiteral("T%1").arg(i), QString::fromLatin1(apps[i].host ? "site" : "app"),
                        textOrNull(apps[i].bundleId), textOrNull(apps[i].host), double(i)});
        for (int d = keepAll ? days : std::min(days, 90); d >= 1; --d)
            addActivity(db, now - d * day + 8 * 3600, 12 * 3600, 43.2);
        if (sessions) {
            for (int d = days; d >= 1; --d)
                addFinishedSessions(db, now - d * day);
        }
        // as the daily maintenance stores them
        IntervalStore::storeMissingDays(now, db);
    }

    /** The running session's activity: two hours before `now` with 1,000 changes, the last interval
        still open. */
    void addRunningActivity(Connection &db)
    {
        addActivity(db, now - 7200, 7200, 7.2);
        db.execute(QStringLiteral("UPDATE activity_interval SET ended_at = NULL WHERE id = (SELECT MAX(id) FROM activity_interval)"));
    }

    /** A session of the goal running since two hours before `now`, with the work targets. */
    static Session insertRunningSession(Connection &db, const QString &id, qint64 plannedSeconds = 7200)
    {
        Session session;
        session.id = id;
        session.goalId = QStringLiteral("G");
        session.startedAt = now - 7200;
        session.plannedSeconds = plannedSeconds;
        Records::insert(session, db);
        for (size_t i = 0; i < 3; ++i)
            db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id, host) VALUES (?, ?, ?, ?)"),
                       {id, QString::fromLatin1(apps[i].host ? "site" : "app"), textOrNull(apps[i].bundleId),
                        textOrNull(apps[i].host)});
        return session;
    }

private:
    static QVariant textOrNull(const char *text) { return text ? QVariant(QString::fromLatin1(text)) : QVariant(); }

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
            // as the session's end stores it
            FocusRunStore::storeTimeline(FocusRunStore::runsOfSession(id, db), db);
        }
        const QString key = QDateTime::fromSecsSinceEpoch(qint64(dayStart), QTimeZone::utc()).date().toString(Qt::ISODate);
        db.execute(QStringLiteral("INSERT INTO day_rollup VALUES (?, NULL, 5400, 10800, 5400, 3, 30, 180)"), {key});
        db.execute(QStringLiteral("INSERT INTO day_rollup VALUES (?, 'G', 5400, 10800, 5400, 3, 30, 180)"), {key});
    }

    std::mt19937 m_random{20240601};
    int m_sessions = 0;
};

} // namespace focuskit::benchmarks
