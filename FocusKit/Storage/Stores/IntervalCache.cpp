#include "FocusKit/Storage/Stores/IntervalCache.h"

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Mappings/IntervalDay.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace focuskit {

namespace {

enum Column { id, startedAt, endedAt, state, bundleId, appName, host, path, isBrowser };

// The rows written since the last read: new rows get higher ids.
const QString newerSql = QStringLiteral("SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser\n"
                                        "FROM activity_interval WHERE id > ?");
// The same read of the instants alone, for Texts::onDemand.
const QString newerInstantsSql = QStringLiteral("SELECT id, started_at, ended_at FROM activity_interval WHERE id > ?");
// The rows that start in a stretch, whole, from
// the (started_at, ended_at, ...) index that holds every column, in start order. The rows above
// the settled ones are left out by the reader: a bound on the id in SQL reads each entry's id twice.
const QString startingSql = QStringLiteral("SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser\n"
                                           "FROM activity_interval WHERE started_at >= ? AND started_at < ?");
// The instants of the settled rows that start in a stretch left unread.
const QString startingInstantsSql = QStringLiteral("SELECT id, started_at, ended_at FROM activity_interval\n"
                                                   "WHERE started_at >= ? AND started_at < ? AND +id <= ?");
// The rows that start before `from` and end after it, up to a bound, from the end index alone;
// the unary "+" keeps the walk on the end index, which the bound limits.
const QString reachingSql = QStringLiteral("SELECT id, started_at, ended_at FROM activity_interval\n"
                                           "WHERE ended_at > ?1 AND ended_at <= ?2 AND +started_at < ?1");
const QString reachingOnSql = QStringLiteral("SELECT id, started_at, ended_at FROM activity_interval\n"
                                             "WHERE ended_at > ?1 AND +started_at < ?1");
// The lowest id of the open rows: those at and after it are read on every refresh.
const QString firstOpenSql = QStringLiteral("SELECT MIN(id) FROM activity_interval WHERE ended_at IS NULL");

// The whole rows that start before `from` and end after it, for a plain refresh that reads the rows
// from `from` on by their start.
const QString reachingWholeSql = QStringLiteral("SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser\n"
                                                "FROM activity_interval WHERE ended_at > ?1 AND +started_at < ?1");
// The stored day buckets, each holding every row that starts in it (see IntervalDay).
const QString daysSql = QStringLiteral("SELECT day, intervals FROM interval_day WHERE day >= ?");

// The rest of the rows of an id range, for resolve.
const QString rangeSql = QStringLiteral("SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser\n"
                                        "FROM activity_interval WHERE id >= ? AND id <= ?");

void appendText(std::string &key, const std::optional<std::string_view> &text)
{
    if (!text) {
        key += '\0';
        return;
    }
    const auto size = quint32(text->size());
    key += '\1';
    key.append(reinterpret_cast<const char *>(&size), sizeof size);
    key.append(*text);
}

bool isBefore(const IntervalCache::Entry &a, const IntervalCache::Entry &b)
{
    return a.startedAt != b.startedAt ? a.startedAt < b.startedAt : a.id < b.id;
}

/** The stretches from `from` on, in order, overlapping and touching ones joined. */
std::vector<IntervalCache::Stretch> joined(std::vector<IntervalCache::Stretch> stretches, double from)
{
    std::erase_if(stretches, [&](const IntervalCache::Stretch &stretch) { return !(stretch.end > std::max(stretch.start, from)); });
    std::sort(stretches.begin(), stretches.end(),
              [](const IntervalCache::Stretch &a, const IntervalCache::Stretch &b) { return a.start < b.start; });
    std::vector<IntervalCache::Stretch> result;
    for (IntervalCache::Stretch stretch : stretches) {
        stretch.start = std::max(stretch.start, from);
        if (!result.empty() && stretch.start <= result.back().end)
            result.back().end = std::max(result.back().end, stretch.end);
        else
            result.push_back(stretch);
    }
    return result;
}

/** Whether [start, end) lies inside one of the joined stretches. */
bool isCovered(const std::vector<IntervalCache::Stretch> &joined, double start, double end)
{
    const auto after = std::upper_bound(joined.begin(), joined.end(), start,
                                        [](double at, const IntervalCache::Stretch &stretch) { return at < stretch.start; });
    return after != joined.begin() && std::prev(after)->end >= end;
}

/** The id and instants of the row `row` is on; its `shown` is left unset. */
IntervalCache::Entry instantsOf(Statement &row)
{
    IntervalCache::Entry entry;
    entry.id = row.integer(Column::id);
    entry.startedAt = row.real(Column::startedAt);
    entry.endedAt = row.optionalReal(Column::endedAt);
    return entry;
}

qint64 highestId(Connection &db)
{
    StatementCache::Lease lastId = db.cached(QStringLiteral("SELECT MAX(id) FROM activity_interval"));
    lastId->step();
    return lastId->isNull(0) ? 0 : lastId->integer(0);
}

} // namespace

IntervalCache::IntervalCache(double keepSeconds, Texts texts)
    : m_keepSeconds(keepSeconds)
    , m_texts(texts)
{
}

void IntervalCache::refresh(double from, Connection &db)
{
    const ChangeWatch::Look look = m_watch.look(db);
    const std::optional<qint64> changed = look.lowestChanged(RecordMapping<ActivityInterval>::table);
    const bool stale =
        look.everything() || !m_complete || from < m_from || (changed && *changed <= m_settledThrough);
    m_watch.unsettle();
    if (stale) {
        readAll(from, db);
    } else {
        forgetBefore(from);
        // Untouched since the last read: the open row and those after it are as they were read.
        if (changed)
            readNewer(db);
    }
    m_watch.settle(look);
}

void IntervalCache::refresh(double from, std::vector<Stretch> hidden, Connection &db)
{
    Q_ASSERT(m_texts == Texts::onDemand);
    hidden = joined(std::move(hidden), from);
    const ChangeWatch::Look look = m_watch.look(db);
    const std::optional<qint64> changed = look.lowestChanged(RecordMapping<ActivityInterval>::table);
    const bool stale = look.everything() || from < m_from || (changed && *changed <= m_settledThrough);
    m_watch.unsettle();
    if (stale) {
        readAll(from, hidden, db);
    } else {
        forgetBefore(from);
        if (changed)
            readNewer(db);
        // A stretch left unread whose rows may count now: a session ended earlier or went away.
        std::vector<Stretch> shown;
        std::erase_if(m_unread, [&](const Stretch &unread) {
            if (unread.end <= from)
                return true; // only rows that reach past `from` count, read below
            if (isCovered(hidden, std::max(unread.start, from), unread.end))
                return false;
            shown.push_back(unread);
            return true;
        });
        for (const Stretch &stretch : shown) {
            StatementCache::Lease rows = db.cached(startingInstantsSql);
            rows->bind({stretch.start, stretch.end, QVariant::fromValue<qlonglong>(m_settledThrough)});
            addMissing(*rows);
        }
    }
    // The rows that start before `from` (before the first read, or in a stretch left unread) and
    // reach past it count only up to the first hidden stretch: one that reaches into it touches it.
    if (!m_complete && (hidden.empty() || hidden.front().start > from)) {
        const double through = hidden.empty() ? INFINITY : hidden.front().start;
        if (from != m_reachedFrom || through > m_reachedThrough) {
            StatementCache::Lease rows = db.cached(hidden.empty() ? reachingOnSql : reachingSql);
            if (hidden.empty())
                rows->bind({from});
            else
                rows->bind({from, through});
            addMissing(*rows);
            m_reachedFrom = from;
            m_reachedThrough = through;
        }
    }
    m_watch.settle(look);
}

void IntervalCache::forgetBefore(double from)
{
    if (from - m_from > m_keepSeconds) {
        m_from = from - m_keepSeconds;
        std::erase_if(m_entries, [&](const Entry &entry) { return entry.endedAt && *entry.endedAt <= m_from; });
    }
}

void IntervalCache::readAll(double from, Connection &db)
{
    m_entries.clear();
    m_shown.clear();
    m_shownByKey.clear();
    m_unread.clear();
    m_complete = true;
    m_from = from;
    settleBeforeFirstOpen(db);
    readStartingFrom(from, {}, db);
    StatementCache::Lease rows = db.cached(reachingWholeSql);
    rows->bind({from});
    while (rows->step()) {
        Entry entry = instantsOf(*rows);
        if (entry.id > m_settledThrough)
            continue; // read by readNewer
        entry.shown = shownOf(*rows);
        m_entries.push_back(entry);
    }
    std::sort(m_entries.begin(), m_entries.end(), isBefore);
    readNewer(db);
}

void IntervalCache::readAll(double from, const std::vector<Stretch> &hidden, Connection &db)
{
    m_entries.clear();
    m_shown.clear();
    m_shownByKey.clear();
    m_complete = false;
    m_reachedThrough = -1;
    m_from = from;
    settleBeforeFirstOpen(db);
    readStartingFrom(from, hidden, db);
    m_unread = hidden;
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), isBefore))
        std::sort(m_entries.begin(), m_entries.end(), isBefore);
    readNewer(db);
}

