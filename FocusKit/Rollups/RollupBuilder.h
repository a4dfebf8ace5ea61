#pragma once

#include <QString>

#include <vector>

namespace focuskit {

class Calendar;
class Connection;

/** Rebuilds the day rollups from the finished sessions and their stored focus runs. Both operations
    run inside the caller's write (a day is never left half rebuilt) and throw the access layer's errors. */
namespace RollupBuilder {

/** Replaces the rows of one day: the all-goals row and one row per goal, from the finished sessions
    that started in the day's window (a session past midnight counts wholly on its start day). A day
    without finished sessions ends with no rows. A key that names no day changes nothing. */
void rebuild(const QString &dayKey, const Calendar &calendar, Connection &db);

/** Rebuilds every day that has a finished session or stored rows; returns those day keys, ascending.
    A day that has rows but no finished session any more loses its rows. */
std::vector<QString> rebuildAll(const Calendar &calendar, Connection &db);

} // namespace RollupBuilder
} // namespace focuskit
