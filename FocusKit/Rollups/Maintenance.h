#pragma once

#include "FocusKit/Rollups/RetentionPruner.h"

namespace focuskit {

class Calendar;
class Connection;

/// The daily maintenance: complete the category rollups of past days, then prune old raw activity.
/// Day rollups and scores are built from sessions and are not touched. Every operation runs inside
/// the caller's one write, so a failure rolls back the backfill and every deletion together.
namespace Maintenance {

/// Backfills, then prunes the intervals of days before the same wall-clock time `retentionDays`
/// calendar days before `now`. A retention of 0 or less prunes nothing and gives the empty report.
RetentionPruner::Report run(int retentionDays, double now, const Calendar &calendar, Connection &db);

/// Rebuilds the category rollup of every day before today that a closed interval overlaps and that
/// has no rows yet, so the part of an interval before midnight is rolled up before the interval can
/// be pruned. Days that have rows are left as they are.
void backfillCategoryRollups(double now, const Calendar &calendar, Connection &db);

} // namespace Maintenance
} // namespace focuskit
