#include "FocusKit/Analytics/WindowIntervals.h"

#include "FocusKit/Analytics/RowReader.h"

namespace focuskit::WindowIntervals {

namespace {

// Ordered by the index alone: adding "id" to the ORDER BY made SQLite sort every row in a temporary
// b-tree, which cost more than the rest of the read.
const char *const sql = "SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser "
                        "FROM activity_interval WHERE started_at < ? AND (ended_at IS NULL OR ended_at > ?) "
                        "ORDER BY started_at";

enum Column { id, startedAt, endedAt, state, bundleId, appName, host, path, isBrowser };

} // namespace

void visit(double from, double to, Connection &db, const std::function<bool(ActivityInterval &)> &keep,
           const std::function<void(ActivityInterval &&)> &visit)
{
    RowReader rows(db, sql, {to, from});
    while (rows.next()) {
        ActivityInterval interval;
        interval.id = rows.integer(Column::id);
        interval.startedAt = rows.real(Column::startedAt);
        if (!rows.isNull(Column::endedAt))
            interval.endedAt = rows.real(Column::endedAt);
        interval.state = rows.enumeration<ActivityState>(Column::state);
        if (!keep(interval))
            continue;
        interval.bundleId = rows.optionalText(Column::bundleId);
        interval.appName = rows.optionalText(Column::appName);
        interval.host = rows.optionalText(Column::host);
        interval.path = rows.optionalText(Column::path);
        interval.isBrowser = rows.integer(Column::isBrowser) != 0;
        visit(std::move(interval));
    }
}

} // namespace focuskit::WindowIntervals
