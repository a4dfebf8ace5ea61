#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/TargetRule.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace focuskit {

struct Calendar;
class Connection;
class IntervalCache;

/** Stretches of recorded activity that lay outside every session and were spent in the apps and
    websites of one goal: work the user may want to log as a session after the fact. */
namespace SuggestedSessions {

struct Parameters
{
    /** A stretch needs at least this many matched seconds. */
    qint64 minimumSeconds = 1200;
    /** Matched seconds over all seconds of the stretch must reach this share. */
    double minimumMatchShare = 0.7;
    /** The longest distance from the end of the last matched interval that still continues a stretch. */
    double maximumGapSeconds = 300;

    static const Parameters standard;

    friend bool operator==(const Parameters &, const Parameters &) = default;
};

inline const Parameters Parameters::standard{};

/** One app or website seen in a stretch. */
struct Destination
{
    std::optional<QString> bundleId;
    std::optional<QString> host;
    QString label;

    friend bool operator==(const Destination &, const Destination &) = default;
};

struct Candidate
{
    QString goalId;
    /** Start of the first and end of the last matched interval. */
    double startedAt = 0;
    double endedAt = 0;
    qint64 matchedSeconds = 0;
    /** Every label of the matched intervals once, most matched seconds first. */
    std::vector<QString> labels;
    /** One per label, in the order of `labels`. */
    std::vector<Destination> destinations;

    /** The goal id, "|", and the start as the shortest decimal that reads back as the same number
        (with ".0" when whole). */
    [[nodiscard]] QString id() const;

    friend bool operator==(const Candidate &, const Candidate &) = default;
};

/** The candidates of every active goal with work targets over [from, to], earliest first (goals in
    their display order for equal starts). An interval that shares even a moment with a session,
    finished or running, is left out whole. Runs inside the caller's read; throws storage errors. */
[[nodiscard]] std::vector<Candidate> candidates(double from, double to, const Parameters &parameters, Connection &db);
/** The same candidates, with the activity read through `activity`, which keeps it between calls:
    a dashboard refreshed again reads only the intervals written since. */
[[nodiscard]] std::vector<Candidate> candidates(double from, double to, const Parameters &parameters,
                                                IntervalCache &activity, Connection &db);

/** One goal's stretches over intervals that lie outside every session, in time order. Only active
    intervals that match the rules count as matched; other time within the gap lowers the share. */
[[nodiscard]] std::vector<Candidate> scan(std::vector<ActivityInterval> intervals, const QString &goalId,
                                          std::span<const TargetRule> rules, const Parameters &parameters);

/** Stores the candidate as a finished session of its goal, measured against the goal's current
    work list with `grace`, with its runs, the rollups of its start day and the score table through
    `now`. Returns the session as first inserted (no end, no summary). Throws SuggestionError, and
    stores nothing, when the candidate's span overlaps a stored session (a second accept, or a stale
    candidate); throws storage errors. Runs inside the caller's write. */
Session accept(const Candidate &candidate, const std::optional<QString> &title, const Calendar &calendar, double grace,
               double now, Connection &db);

} // namespace SuggestedSessions
} // namespace focuskit
