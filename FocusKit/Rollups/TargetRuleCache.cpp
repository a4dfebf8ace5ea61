#include "FocusKit/Rollups/TargetRuleCache.h"

#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"
#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"

namespace focuskit {

const std::vector<TargetRule> &TargetRuleCache::rules(const Session &session, Connection &db)
{
    const ChangeWatch::Look look = m_watch.look(db);
    const bool stale = look.everything() || session.id != m_sessionId || session.goalId != m_goalId
                       || look.lowestChanged(RecordMapping<SessionTarget>::table)
                       || look.lowestChanged(RecordMapping<WorkTarget>::table);
    if (stale) {
        m_watch.unsettle();
        m_rules = SessionEnding::rules(session, db);
        m_sessionId = session.id;
        m_goalId = session.goalId;
    }
    m_watch.settle(look);
    return m_rules;
}

const std::vector<TargetRule> *TargetRuleCache::keptRules(const Session &session, const Connection &db,
                                                          qint64 dataVersion) const
{
    const bool current = session.id == m_sessionId && session.goalId == m_goalId
                         && m_watch.isCurrent(db, dataVersion, {RecordMapping<SessionTarget>::table,
                                                                RecordMapping<WorkTarget>::table});
    return current ? &m_rules : nullptr;
}

} // namespace focuskit
