#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Storage/Mappings/IntervalDay.h"
#include "FocusKit/Storage/Sqlite/ChangeWatch.h"

#include <QtGlobal>

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace focuskit {

class Connection;
class Statement;

/** The activity intervals from some instant on, kept in memory between reads of one connection:
    a read fetches only the rows newer than those it keeps (the open interval and what followed),
    nothing while the table is untouched, and everything again when a kept row changed (the
    connection's change log), another connection wrote to the file, or a read reaches further back
    than the kept rows. What it answers is exactly what `IntervalStore::overlapping` would read at
    that moment. Reading everything takes the rows of a past day bucket that lies wholly in the
    window from its stored value (`interval_day`) when it has one.

    Each row is kept as its instants, id and an index into the distinct texts, states and browser
    flags seen, so equal texts are decoded and stored once. A cache made with `Texts::onDemand`
    reads only the instants and ids of the rows, and the rest of a row when `resolve` asks for it:
    for a caller that looks at the texts of a few rows only; the rows of a read of everything may
    come resolved. Use one cache with one connection
    only, inside that connection's reads and writes. */
class IntervalCache
{
public:
    /** Whether a refresh reads each row's state, texts and browser flag, or only `resolve` does. */
    enum class Texts { read, onDemand };
    /** An entry's `shown` before `resolve` read it (Texts::onDemand only). */
    static constexpr quint32 unresolved = 0xFFFFFFFF;

    /** One kept interval; `shown` indexes `shown()`, or is `unresolved`. */
    struct Entry
    {
        double startedAt = 0;
        std::optional<double> endedAt;
        qint64 id = 0;
        quint32 shown = 0;
    };

    /** A stretch of time, [start, end). */
    struct Stretch
    {
        double start = 0;
        double end = 0;
    };

    /** A later refresh whose `from` lies up to `keepSeconds` after the earliest kept one keeps the
        rows before it, so windows that move back and forth within that span read nothing again. */
    explicit IntervalCache(double keepSeconds = 0, Texts texts = Texts::read);

    /** Brings the kept rows up to date for windows that start at `from` or later. Throws
        DatabaseError, and DecodingError for a row that does not decode; the next refresh then reads
        everything again. */
    void refresh(double from, Connection &db);
    /** The same, except that the rows that start inside `hidden` (and at `from` or later) may be
        left unread: a caller that drops every interval that shares a moment with a stretch, as the
        suggestions drop those that touch a finished session, needs none of them. Kept in mind: a
        later refresh reads the rows of a stretch left unread that its `hidden` no longer covers,
        and every refresh reads the rows that start before `from` and end in the stretch from
        `from` to the first hidden one (none when `from` is hidden). Texts::onDemand only; the rows
        read this way may come resolved. Throws as `refresh`. */
    void refresh(double from, std::vector<Stretch> hidden, Connection &db);

    [[nodiscard]] Texts texts() const { return m_texts; }
    /** The kept intervals, by start, then id: every interval that overlaps the last refresh's `from`
        onwards except those it was allowed to leave out, and perhaps some that ended earlier
        (filter by the window). */
    [[nodiscard]] const std::vector<Entry> &entries() const { return m_entries; }
    /** The state, texts and browser flag of an entry (its id and instants are not set). */
    [[nodiscard]] const ActivityInterval &shown(quint32 index) const { return m_shown[index]; }
    [[nodiscard]] std::size_t shownCount() const { return m_shown.size(); }
    /** Gives the entries at `indexes` (into entries(), after the last refresh) that are unresolved
        their `shown`, in a read of their rows. Throws DatabaseError, DecodingError for a row that
        does not decode and RecordNotFound for a row gone since the refresh; the next refresh then
        reads everything again. */
    void resolve(std::vector<std::size_t> indexes, Connection &db);

    /** `IntervalStore::overlapping(from, to, db)` from the cache after a refresh for `from`: the same
        intervals in the same order. The span lives until the next call. Throws as `refresh`.
        Texts::read only, as keptOverlapping. */
    [[nodiscard]] std::span<const ActivityInterval> overlapping(double from, double to, Connection &db);
    /** The same intervals from the kept rows alone, without a read (so outside any transaction),
        when they are current by `dataVersion` (ChangeWatch::isCurrent) and reach back to `from`;
        none when a read is needed. */
    [[nodiscard]] std::optional<std::span<const ActivityInterval>> keptOverlapping(double from, double to,
                                                                                   const Connection &db,
                                                                                   qint64 dataVersion);

private:
    /** Drops the closed rows that ended more than `m_keepSeconds` before `from`. */
    void forgetBefore(double from);
    std::span<const ActivityInterval> window(double from, double to);
    void readAll(double from, Connection &db);
    void readAll(double from, const std::vector<Stretch> &hidden, Connection &db);
    /** Sets m_settledThrough to just below the first open row. */
    void settleBeforeFirstOpen(Connection &db);
    /** Keeps the settled rows that start at `from` or later outside `hidden` (joined), whole: from
        the stored day buckets' values where there are some, else from the rows. */
    void readStartingFrom(double from, const std::vector<Stretch> &hidden, Connection &db);
    /** readStarting over the parts of [start, end) outside `hidden` (joined). */
    void readUnhidden(double start, double end, const std::vector<Stretch> &hidden, Connection &db);
    /** Keeps the settled intervals of the decoded day that start outside `hidden` (joined). */
    void keepDay(const std::vector<Stretch> &hidden);
    /** Reads, whole, the settled rows that start in [start, end). */
    void readStarting(double start, double end, Connection &db);
    /** Adds the instants of the settled rows `rows` gives that are not kept yet, as unresolved. */
    void addMissing(Statement &rows);
    void readNewer(Connection &db);
    /** Keeps what `rows` (after the settled ones) bring and settles what no longer changes. */
    void settle(Statement &rows);
    quint32 shownOf(Statement &row);
    quint32 shownOf(const IntervalDay::Shown &stored);
    /** Keeps `shown` under m_key. */
    quint32 added(ActivityInterval shown);

    double m_keepSeconds;
    Texts m_texts;
    ChangeWatch m_watch;
    // The kept rows overlap [m_from, ...). Those with ids up to m_settledThrough are closed and are
    // read again only when the change log names one of them; the others are read on every refresh.
    double m_from = 0;
    qint64 m_settledThrough = 0;
    std::vector<Entry> m_entries;
    // Stretches, at m_from or later, whose settled rows were not read: every row that starts in
    // one touches a finished session as long as the stretch stays hidden.
    std::vector<Stretch> m_unread;
    // Whether every row that overlaps [m_from, ...) is kept (a plain refresh) or only those the
    // hidden stretches leave (then rows that start before m_from are read as `from` asks).
    bool m_complete = false;
    // The last read of the rows that start before a refresh's `from` and end after it, up to
    // m_reachedThrough; while `from` stays, a read up to a bound no later gives nothing new.
    double m_reachedFrom = 0;
    double m_reachedThrough = -1;
    std::vector<ActivityInterval> m_shown;
    std::unordered_map<std::string, quint32> m_shownByKey;
    std::string m_key;
    std::vector<ActivityInterval> m_window;
    // One decoded day value at a time, and where its distinct state and texts are kept in m_shown.
    std::vector<IntervalDay::Shown> m_dayShown;
    std::vector<IntervalDay::Interval> m_dayIntervals;
    std::vector<quint32> m_dayShownIndexes;
};

} // namespace focuskit
