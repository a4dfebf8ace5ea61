#pragma once

#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Storage/Sqlite/ChangeWatch.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

namespace focuskit {

class Connection;

/** The focused, drift and idle runs that start from some instant on, kept in memory between reads of
    one connection, grouped by session as `FocusRunStore::runs` reads them. A read fetches only the
    runs stored since the last one (new rows get higher ids), and everything again when a kept row
    changed (the connection's change log), another connection wrote to the file, or a read reaches
    further back than the kept runs, or more than `keepSeconds` after their start. What it answers is
    exactly what `FocusRunStore::runs` would read at that moment. Use one cache with one connection
    only, inside that connection's reads and writes. */
class RunCache
{
public:
    explicit RunCache(double keepSeconds = 0);

    /** `FocusRunStore::runs(start, end, db)` from the cache: the kept runs themselves when all of
        them start in the window (valid until the next call), else `inWindow` filled with those that
        do. Throws DatabaseError, and DecodingError for a row that does not decode; the next read then
        reads everything again. */
    [[nodiscard]] const std::map<QString, std::vector<FocusRun>> &
    runs(double start, double end, Connection &db, std::map<QString, std::vector<FocusRun>> &inWindow);

    /** Every run kept after a refresh for `start`: each of the three kinds that starts at keptFrom()
        or later (so at `start` or earlier), with no end, grouped as `runs` groups them. Valid until
        the next call. Throws as `runs`. */
    [[nodiscard]] const std::map<QString, std::vector<FocusRun>> &kept(double start, Connection &db);

    /** The earliest start of the runs kept: at most `keepSeconds` before the last read's start, so
        a window that only moves forward does not keep every run it ever saw. */
    [[nodiscard]] double keptFrom() const { return m_from; }

private:
    void refresh(double start, Connection &db);

    double m_keepSeconds;
    ChangeWatch m_watch;
    // Every run of the three kinds that starts at m_from or later, and the table's highest id then:
    // a change log naming only higher ids means rows were added, nothing kept changed.
    double m_from = 0;
    qint64 m_highestId = 0;
    std::map<QString, std::vector<FocusRun>> m_bySession;
};

} // namespace focuskit
