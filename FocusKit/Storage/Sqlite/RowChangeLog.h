#pragma once

#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace focuskit {

/** Which rows of each table one connection changed, kept short: enough to answer "did a row with an
    id up to N change since then?" for whoever keeps rows in memory. Every inserted, updated or
    deleted row counts (also one rolled back later); a rollback counts as a change of every row. */
class RowChangeLog
{
public:
    /** A point in the log; a later `lowestRowIdSince` looks only at the changes after it. */
    [[nodiscard]] quint64 mark() const { return m_count; }

    /** Notes a change of `rowId` in `table`. */
    void noteRow(std::string_view table, qint64 rowId);
    /** Notes a rollback: every row of every table may be other than it was read. */
    void noteRollback();

    /** The lowest row id of `table` changed after `mark`, or none. Long ago it may name a lower id
        than the truth (the log forgets detail), never a higher one. */
    [[nodiscard]] std::optional<qint64> lowestRowIdSince(std::string_view table, quint64 mark) const;

private:
    struct Change
    {
        quint64 number;
        qint64 rowId;
    };
    struct Table
    {
        std::string name;
        // The changes that are the lowest row id of every change after them: the row ids grow
        // along the list, so the first change after a mark holds that mark's answer.
        std::vector<Change> lowest;
        // What was dropped from the front of `lowest`: its lowest row id, and the last change number.
        std::optional<qint64> forgottenRowId;
        quint64 forgottenThrough = 0;
    };

    Table &table(std::string_view name);

    quint64 m_count = 0;
    quint64 m_lastRollback = 0;
    std::vector<Table> m_tables;
};

} // namespace focuskit
