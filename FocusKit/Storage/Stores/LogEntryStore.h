#pragma once

#include <QString>

namespace focuskit {

class Connection;

/** Amounts logged against goals (table `log_entry`). Operations run inside the caller's read or
    write and pass the database's errors on unchanged. */
namespace LogEntryStore {

/** The sum of the goal's entries counted in the unit `count` whose instant is in [start, end);
    0 without any. */
[[nodiscard]] qint64 countLogged(const QString &goalId, double start, double end, Connection &db);

} // namespace LogEntryStore
} // namespace focuskit
