#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Mappings/CategoryDayRollupMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Mappings/DayRollupMapping.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Mappings/GoalMapping.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"
#include "tests/Support/MigratedDatabase.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>

namespace focuskit::testing {

/** A migrated in-memory database and a calendar fixed to Berlin (clocks go forward on 31 March 2024
    and back on 27 October 2024), with small builders for the rows the rollups read. */
struct RollupFixture : ::testing::Test
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    Calendar calendar{QTimeZone(QByteArrayLiteral("Europe/Berlin")), Qt::Monday};

    void SetUp() override
    {
        focuskit::testing::migrate(queue);
    }

    /** The instant of a local wall-clock time in Berlin. */
    double at(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) const
    {
        const QDateTime local(QDate(year, month, day), QTime(hour, minute), calendar.timeZone);
        return double(local.toSecsSinceEpoch()) + second;
    }

    void addGoal(const QString &id, qint64 sortOrder = 0, double createdAt = 0,
                 GoalState state = GoalState::active)
    {
        Goal goal;
        goal.id = id;
        goal.name = id;
        goal.colorHex = QStringLiteral("#4CD676");
        goal.sortOrder = sortOrder;
        goal.createdAt = createdAt;
        goal.state = state;
        queue.write([&](Connection &db) { Records::insert(goal, db); });
    }

    void addTarget(const QString &goalId, TargetKind kind, const QString &value,
                   std::optional<QString> pathPrefix = std::nullopt)
    {
        WorkTarget target;
        target.id = goalId + QLatin1Char('-') + value + pathPrefix.value_or(QString());
        target.goalId = goalId;
        target.kind = kind;
        if (kind == TargetKind::app)
            target.bundleId = value;
        else
            target.host = value;
        target.pathPrefix = pathPrefix;
        target.addedAt = ++m_clock;
        queue.write([&](Connection &db) { Records::insert(target, db); });
    }

    Session addSession(const QString &id, std::optional<QString> goalId, double startedAt,
                       std::optional<double> endedAt)
    {
        Session session;
        session.id = id;
        session.goalId = std::move(goalId);
        session.startedAt = startedAt;
        session.endedAt = endedAt;
        session.plannedSeconds = 3600;
        if (endedAt)
            session.endReason = SessionEndReason::completed;
        queue.write([&](Connection &db) { Records::insert(session, db); });
        return session;
    }

    /** Stores runs of the given kinds and lengths back to back from the session's start. */
    void addRuns(const Session &session, std::initializer_list<std::pair<RunKind, qint64>> runs)
    {
        double cursor = session.startedAt;
        qint64 ordinal = 0;
        queue.write([&](Connection &db) {
            for (const auto &[kind, seconds] : runs) {
                FocusRun run;
                run.sessionId = session.id;
                run.goalId = session.goalId;
                run.kind = kind;
                run.startedAt = cursor;
                run.endedAt = cursor + double(seconds);
                run.seconds = seconds;
                run.ordinal = ordinal;
                run.offsetSeconds = qint64(cursor - session.startedAt);
                Records::insert(run, db);
                cursor = run.endedAt;
                ++ordinal;
            }
        });
    }

    ActivityInterval addInterval(double startedAt, std::optional<double> endedAt,
                                 ActivityState state = ActivityState::active,
                                 const QString &bundleId = QStringLiteral("org.gnome.Terminal"),
                                 std::optional<QString> host = std::nullopt,
                                 std::optional<QString> path = std::nullopt)
    {
        ActivityInterval interval;
        interval.startedAt = startedAt;
        interval.endedAt = endedAt;
        interval.state = state;
        if (state == ActivityState::active) {
            interval.bundleId = bundleId;
            interval.appName = bundleId;
            interval.host = std::move(host);
            interval.path = std::move(path);
            interval.isBrowser = interval.host.has_value();
        }
        queue.write([&](Connection &db) { Records::insert(interval, db); });
        return interval;
    }

    std::vector<DayRollup> dayRollups()
    {
        return queue.read([](Connection &db) {
            return Records::fetchAll<DayRollup>(db, QStringLiteral("SELECT * FROM day_rollup ORDER BY day, goal_id"));
        });
    }

    /** The category rows of one day as bucket -> seconds. */
    std::map<QString, qint64> buckets(const QString &day)
    {
        return queue.read([&](Connection &db) {
            std::map<QString, qint64> result;
            for (const CategoryDayRollup &row : Records::fetchAll<CategoryDayRollup>(
                     db, QStringLiteral("SELECT * FROM category_day_rollup WHERE day = ?"), {day}))
                result[row.bucket] = row.seconds;
            return result;
        });
    }

    qint64 count(const char *table)
    {
        return queue.read([&](Connection &db) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toLongLong();
        });
    }

private:
    double m_clock = 0;
};

} // namespace focuskit::testing