void IntervalCache::settleBeforeFirstOpen(Connection &db)
{
    // The rows before the first open one are settled; those from it on are read by readNewer.
    StatementCache::Lease firstOpen = db.cached(firstOpenSql);
    firstOpen->step();
    m_settledThrough = firstOpen->isNull(0) ? highestId(db) : firstOpen->integer(0) - 1;
}

void IntervalCache::readStartingFrom(double from, const std::vector<Stretch> &hidden, Connection &db)
{
    // The buckets that lie wholly at `from` or later come from their stored values; the rows of
    // the others, of a bucket without a value and of one whose value does not decode are read.
    double cursor = from;
    if (std::optional<qint64> firstDay = IntervalDay::dayOf(from)) {
        if (double(*firstDay) * IntervalDay::secondsPerDay < from)
            ++*firstDay;
        StatementCache::Lease days = db.cached(daysSql);
        days->bind({*firstDay});
        while (days->step()) {
            const double dayStart = double(days->integer(0)) * IntervalDay::secondsPerDay;
            if (!(dayStart >= cursor))
                continue;
            try {
                IntervalDay::decode(days->bytes(1), m_dayShown, m_dayIntervals);
            } catch (const DecodingError &) {
                continue; // the rows are the record: a damaged value only costs reading them
            }
            readUnhidden(cursor, dayStart, hidden, db);
            keepDay(hidden);
            cursor = dayStart + IntervalDay::secondsPerDay;
        }
    }
    readUnhidden(cursor, INFINITY, hidden, db);
}

