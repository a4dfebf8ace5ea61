#include "FocusKit/Storage/ChangeWatch.h"

#include "FocusKit/Storage/Connection.h"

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

void ChangeWatch::settle(const Look &look)
{
    m_mark = look.m_mark;
    m_dataVersion = look.m_dataVersion;
    m_settled = true;
}

} // namespace focuskit
