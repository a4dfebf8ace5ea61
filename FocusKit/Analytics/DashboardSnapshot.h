#pragma once

#include "FocusKit/Analytics/Advice.h"
#include "FocusKit/Analytics/Distribution.h"
#include "FocusKit/Analytics/SuggestedSessions.h"
#include "FocusKit/Analytics/WhatBreaksYou.h"
#include "FocusKit/Focus/Segment.h"
#include "FocusKit/Records/ActivityTotal.h"
#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/ScoreDay.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/PerformanceScore.h"
#include "FocusKit/Rollups/RangeQuery.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Stores/RunCache.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;
class IntervalCache;

/** Everything one dashboard refresh shows, built in one read for a range of days ending today.
    A plain value: it holds copies of every record and never refers back to the database. */
struct DashboardSnapshot
{
    /** The last 7, 30 or 90 calendar days, today included; stored as "7D", "30D", "90D". */
    enum class Range { week, month, quarter };

    /** One day of the current calendar week. */
    struct WallDay
    {
        QString day;
        /** The day's first instant. */
        double date = 0;
        bool isToday = false;
        /** The finished sessions that started that day, in order of start. */
        std::vector<Session> sessions;

        [[nodiscard]] qint64 focusedSeconds() const;

        friend bool operator==(const WallDay &, const WallDay &) = default;
    };

    /** One active goal in its current day or week (by its target period). */
    struct GoalProgress
    {
        Goal goal;
        qint64 focusedSeconds = 0;
        qint64 loggedSeconds = 0;
        /** Amounts logged with unit count in the period. */
        qint64 countProgress = 0;

        friend bool operator==(const GoalProgress &, const GoalProgress &) = default;
    };

    /** One recent finished session with its stored timeline. */
    struct Recent
    {
        Session session;
        /** None when the session has no goal or its goal was deleted. */
        std::optional<Goal> goal;
        std::vector<Segment> timeline;

        friend bool operator==(const Recent &, const Recent &) = default;
    };

    /** Tracked time of one category or goal bucket. */
    struct Slice
    {
        QString bucket;
        QString label;
        qint64 seconds = 0;
        /** The goal's colour for a goal bucket whose goal exists; none otherwise. */
        std::optional<QString> colorHex;

        friend bool operator==(const Slice &, const Slice &) = default;
    };

    struct Behaviour
    {
        /** Lengths of the focused runs that ended in drift. */
        std::optional<Distribution> hold;
        /** At most three, most frequent first. */
        std::vector<WhatBreaksYou::Thief> thieves;
        int totalBreaks = 0;
        /** The first minute (0-90) by which at most half of the sessions that lasted that long
            were still unbroken. */
        std::optional<int> medianBreakMinute;
        std::vector<Advice> advice;

        friend bool operator==(const Behaviour &, const Behaviour &) = default;
    };

    using Activity = ActivityTotal;

    double generatedAt = 0;
    Range range = Range::month;
    RangeQuery::Totals today;
    std::optional<Session> running;
    std::vector<WallDay> wall;
    /** The stored score days of the range, oldest first. */
    std::vector<ScoreDay> scores;
    /** None when today has no all-goals day rollup. */
    std::optional<PerformanceScore::Breakdown> todayBreakdown;
    std::vector<GoalProgress> goals;
    std::vector<Recent> recents;
    std::vector<Slice> slices;
    qint64 trackedSeconds = 0;
    Behaviour behaviour;
    std::vector<SuggestedSessions::Candidate> suggestions;
    std::vector<Activity> activities;

    [[nodiscard]] std::optional<ScoreDay> latestScore() const;
    /** The last score minus the first; none with fewer than two. */
    [[nodiscard]] std::optional<double> scoreChange() const;

    [[nodiscard]] static int days(Range range);

    /** Builds the whole snapshot for `range` ending at `now`, inside the caller's read. The first
        storage error is thrown; missing data is never an error. */
    [[nodiscard]] static DashboardSnapshot build(Range range, double now, const Calendar &calendar, Connection &db);
    /** What builds keep in memory between them for one connection: the activity behind the
        suggestions and the runs behind the behaviour block, each over the longest range. */
    struct Kept
    {
        // the suggestions look at the texts of the intervals outside sessions only
        IntervalCache activity{days(Range::quarter) * 86400.0, IntervalCache::Texts::onDemand};
        RunCache runs{days(Range::quarter) * 86400.0};
    };
    /** The same snapshot, with the activity and the runs read through `kept`. */
    [[nodiscard]] static DashboardSnapshot build(Range range, double now, const Calendar &calendar, Kept &kept,
                                                 Connection &db);
    /** The first instant of the range: the start of the day `days(range) - 1` calendar days before `now`. */
    [[nodiscard]] static double rangeStart(Range range, double now, const Calendar &calendar);

    // The loaders of the snapshot; each runs inside the caller's read and throws storage errors.

    /** Per app and website, over the finished sessions that started in [from, now], largest total first. */
    [[nodiscard]] static std::vector<Activity> loadActivities(double from, double now, Connection &db);
    /** The same, summed from the runs `runs` keeps. */
    [[nodiscard]] static std::vector<Activity> loadActivities(double from, double now, RunCache &runs, Connection &db);
    /** The seven days of the calendar week that contains `now`; a session belongs to the day it started. */
    [[nodiscard]] static std::vector<WallDay> loadWall(double now, const Calendar &calendar, Connection &db);
    /** One row per active goal, in display order. */
    [[nodiscard]] static std::vector<GoalProgress> loadGoalProgress(double now, const Calendar &calendar, Connection &db);
    [[nodiscard]] static GoalProgress goalProgress(const Goal &goal, const Calendar &calendar, double now, Connection &db);
    /** The finished sessions among the `limit` newest, newest first; so a running session among
        them leaves one place empty. */
    [[nodiscard]] static std::vector<Recent> loadRecents(qint64 limit, const std::vector<Goal> &goals, Connection &db);
    /** From the focus runs that started in [from, now), read through `runs`. */
    [[nodiscard]] static Behaviour loadBehaviour(double from, double now, const Calendar &calendar, RunCache &runs,
                                                 Connection &db);

    friend bool operator==(const DashboardSnapshot &, const DashboardSnapshot &) = default;
};

template<>
struct EnumCases<DashboardSnapshot::Range>
{
    static constexpr std::array cases{
        std::pair{DashboardSnapshot::Range::week, "7D"},
        std::pair{DashboardSnapshot::Range::month, "30D"},
        std::pair{DashboardSnapshot::Range::quarter, "90D"},
    };
};

} // namespace focuskit