void IntervalCache::readUnhidden(double start, double end, const std::vector<Stretch> &hidden, Connection &db)
{
    for (const Stretch &stretch : hidden) {
        if (stretch.start >= end)
            break;
        if (stretch.start > start)
            readStarting(start, stretch.start, db);
        start = std::max(start, stretch.end);
    }
    if (start < end)
        readStarting(start, end, db);
}

void IntervalCache::keepDay(const std::vector<Stretch> &hidden)
{
    // each of the day's distinct state and texts is looked up once, on first use
    m_dayShownIndexes.assign(m_dayShown.size(), unresolved);
    for (const IntervalDay::Interval &interval : m_dayIntervals) {
        // as readStarting and readNewer share them out
        if (interval.id > m_settledThrough || interval.endedAt <= m_from)
            continue;
        const auto after = std::upper_bound(hidden.begin(), hidden.end(), interval.startedAt,
                                            [](double at, const Stretch &stretch) { return at < stretch.start; });
        if (after != hidden.begin() && interval.startedAt < std::prev(after)->end)
            continue;
        quint32 &shown = m_dayShownIndexes[interval.shown];
        if (shown == unresolved)
            shown = shownOf(m_dayShown[interval.shown]);
        m_entries.push_back({interval.startedAt, interval.endedAt, interval.id, shown});
    }
}

void IntervalCache::readStarting(double start, double end, Connection &db)
{
    StatementCache::Lease rows = db.cached(startingSql);
    rows->bind({start, end});
    while (rows->step()) {
        Entry entry = instantsOf(*rows);
        // the rows after the settled ones are read by readNewer
        if (entry.id > m_settledThrough || (entry.endedAt && *entry.endedAt <= m_from))
            continue;
        entry.shown = shownOf(*rows);
        m_entries.push_back(entry);
    }
}

