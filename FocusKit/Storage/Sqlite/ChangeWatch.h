#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace focuskit {

class Connection;

/**
 * What a cache of rows read on one connection checks before it answers: whether it holds a
 * complete read, whether another connection wrote to the file, and which rows of its tables this
 * connection changed (or rolled back) since that read.
 *
 * Take a `Look` before reading, `unsettle` before the rows are touched, `settle` with the same look
 * once the read went through: a read that throws leaves the watch unsettled, so the next look
 * asks for everything again, and a change made while reading is seen by the next look.
 */
class ChangeWatch
{
public:
    class Look
    {
    public:
        /** Nothing complete is kept, or another connection wrote to the file: read everything. */
        [[nodiscard]] bool everything() const { return m_everything; }
        /** The lowest row id of `table` (a `RecordMapping<T>::table`) this connection changed since the
            last settle; none when no row changed. */
        [[nodiscard]] std::optional<qint64> lowestChanged(std::string_view table) const;

    private:
        friend class ChangeWatch;
        const Connection *m_db = nullptr;
        quint64 m_mark = 0;
        quint64 m_since = 0;
        qint64 m_dataVersion = 0;
        bool m_everything = true;
    };

    [[nodiscard]] Look look(Connection &db) const;
    /** Whether the rows of the last settled read are still what a read now would give, without
        reading: `dataVersion` is `Connection::dataVersion()` taken outside any transaction, and this
        connection changed no row of `tables` since. */
    [[nodiscard]] bool isCurrent(const Connection &db, qint64 dataVersion,
                                 std::initializer_list<std::string_view> tables) const;
    /** The kept rows are being replaced: until the next `settle` they count as not read. */
    void unsettle() { m_settled = false; }
    /** The read that began with `look` went through. */
    void settle(const Look &look);

private:
    bool m_settled = false;
    quint64 m_mark = 0;
    qint64 m_dataVersion = 0;
};

} // namespace focuskit
