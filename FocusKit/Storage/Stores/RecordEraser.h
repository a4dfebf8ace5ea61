#pragma once

namespace focuskit {

class Connection;

/** Erasing every record the user made or that tracking wrote, and shrinking the file afterwards.
    The default work list and the migrations' bookkeeping stay. Errors pass on unchanged. */
namespace RecordEraser {

/** Deletes the rows of every erased table, children before parents, whole tables at once; runs
    inside the caller's transaction (with foreign keys off, the tables with keys go at once too). */
void eraseRecords(Connection &db);
/** Whether any record the erase would delete is there (the bundled category rules it puts back
    do not count). */
[[nodiscard]] bool holdsRecords(Connection &db);
/** Rebuilds the file and empties the write-ahead log, so erased rows cannot be read back from
    free pages or old log frames. Must run outside a transaction. */
void compact(Connection &db);

} // namespace RecordEraser
} // namespace focuskit