void IntervalCache::addMissing(Statement &rows)
{
    const std::size_t kept = m_entries.size();
    while (rows.step()) {
        Entry entry = instantsOf(rows);
        if (entry.endedAt && *entry.endedAt <= m_from)
            continue;
        const auto keptEnd = m_entries.begin() + std::ptrdiff_t(kept);
        const auto at = std::lower_bound(m_entries.begin(), keptEnd, entry, isBefore);
        if (at != keptEnd && at->id == entry.id)
            continue;
        entry.shown = unresolved;
        m_entries.push_back(entry);
    }
    const auto fresh = m_entries.begin() + std::ptrdiff_t(kept);
    std::sort(fresh, m_entries.end(), isBefore);
    std::inplace_merge(m_entries.begin(), fresh, m_entries.end(), isBefore);
}

void IntervalCache::readNewer(Connection &db)
{
    std::erase_if(m_entries, [&](const Entry &entry) { return entry.id > m_settledThrough; });
    StatementCache::Lease rows = db.cached(m_texts == Texts::read ? newerSql : newerInstantsSql);
    rows->bind({QVariant::fromValue<qlonglong>(m_settledThrough)});
    settle(*rows);
}

void IntervalCache::settle(Statement &rows)
{
    // The closed rows below the first open one are settled: only a change the log names can alter
    // them. The open row and everything after it are read again next time.
    qint64 firstOpen = std::numeric_limits<qint64>::max();
    qint64 highest = m_settledThrough;
    const std::size_t kept = m_entries.size();
    while (rows.step()) {
        Entry entry = instantsOf(rows);
        highest = std::max(highest, entry.id);
        if (!entry.endedAt)
            firstOpen = std::min(firstOpen, entry.id);
        else if (*entry.endedAt <= m_from)
            continue;
        entry.shown = m_texts == Texts::read ? shownOf(rows) : unresolved;
        m_entries.push_back(entry);
    }
    m_settledThrough = firstOpen != std::numeric_limits<qint64>::max() ? firstOpen - 1 : highest;
    // New rows nearly always follow the kept ones; sort only when one does not.
    const auto fresh = m_entries.begin() + std::ptrdiff_t(kept);
    if (!std::is_sorted(fresh, m_entries.end(), isBefore))
        std::sort(fresh, m_entries.end(), isBefore);
    if (kept > 0 && fresh != m_entries.end() && isBefore(*fresh, *std::prev(fresh)))
        std::inplace_merge(m_entries.begin(), fresh, m_entries.end(), isBefore);
}

quint32 IntervalCache::shownOf(Statement &row)
{
    // One key of the raw column bytes per row: a row that repeats a state, app, site and browser
    // flag seen before (most do) decodes nothing.
    m_key.clear();
    appendText(m_key, row.optionalUtf8(Column::state));
    const qint64 browser = row.integer(Column::isBrowser);
    m_key.append(reinterpret_cast<const char *>(&browser), sizeof browser);
    for (const Column text : {Column::bundleId, Column::appName, Column::host, Column::path})
        appendText(m_key, row.optionalUtf8(text));
    if (const auto found = m_shownByKey.find(m_key); found != m_shownByKey.end())
        return found->second;

    ActivityInterval shown;
    shown.state = row.enumeration<ActivityState>(Column::state);
    shown.bundleId = row.optionalText(Column::bundleId);
    shown.appName = row.optionalText(Column::appName);
    shown.host = row.optionalText(Column::host);
    shown.path = row.optionalText(Column::path);
    shown.isBrowser = row.boolean(Column::isBrowser);
    return added(std::move(shown));
}

