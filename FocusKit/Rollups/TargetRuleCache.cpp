#include "FocusKit/Rollups/TargetRuleCache.h"

#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Connection.h"

namespace focuskit {

const std::vector<TargetRule> &TargetRuleCache::rules(const Session &session, Connection &db)
{
    const quint64 mark = db.changeLog().mark();
    const qint64 version = db.dataVersion();
    const bool stale = !m_loaded || session.id != m_sessionId || session.goalId != m_goalId
                       || version != m_dataVersion || db.changeLog().lowestRowIdSince("session_target", m_mark)
                       || db.changeLog().lowestRowIdSince("work_target", m_mark);
    if (stale) {
        // left unloaded should the read throw
        m_loaded = false;
        m_rules = SessionEnding::rules(session, db);
        m_sessionId = session.id;
        m_goalId = session.goalId;
        m_loaded = true;
    }
    m_mark = mark;
    m_dataVersion = version;
    return m_rules;
}

} // namespace focuskit
