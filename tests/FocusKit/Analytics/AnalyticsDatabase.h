#pragma once

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Mappings/CategoryDayRollupMapping.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Storage/Mappings/DayRollupMapping.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Mappings/GoalMapping.h"
#include "FocusKit/Storage/Mappings/LogEntryMapping.h"
#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace focuskit::testing {

/** An in-memory database on a fixed clock and a Berlin calendar whose weeks start on Monday,
    with helpers that store records as a test lays them out. */
class AnalyticsDatabase : public ::testing::Test
{
protected:
    static inline const QTimeZone berlin{"Europe/Berlin"};

    double now = at(QDate(2024, 3, 13), 15, 0); // a Wednesday afternoon
    Calendar calendar{berlin, Qt::Monday};
    AppDatabase database{DatabaseLocation::inMemory(), [this] { return now; }};

    static double at(QDate date, int hour, int minute = 0, int second = 0)
    {
        return double(QDateTime(date, QTime(hour, minute, second), berlin).toSecsSinceEpoch());
    }

    template<typename T>
    T store(T record)
    {
        database.write([&](Connection &db) { Records::insert(record, db); });
        return record;
    }

    Goal goal(const QString &id, GoalState state = GoalState::active, std::optional<TargetPeriod> period = std::nullopt,
              qint64 sortOrder = 1)
    {
        Goal goal;
        goal.id = id;
        goal.name = QStringLiteral("Goal ") + id;
        goal.colorHex = QStringLiteral("#4CD676");
        goal.targetPeriod = period;
        goal.state = state;
        goal.sortOrder = sortOrder;
        goal.createdAt = 1'600'000'000;
        return store(goal);
    }

    WorkTarget appTarget(const QString &goalId, const QString &bundleId)
    {
        return store(WorkTarget{goalId + QStringLiteral("-") + bundleId, goalId, TargetKind::app, bundleId,
                                std::nullopt, std::nullopt, 1'600'000'000});
    }

    WorkTarget siteTarget(const QString &goalId, const QString &host)
    {
        return store(WorkTarget{goalId + QStringLiteral("-") + host, goalId, TargetKind::site, std::nullopt, host,
                                std::nullopt, 1'600'000'000});
    }

    /** A finished (or, without `end`, running) session with optional summary. */
    Session session(const QString &id, double start, std::optional<double> end, std::optional<QString> goalId = std::nullopt,
                    qint64 plannedSeconds = 1800)
    {
        Session session;
        session.id = id;
        session.goalId = std::move(goalId);
        session.startedAt = start;
        session.endedAt = end;
        session.plannedSeconds = plannedSeconds;
        if (end) {
            session.endReason = SessionEndReason::completed;
            session.focusedSeconds = qint64(*end - start);
            session.driftSeconds = session.idleSeconds = session.interruptions = 0;
            session.longestFocusSeconds = qint64(*end - start);
        }
        return store(session);
    }

    ActivityInterval interval(double start, std::optional<double> end, std::optional<QString> bundleId,
                              std::optional<QString> host = std::nullopt, ActivityState state = ActivityState::active,
                              std::optional<QString> appName = std::nullopt, bool isBrowser = false)
    {
        ActivityInterval interval;
        interval.startedAt = start;
        interval.endedAt = end;
        interval.state = state;
        interval.bundleId = std::move(bundleId);
        interval.appName = std::move(appName);
        interval.host = std::move(host);
        interval.isBrowser = isBrowser || interval.host.has_value();
        return store(interval);
    }
};

} // namespace focuskit::testing
