#pragma once

#include "FocusKit/Records/TargetRule.h"
#include "FocusKit/Storage/Sqlite/ChangeWatch.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;
struct Session;

/** A session's rules (`SessionEnding::rules`) kept between reads of one connection, for the live
    outcome of every second: read again for another session or goal, once this connection changed a
    session target or a work target (or rolled back), or another connection wrote to the file. Use
    one cache with one connection only, inside that connection's reads. */
class TargetRuleCache
{
public:
    /** Throws as `SessionEnding::rules`; the next call then reads again. The list lives until the
        next call. */
    [[nodiscard]] const std::vector<TargetRule> &rules(const Session &session, Connection &db);
    /** The kept rules without a read (so outside any transaction), when they are the session's and
        current by `dataVersion` (ChangeWatch::isCurrent); null when a read is needed. */
    [[nodiscard]] const std::vector<TargetRule> *keptRules(const Session &session, const Connection &db,
                                                           qint64 dataVersion) const;

private:
    ChangeWatch m_watch;
    QString m_sessionId;
    std::optional<QString> m_goalId;
    std::vector<TargetRule> m_rules;
};

} // namespace focuskit
