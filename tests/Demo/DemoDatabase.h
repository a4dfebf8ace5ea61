#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"

#include <QDate>
#include <QString>

namespace quillmark::demo {

/** The moment the demo history leads up to, and the calendar it is laid out in: fixed, so every
    screenshot shows the same days. A Wednesday afternoon in Berlin. */
double demoNow();
focuskit::Calendar demoCalendar();

/** The Saturday of the week before last, counted from `today`: its afternoon holds
    demoBusyDaySessions short sessions, more than the cargo ship carries. */
QDate demoBusyDay(QDate today);
inline constexpr int demoBusyDaySessions = 25;

/**
 * Writes a believable history into the database at `location` (created, or replaced when it
 * exists) through the facade, as the application itself would have: four goals with their work
 * lists, a default work list, 90 days of finished sessions (one afternoon crowded, see
 * demoBusyDay) ended in time order, with their activity (focus, drift to other apps and sites, idle
 * time) and some unlogged work between them, a session that is still running at `now`, and the
 * day's maintenance run at `now`, so the scores reach today. The same seed gives the same
 * database. Throws what the facade throws.
 */
void writeDemoDatabase(const focuskit::DatabaseLocation &location, double now = demoNow(),
                       const focuskit::Calendar &calendar = demoCalendar(), unsigned seed = 7);

} // namespace quillmark::demo
