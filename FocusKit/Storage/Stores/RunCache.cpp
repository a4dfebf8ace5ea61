#include "FocusKit/Storage/Stores/RunCache.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"

#include <algorithm>
#include <iterator>

namespace focuskit {

namespace {

// The lowest id among the runs kept, from the (started_at) index alone. From there the rows are
// walked in table order, which is nearly time order: found through the index, each row cost a
// seek into the table. The lowest id of every kind is no higher than that of the three kept (the
// walk checks the kind), and takes one pass over the start index instead of a pass per kind with a
// comparison of each entry's key ("+id": for a plain MIN(id) SQLite walks the table from its first
// row instead, through every run ever stored before the range). In the walk the unary "+" keeps
// the index out; the kinds are compared one by one there, since SQLite checks an IN list outside
// an index by a lookup in a temporary b-tree made for the list, for every row.
const QString firstIdSql = QStringLiteral("SELECT MIN(+id) FROM focus_run WHERE started_at >= ?");
const QString fromSql = QLatin1String("SELECT ") + QLatin1String(FocusRunStore::runColumns)
                        + QLatin1String(" FROM focus_run WHERE id >= ? "
                                        "AND (+kind = 'focused' OR +kind = 'drift' OR +kind = 'idle') "
                                        "AND +started_at >= ?");
const QString newerSql = QLatin1String("SELECT ") + QLatin1String(FocusRunStore::runColumns)
                         + QLatin1String(" FROM focus_run WHERE id > ? AND kind IN ('focused', 'drift', 'idle') "
                                         "AND started_at >= ?");

void readRows(double from, Connection &db, std::map<QString, std::vector<FocusRun>> &bySession)
{
    StatementCache::Lease firstId = db.cached(firstIdSql);
    firstId->bind({from});
    firstId->step();
    if (firstId->isNull(0))
        return;
    // read straight into the kept runs: merging a copy of them cost an allocation per run
    StatementCache::Lease rows = db.cached(fromSql);
    rows->bind({QVariant::fromValue<qlonglong>(firstId->integer(0)), from});
    FocusRunStore::readRuns(*rows, bySession);
    for (auto &[session, kept] : bySession)
        kept = inOrdinalOrder(std::move(kept));
}

qint64 highestId(Connection &db)
{
    StatementCache::Lease highest = db.cached(QStringLiteral("SELECT MAX(id) FROM focus_run"));
    highest->step();
    return highest->isNull(0) ? 0 : highest->integer(0);
}

} // namespace

RunCache::RunCache(double keepSeconds)
    : m_keepSeconds(keepSeconds)
{
}

const std::map<QString, std::vector<FocusRun>> &RunCache::runs(double start, double end, Connection &db,
                                                               std::map<QString, std::vector<FocusRun>> &inWindow)
{
    refresh(start, db);
    const auto startsInWindow = [&](const FocusRun &run) { return run.startedAt >= start && run.startedAt < end; };
    // The first open of a range keeps just its runs: a copy of them all cost fresh pages for each.
    if (std::all_of(m_bySession.begin(), m_bySession.end(), [&](const auto &session) {
            return std::all_of(session.second.begin(), session.second.end(), startsInWindow);
        }))
        return m_bySession;
    inWindow.clear();
    for (const auto &[session, kept] : m_bySession) {
        const auto count = std::size_t(std::count_if(kept.begin(), kept.end(), startsInWindow));
        if (count == 0)
            continue;
        if (count == kept.size()) {
            inWindow.emplace_hint(inWindow.end(), session, kept);
        } else {
            std::vector<FocusRun> some;
            some.reserve(count);
            std::copy_if(kept.begin(), kept.end(), std::back_inserter(some), startsInWindow);
            inWindow.emplace_hint(inWindow.end(), session, std::move(some));
        }
    }
    return inWindow;
}

const std::map<QString, std::vector<FocusRun>> &RunCache::kept(double start, Connection &db)
{
    refresh(start, db);
    return m_bySession;
}

void RunCache::refresh(double start, Connection &db)
{
    const ChangeWatch::Look look = m_watch.look(db);
    const std::optional<qint64> changed = look.lowestChanged(RecordMapping<FocusRun>::table);
    const bool stale = look.everything() || start < m_from || start - m_from > m_keepSeconds
                       || (changed && *changed <= m_highestId);
    if (!stale && !changed)
        return;
    m_watch.unsettle();
    if (stale) {
        m_bySession.clear();
        m_from = start;
        m_highestId = highestId(db);
        // The sessions' stored values when they hold every run of the range, else the rows.
        if (!FocusRunStore::readTimelines(m_from, db, m_bySession))
            readRows(m_from, db, m_bySession);
    } else {
        std::map<QString, std::vector<FocusRun>> added;
        StatementCache::Lease rows = db.cached(newerSql);
        rows->bind({QVariant::fromValue<qlonglong>(m_highestId), m_from});
        FocusRunStore::readRuns(*rows, added);
        // Runs of a kind or start not kept here still raise the table's highest id.
        m_highestId = highestId(db);
        for (auto &[session, runs] : added) {
            std::vector<FocusRun> &kept = m_bySession[session];
            kept.insert(kept.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
            kept = inOrdinalOrder(std::move(kept));
        }
    }
    m_watch.settle(look);
}

} // namespace focuskit
