#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace focuskit {

/** The closed intervals that start in one day bucket as one stored value (column `intervals` of
    table `interval_day`): the distinct state, browser flag and texts of the day once, then each
    interval with its id as a difference from the previous one, its two instants as the eight bytes
    of their doubles and the index of its state and texts. The bytes are part of the file format. */
namespace IntervalDay {

inline constexpr double secondsPerDay = 86400;
/** How many buckets before the current one get a value: the longest view reads 90 calendar days,
    whose first starts up to a day before its bucket does (zones lie up to 14 hours from UTC). Older
    buckets get none, so a long retention costs no more to migrate or to keep each day. */
inline constexpr qint64 storedDays = 92;

/** The bucket of an instant: the whole number `day` with day * 86400 <= at < (day + 1) * 86400, by
    exact comparison, so that it agrees with SQL's comparisons of the instants; none for an instant
    that is not finite or too far from 1970 for that. */
[[nodiscard]] std::optional<qint64> dayOf(double at);

/** The state, browser flag and texts an interval shows; the texts are UTF-8, in place in the value. */
struct Shown
{
    ActivityState state = ActivityState::active;
    bool isBrowser = false;
    // bundle id, app name, host, path
    std::array<std::optional<std::string_view>, 4> texts;
};

struct Interval
{
    qint64 id = 0;
    double startedAt = 0;
    double endedAt = 0;
    quint32 shown = 0; // index into the decoded Shown
};

/** The value of the intervals, every one of them stored (its id set) and closed. */
[[nodiscard]] QByteArray encode(std::span<const ActivityInterval> intervals);

/** Replaces `shown` and `intervals` with what `bytes` holds, in the order encoded; the texts point
    into `bytes`. Throws DecodingError for a value cut short, with bytes left over, or holding a
    state or an index that names nothing; the two may then hold part of it. Never reads outside
    `bytes`. */
void decode(std::string_view bytes, std::vector<Shown> &shown, std::vector<Interval> &intervals);

} // namespace IntervalDay
} // namespace focuskit