quint32 IntervalCache::shownOf(const IntervalDay::Shown &stored)
{
    // the key a row of the same columns gives, so that rows and values share their entries
    m_key.clear();
    for (const auto &[state, name] : EnumCases<ActivityState>::cases) {
        if (state == stored.state)
            appendText(m_key, std::string_view(name));
    }
    const qint64 browser = stored.isBrowser ? 1 : 0;
    m_key.append(reinterpret_cast<const char *>(&browser), sizeof browser);
    for (const std::optional<std::string_view> &text : stored.texts)
        appendText(m_key, text);
    if (const auto found = m_shownByKey.find(m_key); found != m_shownByKey.end())
        return found->second;

    const auto textOf = [](const std::optional<std::string_view> &text) -> std::optional<QString> {
        if (!text)
            return std::nullopt;
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    };
    ActivityInterval shown;
    shown.state = stored.state;
    shown.bundleId = textOf(stored.texts[0]);
    shown.appName = textOf(stored.texts[1]);
    shown.host = textOf(stored.texts[2]);
    shown.path = textOf(stored.texts[3]);
    shown.isBrowser = stored.isBrowser;
    return added(std::move(shown));
}

quint32 IntervalCache::added(ActivityInterval shown)
{
    const auto index = quint32(m_shown.size());
    m_shown.push_back(std::move(shown));
    m_shownByKey.emplace(m_key, index);
    return index;
}

void IntervalCache::resolve(std::vector<std::size_t> indexes, Connection &db)
{
    std::erase_if(indexes, [&](std::size_t index) { return m_entries[index].shown != unresolved; });
    // asked for in start order, which is nearly always id order already
    const auto byId = [&](std::size_t a, std::size_t b) { return m_entries[a].id < m_entries[b].id; };
    if (!std::is_sorted(indexes.begin(), indexes.end(), byId))
        std::sort(indexes.begin(), indexes.end(), byId);
    // The rows asked for lie in runs of neighbouring ids (the stretches between sessions): one
    // read per run of ids that are at most a few apart, rows not asked for skipped.
    constexpr qint64 mostSkipped = 8;
    StatementCache::Lease rows = db.cached(rangeSql);
    try {
        for (std::size_t first = 0; first < indexes.size();) {
            std::size_t last = first;
            while (last + 1 < indexes.size()
                   && m_entries[indexes[last + 1]].id - m_entries[indexes[last]].id <= mostSkipped)
                ++last;
            rows->bind({QVariant::fromValue<qlonglong>(m_entries[indexes[first]].id),
                        QVariant::fromValue<qlonglong>(m_entries[indexes[last]].id)});
            std::size_t next = first;
            while (rows->step()) {
                const qint64 id = rows->integer(Column::id);
                if (next <= last && m_entries[indexes[next]].id == id)
                    m_entries[indexes[next++]].shown = shownOf(*rows);
            }
            // a kept row changes only through a write the next refresh notices first
            if (next <= last)
                throw RecordNotFound(QStringLiteral("Activity interval %1 is gone.").arg(m_entries[indexes[next]].id));
            first = last + 1;
        }
    } catch (...) {
        m_watch.unsettle();
        throw;
    }
}

std::span<const ActivityInterval> IntervalCache::overlapping(double from, double to, Connection &db)
{
    Q_ASSERT(m_texts == Texts::read);
    refresh(from, db);
    return window(from, to);
}

std::optional<std::span<const ActivityInterval>> IntervalCache::keptOverlapping(double from, double to,
                                                                                const Connection &db,
                                                                                qint64 dataVersion)
{
    Q_ASSERT(m_texts == Texts::read);
    // Any change of a row, kept or new, needs a read: the open row may have closed, a new one begun.
    if (from < m_from || !m_watch.isCurrent(db, dataVersion, {RecordMapping<ActivityInterval>::table}))
        return std::nullopt;
    forgetBefore(from);
    return window(from, to);
}

std::span<const ActivityInterval> IntervalCache::window(double from, double to)
{
    m_window.clear();
    for (const Entry &entry : m_entries) {
        if (!(entry.startedAt < to))
            break;
        if (entry.endedAt && !(*entry.endedAt > from))
            continue;
        ActivityInterval &interval = m_window.emplace_back(m_shown[entry.shown]);
        interval.id = entry.id;
        interval.startedAt = entry.startedAt;
        interval.endedAt = entry.endedAt;
    }
    return m_window;
}

} // namespace focuskit
