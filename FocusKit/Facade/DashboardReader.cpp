#include "FocusKit/Facade/DashboardReader.h"

#include "FocusKit/Facade/AppDatabase.h"

namespace focuskit {

namespace {

std::shared_mutex &readers()
{
    static std::shared_mutex gate;
    return gate;
}

} // namespace

DashboardReader::DashboardReader(AppDatabase &database)
    : m_database(database)
{
}

DashboardSnapshot DashboardReader::snapshot(DashboardSnapshot::Range range, double now, const Calendar &calendar)
{
    if (!m_database.path())
        return m_database.dashboardSnapshot(range, now, calendar);
    const auto reading = holdForReading();
    try {
        // The shared connection keeps the file's -wal beside it while open, so this one reads
        // the log (not the file alone, as it would without one).
        if (!m_own) {
            // What the caches kept was checked against the last connection's data version; a new
            // connection counts again from the same small numbers, so an equal one proves nothing.
            m_kept = {};
            m_own.emplace(Connection::openFileReadOnly(*m_database.path()));
        }
        return m_own->read([&](Connection &db) { return DashboardSnapshot::build(range, now, calendar, m_kept, db); });
    } catch (...) {
        m_own.reset();
        throw;
    }
}

std::unique_lock<std::shared_mutex> DashboardReader::holdOffReaders()
{
    return std::unique_lock(readers());
}

std::shared_lock<std::shared_mutex> DashboardReader::holdForReading()
{
    return std::shared_lock(readers());
}

} // namespace focuskit
