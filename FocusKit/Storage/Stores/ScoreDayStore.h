#pragma once

#include "FocusKit/Records/ScoreDay.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** The daily performance score (table `score_day`). Day ranges are closed. Operations run inside
    the caller's read or write and pass the database's errors on unchanged. */
namespace ScoreDayStore {

/** Deletes every row, then inserts the list in order; two entries for one day fail the write. */
void replaceAll(const std::vector<ScoreDay> &days, Connection &db);
std::vector<ScoreDay> range(const QString &first, const QString &last, Connection &db);
/** The row with the greatest day key, or none. */
std::optional<ScoreDay> latest(Connection &db);
std::optional<ScoreDay> scoreDay(const QString &day, Connection &db);

} // namespace ScoreDayStore
} // namespace focuskit
