#pragma once

#include "FocusKit/Records/ScoreDay.h"
#include "FocusKit/Rollups/ScoreParameters.h"

#include <vector>

namespace focuskit {

class Calendar;
class Connection;

/** Recomputes the whole score table from the all-goals day rollups. */
namespace ScoreBuilder {

/** Replaces the score table with one row per calendar day from the day of the first finished
    session through the day of `now` (days without sessions score no points), and returns the rows
    stored. Without a finished session, or when `now` lies before that day, the table is emptied.
    Runs inside the caller's write; throws the access layer's errors. */
std::vector<ScoreDay> rebuild(double now, const Calendar &calendar, const ScoreParameters &parameters, Connection &db);

} // namespace ScoreBuilder
} // namespace focuskit
