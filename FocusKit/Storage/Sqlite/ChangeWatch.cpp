#include "FocusKit/Storage/Sqlite/ChangeWatch.h"

#include "FocusKit/Storage/Sqlite/Connection.h"

namespace focuskit {

std::optional<qint64> ChangeWatch::Look::lowestChanged(std::string_view table) const
{
    return m_db->changeLog().lowestRowIdSince(table, m_since);
}

ChangeWatch::Look ChangeWatch::look(Connection &db) const
{
    Look look;
    look.m_db = &db;
    // Both are taken before the read, so a change made while reading is seen next time.
    look.m_mark = db.changeLog().mark();
    look.m_dataVersion = db.dataVersion();
    look.m_since = m_mark;
    look.m_everything = !m_settled || look.m_dataVersion != m_dataVersion;
    return look;
}

bool ChangeWatch::isCurrent(const Connection &db, qint64 dataVersion,
                            std::initializer_list<std::string_view> tables) const
{
    // The settled version was taken at the start of that read's snapshot; another connection's
    // commit after it makes any later version differ, so an equal one outside a transaction means
    // the file is as that read saw it. A commit landing after this look shows in the next one.
    if (!m_settled || dataVersion != m_dataVersion)
        return false;
    for (const std::string_view table : tables) {
        if (db.changeLog().lowestRowIdSince(table, m_mark))
            return false;
    }
    return true;
}

void ChangeWatch::settle(const Look &look)
{
    m_mark = look.m_mark;
    m_dataVersion = look.m_dataVersion;
    m_settled = true;
}

} // namespace focuskit
