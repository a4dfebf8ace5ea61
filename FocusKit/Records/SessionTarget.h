#pragma once

#include "FocusKit/Records/TargetKind.h"
#include "FocusKit/Records/TargetRule.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <optional>

namespace focuskit {

/** One app or website that counted as work for a session, copied from the plan's work targets
    when the session starts, so later edits of the work list leave the session alone.
    One row of "session_target". The table declares no primary key and identical rows may occur,
    so only insert and fetchAll/fetchOne apply; the keyed operations (update, save, remove,
    fetchByKey) fail with SQLite's error. */
struct SessionTarget
{
    QString sessionId;
    TargetKind kind = TargetKind::app;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    std::optional<QString> pathPrefix;

    /** Copies kind, bundleId, host and pathPrefix; the target's id, goal and time are dropped. */
    [[nodiscard]] static SessionTarget from(const QString &sessionId, const WorkTarget &target)
    {
        return {sessionId, target.kind, target.bundleId, target.host, target.pathPrefix};
    }

    [[nodiscard]] TargetRule rule() const { return {kind, bundleId, host, pathPrefix}; }

    bool operator==(const SessionTarget &) const = default;
};

} // namespace focuskit
