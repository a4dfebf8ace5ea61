#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace focuskit {

class Calendar;
class Connection;

/** Deletes the raw activity of old days once their active time lives on in the category rollup.
    The day of an interval is the day its end falls on; open intervals belong to no day and stay. */
namespace RetentionPruner {

struct Report
{
    qint64 intervalsDeleted = 0;
    /** Days whose closed intervals were deleted, ascending. */
    std::vector<QString> daysPruned;
    /** The day at which pruning stopped because its active time has no category rollup yet. */
    std::optional<QString> blockedOn;

    static const Report empty;

    friend bool operator==(const Report &, const Report &) = default;
};

inline const Report Report::empty{};

/** Deletes, oldest day first, the closed intervals of every day before the day of `cutoff`, and
    stops at the first day that has no category rows but has active time that would count in them
    (an interval that rounds to 0 s there does not). Runs inside the caller's write; throws the
    access layer's errors. */
Report prune(double cutoff, const Calendar &calendar, Connection &db);

/** `prune`, but of the `maxDays` oldest days at most, adding to `report`: a long prune then runs as
    several short writes. True when the limit was reached and days may be left; false once pruning
    ran to the end or stopped at a blocking day. */
bool pruneOldestDays(double cutoff, const Calendar &calendar, int maxDays, Report &report, Connection &db);

} // namespace RetentionPruner
} // namespace focuskit
